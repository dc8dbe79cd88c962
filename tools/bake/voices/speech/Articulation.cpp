/*
 * Uses Flite to predict how a sentence sounds, without letting it make the sound: the result is a
 * row of frames with pitch, spectrum and periodicity, and the time at which each phoneme ends. One
 * lock covers the whole path from choosing the voice to copying the results, because each call
 * changes the voice's shared features and lexicon for a while. Prosody and coughs are built on
 * these frames.
 */
#include "tools/bake/voices/speech/Articulation.h"

#include "base/Errors.h"

#include <flite/flite.h>

#include <algorithm>
#include <mutex>
#include <utility>

extern "C"
{
#include <flite/cst_cg.h>

    cst_voice* register_cmu_us_slt(const char* folder);
    cst_voice* register_cmu_us_rms(const char* folder);
    cst_voice* register_cmu_us_awb(const char* folder);
}

namespace Bake
{
namespace
{

// The voice belongs to Flite's globals, so callers do not free it.
cst_voice* FliteVoice(const std::string& model)
{
    if (model == "slt")
        return register_cmu_us_slt(nullptr);
    if (model == "rms")
        return register_cmu_us_rms(nullptr);
    if (model == "awb")
        return register_cmu_us_awb(nullptr);
    throw Base::MissingItemError("There is no voice model named \"" + model + "\".");
}

/// Runs Flite up to where it would make sound. Its own vocoder draws on rand(), so it never gives the same twice.
cst_utterance* Predict(const std::string& sentence, const Lexicon& lexicon, cst_voice* voice)
{
    cst_lexicon* words = val_lexicon(feat_val(voice->features, "lexicon"));
    for (const auto& [word, phonemes] : lexicon)
    {
        const std::string entry = std::string(word).append(" : ").append(phonemes);
        // An entry reads like "tatrexta : t r eh k s". It is put at the front of the shared
        // lexicon's extra words.
        words->lex_addenda = cons_val(cst_lex_make_entry(words, entry.c_str()), words->lex_addenda);
    }

    cst_audio_streaming_info* stream = new_audio_streaming_info();
    stream->min_buffsize = 1;
    // Stops synthesis at the first piece of audio. By then the predicted tracks that FramesOf
    // needs are in the utterance.
    stream->asc = [](const cst_wave*, int, int, int, cst_audio_streaming_info*) { return CST_AUDIO_STREAM_STOP; };
    feat_set(voice->features, "streaming_info", audio_streaming_info_val(stream));

    cst_utterance* utterance = flite_synth_text(sentence.c_str(), voice);
    // Clears the extra words so that they do not leak into the next sentence. This comes before
    // the caller's check for null, so it also happens when synthesis fails.
    delete_val(std::exchange(words->lex_addenda, nullptr));
    return utterance;
}

std::vector<SpeechFrame> FramesOf(const cst_utterance* utterance, cst_cg_db* model)
{
    // Smoothing gives a new track, which is freed below. The track of bands still belongs to the
    // utterance.
    cst_track* smooth = mlpg(val_track(utt_feat_val(utterance, "param_track")), model);
    const cst_track* bands = val_track(utt_feat_val(utterance, "str_track"));
    std::vector<SpeechFrame> frames(smooth->num_frames);
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        SpeechFrame& frame = frames[i];
        frame.pitchHertz = smooth->frames[i][0];
        // Column 0 is the pitch, so the cepstrum starts at column 1.
        std::copy_n(smooth->frames[i] + 1, frame.cepstrum.size(), frame.cepstrum.begin());
        for (std::size_t band = 0; band < frame.periodicity.size(); ++band)
            frame.periodicity[band] = std::clamp(bands->frames[i][band], 0.0f, 1.0f);
    }
    delete_track(smooth);
    return frames;
}

} // namespace

Utterance Articulate(const std::string& sentence, const Lexicon& lexicon, const std::string& model)
{
    // Flite keeps its voices and its lexicon in globals.
    static std::mutex flite;
    // Clips baked in parallel wait for each other here, but their vocoding runs outside the lock.
    const std::lock_guard lock(flite);

    cst_voice* voice = FliteVoice(model);
    cst_cg_db* database = val_cg_db(feat_val(voice->features, "cg_db"));
    cst_utterance* predicted = Predict(sentence, lexicon, voice);
    if (predicted == nullptr)
        throw Base::InvalidArgumentError("\"" + sentence + "\" cannot be spoken.");

    Utterance result{.frames = FramesOf(predicted, database)};
    // Each phoneme starts where the one before it ended, so the end times are enough. They are
    // read before the utterance is deleted, since the items go with it.
    for (const cst_item* item = utt_rel_head(predicted, "Segment"); item != nullptr; item = item_next(item))
        result.phonemes.push_back({item_feat_string(item, "name"), item_feat_float(item, "end")});
    delete_utterance(predicted);
    return result;
}

} // namespace Bake
