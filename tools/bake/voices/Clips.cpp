/*
 * Turns a take into the bytes of an Ogg Opus clip, and into a key that tells it apart from other
 * takes. A recording goes before a cough, and a cough before spoken text. All three end in the
 * same mastering, which sets the loudness, the shortest length and the bit rate. Whatever changes
 * the sound has to reach the key as well, or a cached clip would be taken for the new one.
 */
#include "tools/bake/voices/Clips.h"

#include "base/Encoding.h"
#include "base/Errors.h"
#include "engine/audio/OpusWriter.h"
#include "tools/bake/core/Sources.h"

#include <fmt/format.h>

namespace Bake
{
namespace
{

constexpr int kSynthesisBitsPerSecond = 32000;
constexpr int kRecordingBitsPerSecond = 48000;

std::string Master(Speech speech, int sampleRate, int bitsPerSecond)
{
    SetLoudness(speech.samples, sampleRate, kSpeechDecibels);
    const auto shortest = static_cast<std::size_t>(kShortestClipSeconds * static_cast<float>(sampleRate));
    // Padding comes after the loudness is set, so the added silence has no part in that step. At
    // 16000 Hz, for example, a clip gets at least 8800 samples.
    speech.samples.resize(std::max(speech.samples.size(), shortest));
    return Engine::EncodeOpus(speech.samples, sampleRate, speech.phonemes, {.bitsPerSecond = bitsPerSecond});
}

/// As mono, since only that can come from a place in the room.
Speech ReadRecording(const std::string& path)
{
    constexpr float kFullScale = 32768;
    try
    {
        const auto clip = Engine::AudioClip::FromOpus(path, ReadSource(path));
        const auto channels = static_cast<std::size_t>(clip->Channels());
        const auto samples = clip->Samples();
        Speech speech{Samples(samples.size() / channels), clip->Phonemes()};
        // Samples of the channels alternate, so in stereo 0 and 1 both add to output 0, and 2 and
        // 3 to output 1. The sum is not halved, since Master sets the level afterwards.
        for (std::size_t i = 0; i < samples.size(); ++i)
            speech.samples[i / channels] += static_cast<float>(samples[i]) / kFullScale;
        return speech;
    }
    catch (const Base::InvalidArgumentError&)
    {
        throw Base::InvalidArgumentError(path + " is not a mono or stereo Ogg Opus file.");
    }
}

} // namespace

std::string MakeClip(const Take& take)
{
    if (!take.recording.empty())
        return Master(ReadRecording(take.recording), Engine::AudioClip::kSampleRate, kRecordingBitsPerSecond);
    return Master(take.cough ? Cough(take.voice, *take.cough)
                             : Speak(take.text, take.lexicon, take.voice, take.delivery),
                  kSpeechRate, kSynthesisBitsPerSecond);
}

std::string KeyOf(const Take& take)
{
    // Voice, delivery and text do not shape a recording, so its contents alone make the key.
    if (!take.recording.empty())
        return Base::Sha256Hex(ReadSource(take.recording));

    // Names every field, so a field added to Voice or Delivery stops the build here until it is
    // considered for the key.
    const auto& [model, hertz, melody, pace, formants, brightness, breath, tremor] = take.voice;
    const auto& [semitones, moreMelody, morePace, moreBrightness, slope] = take.delivery;
    std::string key = fmt::format("{} {} {} {} {} {} {} {}, {} {} {} {} {}, {}, {}", model, hertz, melody, pace,
                                  formants, brightness, breath, tremor, semitones, moreMelody, morePace, moreBrightness,
                                  slope, take.cough.value_or(-1), take.text);
    for (const auto& [word, phonemes] : take.lexicon)
        key += fmt::format(", {} {}", word, phonemes);
    return key;
}

} // namespace Bake
