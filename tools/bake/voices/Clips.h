#pragma once

#include "tools/bake/voices/speech/Speech.h"

#include <optional>

namespace Bake
{

/// Everything that a voice clip follows from.
struct Take
{
    Voice voice;
    Delivery delivery;
    /// With the respellings of the pronunciation list put in.
    std::string text;
    /// Only the words of this text.
    Lexicon lexicon;
    /// Makes it the cough of that number instead.
    std::optional<int> cough;
    /// The path of an Ogg Opus file, which makes it that recording instead.
    std::string recording;
};

/// The loudness of all speech. Every other sound is set against it.
inline constexpr float kSpeechDecibels = -22;
/// The dialog's panel needs this long to fade before the guest answers.
inline constexpr float kShortestClipSeconds = 0.55f;

/// The Ogg Opus file.
[[nodiscard]] std::string MakeClip(const Take& take);

/// Differs between any two takes that can give different clips.
[[nodiscard]] std::string KeyOf(const Take& take);

} // namespace Bake
