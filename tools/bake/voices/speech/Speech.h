#pragma once

#include "engine/audio/AudioClip.h"
#include "tools/bake/signal/Signal.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace Bake
{

inline constexpr int kSpeechRate = 24000;

/// What makes one person's voice theirs. docs/voices.md explains the values.
struct Voice
{
    /// The speaker whose recordings the synthesiser learnt from: "slt", "rms" or "awb".
    std::string model;
    float pitchHertz = 0;
    /// Times the model's own rise and fall of pitch.
    float melody = 1;
    float pace = 1;
    /// Times the model's resonances. A small throat has high ones.
    float formants = 1;
    /// Decibels more at 4 kHz than the model has.
    float brightness = 0;
    /// The share of the voice's power that is air.
    float breath = 0;
    /// The semitones by which the pitch trembles.
    float tremor = 0;
};

/// How an emotion changes a voice.
struct Delivery
{
    float semitones = 0;
    float melody = 1;
    float pace = 1;
    float brightness = 0;
    /// The semitones that the pitch gains from the start of a sentence to its end.
    float slope = 0;
};

/// Phonemes by word in lower case, such as "k eh1 s t r ow0".
using Lexicon = std::map<std::string, std::string>;

/// The state of the throat during one short moment.
struct SpeechFrame
{
    static constexpr float kSeconds = 0.005f;
    /// The centres of the bands of `periodicity`.
    static constexpr std::array<float, 5> kBandHertz = {500, 1500, 3000, 5000, 7000};

    /// 0 while the vocal folds rest.
    float pitchHertz = 0;
    float gain = 1;
    /// The filter that throat and mouth form, as a mel cepstrum.
    std::array<float, 25> cepstrum{};
    /// From 0 for noise to 1 for a clean tone.
    std::array<float, kBandHertz.size()> periodicity{};
};

[[nodiscard]] inline std::size_t FramesIn(float seconds)
{
    return static_cast<std::size_t>(std::lround(seconds / SpeechFrame::kSeconds));
}

[[nodiscard]] inline float SecondsOf(std::size_t frames)
{
    return static_cast<float>(frames) * SpeechFrame::kSeconds;
}

/// Speech before it is sound.
struct Utterance
{
    std::vector<SpeechFrame> frames;
    std::vector<Engine::Phoneme> phonemes;
};

struct Speech
{
    /// At `kSpeechRate`.
    Samples samples;
    std::vector<Engine::Phoneme> phonemes;
};

/// Says a line of plain English, sentence by sentence, with the pauses and the melody that its punctuation asks for.
[[nodiscard]] Speech Speak(const std::string& text, const Lexicon& lexicon, const Voice& voice,
                           const Delivery& delivery);

inline constexpr int kCoughCount = 3;

/// One of the voice's coughs, numbered from 0.
[[nodiscard]] Speech Cough(const Voice& voice, int number);

} // namespace Bake
