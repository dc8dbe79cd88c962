#include "base/Errors.h"
#include "base/Text.h"
#include "tools/bake/voices/speech/Articulation.h"
#include "tools/bake/voices/speech/Vocoder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace Bake
{
namespace
{

/// How a sentence ends, which sets its tune and the pause after it.
struct Cadence
{
    float semitones = 0;
    float melody = 1;
    /// The semitones of an arch over the first word or two.
    float attack = 0;
    /// The semitones that the last syllable or two glide up by.
    float lastGlide = 0;
    float pauseSeconds = 0;
};

constexpr Cadence kStatement{.attack = 0.7f, .lastGlide = -1, .pauseSeconds = 0.32f};
constexpr Cadence kExclamation{
    .semitones = 0.7f, .melody = 1.15f, .attack = 2, .lastGlide = -1.5f, .pauseSeconds = 0.27f};
constexpr Cadence kYesOrNoQuestion{.semitones = 0.4f, .lastGlide = 6, .pauseSeconds = 0.36f};
constexpr Cadence kOpenQuestion{.semitones = 0.4f, .melody = 1.1f, .attack = 2, .pauseSeconds = 0.36f};
constexpr Cadence kTrailingOff{.semitones = -0.5f, .melody = 0.8f, .pauseSeconds = 0.45f};

constexpr float kAttackSeconds = 0.55f;
constexpr float kGlideSeconds = 0.3f;
constexpr float kCommaSeconds = 0.13f;
/// What is kept of the silence around a sentence, in which its first and last sound swell and fade.
constexpr float kEdgeSeconds = 0.02f;
constexpr float kTailSeconds = 0.08f;
/// The pitch stays this near to the voice's own, however the model and the emotion add up.
constexpr float kReachSemitones = 11;

struct Sentence
{
    std::string text;
    Cadence cadence;
};

bool IsWordLetter(char letter)
{
    return std::isalnum(static_cast<unsigned char>(letter)) != 0;
}

/// Looks at the last clause, as in "Hello, how can I help?". A lone "What?" rises like a yes-or-no question.
bool AsksOpenly(const std::string& words)
{
    const std::string clause = Base::ToLower(Base::Trim(Base::Split(words, ',').back()));
    for (const std::string_view lead : {"", "and ", "so ", "but ", "for "})
        for (const char* word : {"what", "where", "when", "which", "who", "why", "how"})
            if (const std::string start = std::string(lead) + word;
                clause.starts_with(start) && clause.find(' ', start.size()) != std::string::npos)
                return true;
    return false;
}

Sentence SentenceOf(const std::string& words, std::string_view marks)
{
    if (marks.find('?') != std::string_view::npos)
        return {words + "?", AsksOpenly(words) ? kOpenQuestion : kYesOrNoQuestion};
    if (marks.find('!') != std::string_view::npos)
        return {words + ".", kExclamation};
    return {words + ".", marks.size() > 1 ? kTrailingOff : kStatement};
}

std::vector<Sentence> SentencesOf(const std::string& line)
{
    constexpr const char* kMarks = ".!?";
    const std::string text = Base::ReplaceAll(Base::ReplaceAll(line, "…", "..."), "\"", "");
    std::vector<Sentence> sentences;
    for (std::size_t start = 0; start < text.size();)
    {
        std::size_t end = text.find_first_of(kMarks, start);
        while (end < text.size() - 1 && std::isdigit(static_cast<unsigned char>(text[end + 1])) != 0)
            end = text.find_first_of(kMarks, end + 1);
        end = std::min(end, text.size());
        const std::size_t next = std::min(text.find_first_not_of(kMarks, end), text.size());
        const std::string words(Base::Trim(std::string_view(text).substr(start, end - start)));
        if (std::any_of(words.begin(), words.end(), IsWordLetter))
            sentences.push_back(SentenceOf(words, std::string_view(text).substr(end, next - end)));
        start = next;
    }
    return sentences;
}

/// Moves the model's tune to the voice's pitch, and lays the cadence and the emotion over it.
void Intone(std::vector<SpeechFrame>& frames, const Cadence& cadence, const Voice& voice, const Delivery& delivery)
{
    std::vector<std::size_t> voiced;
    float meanOctave = 0;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i].pitchHertz > 0)
        {
            voiced.push_back(i);
            meanOctave += (std::log2(frames[i].pitchHertz) - meanOctave) / static_cast<float>(voiced.size());
        }
    if (voiced.empty())
        return;

    const float length = SecondsOf(voiced.back() - voiced.front() + 1);
    const float glideSeconds = std::min(kGlideSeconds, length);
    for (const std::size_t i : voiced)
    {
        const float time = SecondsOf(i - voiced.front());
        const float attack =
            std::sin(std::numbers::pi_v<float> * std::min(time / std::min(kAttackSeconds, length), 1.0f));
        const float glide = std::max(1 - (length - time) / glideSeconds, 0.0f);
        float tune = 12 * (std::log2(frames[i].pitchHertz) - meanOctave);
        tune *= voice.melody * delivery.melody * cadence.melody;
        // The models end every sentence with a fall, which would cancel a rise.
        if (cadence.lastGlide > 0)
            tune *= 1 - glide;
        tune += cadence.semitones + delivery.melody * (cadence.attack * attack + cadence.lastGlide * glide);
        tune += delivery.semitones + delivery.slope * (time / length - 0.5f);
        frames[i].pitchHertz = voice.pitchHertz * RatioOfSemitones(kReachSemitones * std::tanh(tune / kReachSemitones));
    }
}

void EndPhoneme(Utterance& line, const std::string& name)
{
    if (name == kPause && !line.phonemes.empty() && line.phonemes.back().name == kPause)
        line.phonemes.pop_back();
    line.phonemes.push_back({name, SecondsOf(line.frames.size())});
}

/// The models' pauses are of any length and hold the hiss of a studio. Only their edges are kept.
void AppendPause(Utterance& line, std::span<const SpeechFrame> pause, bool fadesOut, float seconds, bool fadesIn)
{
    const std::size_t edge = std::min(FramesIn(kEdgeSeconds), pause.size() / 2);
    const auto appendFaded = [&](SpeechFrame frame, std::size_t distance) {
        frame.gain = 1 - static_cast<float>(distance) / static_cast<float>(edge);
        frame.pitchHertz = 0;
        line.frames.push_back(frame);
    };
    const std::size_t edges = (fadesOut ? edge : 0) + (fadesIn ? edge : 0);
    for (std::size_t i = 0; fadesOut && i < edge; ++i)
        appendFaded(pause[i], i);
    line.frames.insert(line.frames.end(), std::max(FramesIn(seconds), edges) - edges, SpeechFrame{.gain = 0});
    for (std::size_t i = edge; fadesIn && i > 0; --i)
        appendFaded(pause[pause.size() - i], i - 1);
}

/// The models blur a stop into its neighbours and make "th" hiss like an "s", so that "thanks" becomes "sands".
void AppendSound(Utterance& line, std::span<const SpeechFrame> frames, const std::string& phoneme)
{
    constexpr float kClosedGain = 0.15f;
    constexpr float kThGain = 0.45f;
    const bool isStop = phoneme == "p" || phoneme == "k";
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        SpeechFrame& frame = line.frames.emplace_back(frames[i]);
        if (phoneme == "th")
            frame.gain = kThGain;
        else if (isStop && i < frames.size() / 2)
        {
            frame.gain = kClosedGain;
            frame.pitchHertz = 0;
        }
    }
}

void Append(Utterance& line, const Utterance& sentence, float pauseSeconds)
{
    std::size_t start = 0;
    for (const auto& phoneme : sentence.phonemes)
    {
        const std::size_t end = std::clamp(FramesIn(phoneme.endSeconds), start, sentence.frames.size());
        const auto frames = std::span(sentence.frames).subspan(start, end - start);
        if (phoneme.name != kPause)
            AppendSound(line, frames, phoneme.name);
        else if (&phoneme == &sentence.phonemes.front())
            AppendPause(line, frames, false, kEdgeSeconds, true);
        else if (&phoneme == &sentence.phonemes.back())
            AppendPause(line, frames, true, pauseSeconds, false);
        else
            AppendPause(line, frames, true, kCommaSeconds, true);
        EndPhoneme(line, phoneme.name);
        start = end;
    }
}

} // namespace

Speech Speak(const std::string& text, const Lexicon& lexicon, const Voice& voice, const Delivery& delivery)
{
    const auto sentences = SentencesOf(text);
    if (sentences.empty())
        throw Base::InvalidArgumentError("\"" + text + "\" has no words to speak.");

    Utterance line;
    for (const Sentence& sentence : sentences)
    {
        Utterance spoken = Articulate(sentence.text, lexicon, voice.model);
        Intone(spoken.frames, sentence.cadence, voice, delivery);
        Append(line, spoken, &sentence == &sentences.back() ? kTailSeconds : sentence.cadence.pauseSeconds);
    }

    Voice moved = voice;
    moved.pace *= delivery.pace;
    moved.brightness += delivery.brightness;
    return Vocode(line, moved);
}

} // namespace Bake
