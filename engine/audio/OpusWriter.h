#pragma once

#include "engine/audio/AudioClip.h"

#include <span>
#include <string>

namespace Engine
{

struct OpusSettings
{
    int channels = 1;
    int bitsPerSecond = 24000;
};

/// Makes the file that `AudioClip::FromOpus` reads, from interleaved samples between -1 and 1 at any rate.
/// The same input gives the same bytes.
[[nodiscard]] std::string EncodeOpus(std::span<const float> samples, int sampleRate,
                                     std::span<const Phoneme> phonemes = {}, OpusSettings settings = {});

} // namespace Engine
