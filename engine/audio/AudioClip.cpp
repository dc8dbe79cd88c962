/*
 * Turns Ogg Opus bytes or raw samples into a clip, and answers for its phonemes and loudness over
 * time. FromOpus checks the file and reads length, channels and phoneme track, but keeps the bytes
 * encoded. The first call of Samples, direct or through LoudnessAt, decodes those bytes and gives
 * them up; later calls return the stored result. A clip from FromSamples has no encoded bytes and
 * skips that step.
 */
#include "engine/audio/AudioClip.h"

#include "base/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <opusfile.h>
#include <string_view>
#include <utility>

namespace Engine
{
namespace
{

/// A file states its own length, so this bounds what a damaged one can make us allocate.
constexpr std::int64_t kMaxFrames = std::int64_t{AudioClip::kSampleRate} * 60 * 30;
/// Within that, the length is only believed as far as the bytes can carry it: every packet takes a byte at least, and
/// none lasts more than 120 ms.
constexpr std::int64_t kMostFramesPerByte = std::int64_t{AudioClip::kSampleRate} * 120 / 1000;
constexpr float kLoudnessWindowSeconds = 0.03f;

using OpusFile = std::unique_ptr<OggOpusFile, decltype(&op_free)>;

OpusFile Open(const std::string& bytes)
{
    return {op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr), &op_free};
}

[[noreturn]] void Refuse(const std::string& name, const char* reason)
{
    throw Base::InvalidArgumentError("Sound clip " + name + " " + reason + ".");
}

std::vector<Phoneme> ParsePhonemes(const std::string& clipName, std::string_view text)
{
    std::vector<Phoneme> phonemes;
    while (!text.empty())
    {
        const std::string_view item = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        if (item.empty())
            continue;

        // The last colon parts name from time, so a name may hold colons itself: "a:b:0.25" is the
        // phoneme "a:b", ending at 0.25.
        const std::size_t colon = item.rfind(':');
        const char* const end = item.data() + item.size();
        // A number out of range leaves this untouched, and -1 then fails the order check below.
        float seconds = -1;
        const bool isNumber =
            colon != std::string_view::npos && std::from_chars(item.data() + colon + 1, end, seconds).ptr == end;
        // Ends may repeat but not go back, because PhonemeAt runs a binary search over them.
        if (!isNumber || !std::isfinite(seconds) || seconds < (phonemes.empty() ? 0 : phonemes.back().endSeconds))
            Refuse(clipName, "has a malformed phoneme track");
        phonemes.push_back({std::string(item.substr(0, colon)), seconds});
    }
    return phonemes;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromOpus(std::string name, std::string bytes)
{
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_encoded = std::move(bytes);

    const OpusFile file = Open(clip->_encoded);
    if (!file)
        Refuse(clip->_name, "is not an Ogg Opus file");
    clip->_frameCount = op_pcm_total(file.get(), -1);
    clip->_channels = op_channel_count(file.get(), -1);
    if (op_link_count(file.get()) != 1 || clip->_channels > 2)
        Refuse(clip->_name, "is not one mono or stereo stream");
    if (clip->_frameCount <= 0 || clip->_frameCount > kMaxFrames)
        Refuse(clip->_name, "is empty or too long");
    // At 5760 frames a byte, 1000 bytes may claim 5,760,000 frames at most, which is 120 seconds.
    if (clip->_frameCount > std::ssize(clip->_encoded) * kMostFramesPerByte)
        Refuse(clip->_name, "claims to be longer than its bytes can last");
    if (const char* track = opus_tags_query(op_tags(file.get(), -1), "PHONEMES", 0))
        clip->_phonemes = ParsePhonemes(clip->_name, track);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  std::vector<Phoneme> phonemes)
{
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_frameCount = std::ssize(samples);
    clip->_samples = std::move(samples);
    clip->_phonemes = std::move(phonemes);
    return clip;
}

const Phoneme* AudioClip::PhonemeAt(float seconds) const
{
    const auto found = std::ranges::upper_bound(_phonemes, seconds, {}, &Phoneme::endSeconds);
    return seconds < 0 || found == _phonemes.end() ? nullptr : &*found;
}

std::span<const std::int16_t> AudioClip::Samples() const
{
    if (_encoded.empty())
        return _samples;

    // The decoder reads from these bytes in place, so they must outlive `file`. Emptying _encoded
    // also marks the clip as decoded, so a failed attempt is not repeated.
    const std::string encoded = std::exchange(_encoded, {});
    const OpusFile file = Open(encoded);
    // The new samples are zero, so whatever the loop does not reach stays silent.
    _samples.resize(_frameCount * _channels);
    for (std::size_t filled = 0; file && filled < _samples.size();)
    {
        const int frames = op_read(file.get(), &_samples[filled], static_cast<int>(_samples.size() - filled), nullptr);
        if (frames == OP_HOLE)
            continue;
        if (frames <= 0)
            break;
        // op_read counts frames, while `filled` counts single values: 960 stereo frames fill 1920.
        filled += static_cast<std::size_t>(frames) * _channels;
    }
    return _samples;
}

float AudioClip::LoudnessAt(float seconds) const
{
    // Put as a negation so that NaN gives 0 too.
    if (!(seconds >= 0 && seconds < Length()))
        return 0;

    const auto indexAt = [this](float time) {
        return std::clamp<std::int64_t>(std::lround(time * kSampleRate), 0, _frameCount) * _channels;
    };
    // The window is cut off at the ends of the clip: at 0 seconds it holds only the 15 ms that
    // follow.
    const std::int64_t first = indexAt(seconds - kLoudnessWindowSeconds / 2);
    const std::int64_t count = indexAt(seconds + kLoudnessWindowSeconds / 2) - first;

    // Needs 64 bits, since one sample at full scale squares to about 2^30.
    std::int64_t energy = 0;
    for (const std::int64_t sample : Samples().subspan(first, count))
        energy += sample * sample;
    return std::sqrt(static_cast<float>(energy) / static_cast<float>(count)) / 32768;
}

} // namespace Engine
