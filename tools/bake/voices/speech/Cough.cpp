#include "tools/bake/voices/speech/Articulation.h"
#include "tools/bake/voices/speech/Vocoder.h"

#include <algorithm>
#include <cmath>

namespace Bake
{
namespace
{

/// One push of air: the vocal folds burst open, the air rushes out, and they close again with a short grunt.
struct Hack
{
    float seconds = 0;
    float force = 1;
    /// How loud the grunt is beside the burst.
    float grunt = 0;
    float pauseSeconds = 0;
};

/// They come about 0.35 s apart, as the jolts of the coughing motion do.
std::vector<Hack> HacksOf(int number)
{
    if (number == 0)
        return {{0.25f, 1, 0.22f, 0.1f}, {0.3f, 0.75f, 0.2f, 0.05f}};
    if (number == 1)
        return {{0.24f, 1, 0.2f, 0.11f}, {0.22f, 0.8f, 0.2f, 0.14f}, {0.28f, 0.6f, 0.22f, 0.05f}};
    return {{0.2f, 0.7f, 0.3f, 0.14f}, {0.27f, 1, 0.15f, 0.1f}, {0.18f, 0.4f, 0.3f, 0.05f}};
}

constexpr float kBurstSeconds = 0.035f;
constexpr float kGruntSeconds = 0.04f;
/// Turbulence is much brighter than a voice, and brightest in the burst.
constexpr float kRushBrightness = 0.45f;
constexpr float kBurstBrightness = 0.35f;

/// The middle of the vowel of a word with one syllable.
SpeechFrame VowelOf(const std::string& word, const Voice& voice)
{
    const Utterance spoken = Articulate(word, {}, voice.model);
    const float middle = (spoken.phonemes.at(1).endSeconds + spoken.phonemes.at(2).endSeconds) / 2;
    return spoken.frames.at(FramesIn(middle));
}

SpeechFrame FrameOf(const Hack& hack, float time, const SpeechFrame& open, const SpeechFrame& closing, float hertz)
{
    const float progress = time / hack.seconds;
    const float burst = std::exp(-time / kBurstSeconds);
    const float rush = 0.4f * std::exp(-2.2f * progress) * std::min((1 - progress) * 6, 1.0f);
    const float sinceGrunt = (time - (hack.seconds - 2.5f * kGruntSeconds)) / kGruntSeconds;
    const float grunt = std::exp(-sinceGrunt * sinceGrunt);

    SpeechFrame frame{.gain = hack.force * (burst + rush + hack.grunt * grunt)};
    // A wide open throat damps its resonances.
    const float resonance = std::lerp(0.6f, 0.9f, grunt);
    for (std::size_t term = 1; term < frame.cepstrum.size(); ++term)
        frame.cepstrum[term] = resonance * std::lerp(open.cepstrum[term], closing.cepstrum[term], progress);
    frame.cepstrum[1] -= (kRushBrightness + kBurstBrightness * burst) * (1 - grunt) - 0.3f;

    if (const float tone = std::max(0.5f * burst, 0.8f * grunt); tone > 0.1f)
    {
        frame.pitchHertz = hertz * (1.9f - 0.75f * progress);
        frame.periodicity = {tone, 0.6f * tone, 0.3f * tone, 0, 0};
    }
    return frame;
}

} // namespace

Speech Cough(const Voice& voice, int number)
{
    const SpeechFrame open = VowelOf("Cut.", voice);
    const SpeechFrame closing = VowelOf("Could.", voice);
    Dice dice(static_cast<std::uint32_t>(voice.pitchHertz) * kCoughCount + number);

    Utterance cough;
    const auto endPhoneme = [&](const char* name) { cough.phonemes.push_back({name, SecondsOf(cough.frames.size())}); };
    for (Hack hack : HacksOf(number))
    {
        hack.seconds *= dice.Between(0.9f, 1.1f);
        for (std::size_t i = 0; i < FramesIn(hack.seconds); ++i)
        {
            SpeechFrame frame = FrameOf(hack, SecondsOf(i), open, closing, voice.pitchHertz);
            // Folds that are forced apart flap unevenly.
            frame.gain *= dice.Between(0.7f, 1.3f);
            frame.pitchHertz *= dice.Between(0.9f, 1.1f);
            cough.frames.push_back(frame);
        }
        endPhoneme("ah");
        cough.frames.insert(cough.frames.end(), FramesIn(hack.pauseSeconds), SpeechFrame{.gain = 0});
        endPhoneme(kPause);
    }
    return Vocode(cough, voice);
}

} // namespace Bake
