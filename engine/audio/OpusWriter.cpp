/*
 * Encodes float samples into an Ogg Opus file held in a string. EncodeOpus writes the phonemes
 * into a comment in the form AudioClip::FromOpus parses, then feeds the encoder, which hands its
 * output to Append. Check turns a failed step into an exception, and the unique pointers then free
 * the encoder and comments.
 */
#include "engine/audio/OpusWriter.h"

#include "base/Errors.h"

#include <fmt/core.h>
#include <opusenc.h>

namespace Engine
{
namespace
{

void Check(int status)
{
    if (status != OPE_OK)
        throw Base::InvalidArgumentError(fmt::format("Cannot encode a sound: {}.", ope_strerror(status)));
}

int Append(void* file, const unsigned char* bytes, opus_int32 count)
{
    static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
    // Zero tells the encoder that the write succeeded.
    return 0;
}

} // namespace

std::string EncodeOpus(std::span<const float> samples, int sampleRate, std::span<const Phoneme> phonemes,
                       OpusSettings settings)
{
    const std::unique_ptr<OggOpusComments, decltype(&ope_comments_destroy)> comments(ope_comments_create(),
                                                                                     &ope_comments_destroy);
    std::string track;
    // Gives for instance "AH:0.250 L:0.400", with ends rounded to milliseconds.
    for (const Phoneme& phoneme : phonemes)
        track += fmt::format("{}{}:{:.3f}", track.empty() ? "" : " ", phoneme.name, phoneme.endSeconds);
    if (!track.empty())
        Check(ope_comments_add(comments.get(), "PHONEMES", track.c_str()));

    // Declared before the encoder, which keeps its address and appends to it.
    std::string file;
    const OpusEncCallbacks callbacks{Append, [](void*) { return 0; }};
    int status = OPE_OK;
    const std::unique_ptr<OggOpusEnc, decltype(&ope_encoder_destroy)> encoder(
        ope_encoder_create_callbacks(&callbacks, &file, comments.get(), sampleRate, settings.channels, 0, &status),
        &ope_encoder_destroy);
    Check(status);
    // The stream's serial number is otherwise drawn at random.
    Check(ope_encoder_ctl(encoder.get(), OPE_SET_SERIALNO(1)));
    Check(ope_encoder_ctl(encoder.get(), OPE_SET_COMMENT_PADDING(0)));
    Check(ope_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(settings.bitsPerSecond)));
    // The count is per channel: 960 stereo values are 480 frames.
    Check(ope_encoder_write_float(encoder.get(), samples.data(), static_cast<int>(samples.size()) / settings.channels));
    // Writes out what the encoder still holds back; without it the end of the sound would be
    // missing.
    Check(ope_encoder_drain(encoder.get()));
    return file;
}

} // namespace Engine
