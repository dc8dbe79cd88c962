#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// One sound of a spoken line. It lasts from the end of the one before it until `endSeconds`.
struct Phoneme
{
    std::string name;
    float endSeconds = 0;

    bool operator==(const Phoneme&) const = default;
};

/// A mono or stereo sound. Its length and phonemes are known at once; the samples are decoded when first asked for,
/// which a run without a sound device may never do.
class AudioClip
{
public:
    static constexpr int kSampleRate = 48000;

    /// Reads an Ogg Opus file. Phonemes come from its comment "PHONEMES=name:end name:end ...".
    /// Throws `Base::InvalidArgumentError` when the bytes are no such file.
    [[nodiscard]] static std::shared_ptr<AudioClip> FromOpus(std::string name, std::string bytes);

    /// A clip of mono samples at `kSampleRate`.
    [[nodiscard]] static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                                std::vector<Phoneme> phonemes = {});

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// In seconds.
    [[nodiscard]] float Length() const { return static_cast<float>(_frameCount) / kSampleRate; }
    [[nodiscard]] int Channels() const { return _channels; }

    /// In order of time; empty for a clip that is not speech.
    [[nodiscard]] const std::vector<Phoneme>& Phonemes() const { return _phonemes; }
    /// Null outside the track.
    [[nodiscard]] const Phoneme* PhonemeAt(float seconds) const;

    /// Interleaved by channel. A damaged stretch of the file is left out, and silence fills the end.
    [[nodiscard]] std::span<const std::int16_t> Samples() const;
    /// The root mean square of the 30 ms around `seconds`, from 0 to 1.
    [[nodiscard]] float LoudnessAt(float seconds) const;

private:
    std::string _name;
    std::int64_t _frameCount = 0;
    int _channels = 1;
    std::vector<Phoneme> _phonemes;
    mutable std::string _encoded;
    mutable std::vector<std::int16_t> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
