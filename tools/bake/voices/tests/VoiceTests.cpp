/*
 * Checks the voices at three depths. One test opens the baked bundles and looks for the clips that
 * the game's tables ask for. Others speak short texts and measure pitch, loudness and timing in
 * the sound itself. The rest copy the voices' description files to a temporary folder, change one
 * and read the script again, to see which takes change or which error comes out.
 */
#include "backend/ConfigDatabaseBase.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/assets/BakedBundles.h"
#include "engine/assets/Bundles.h"
#include "engine/audio/OpusWriter.h"
#include "engine/scene/World.h"
#include "tools/bake/core/Sources.h"
#include "tools/bake/voices/Script.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace Bake
{
namespace
{

using Engine::AudioClip;
using testing::HasSubstr;
using testing::ThrowsMessage;

Samples SamplesOf(const AudioClip& clip)
{
    Samples samples;
    for (const std::int16_t sample : clip.Samples())
        samples.push_back(static_cast<float>(sample) / 32768);
    return samples;
}

// The clip's name must match in case. If nothing matches, the index equals the size and `at`
// throws, so a wrong name fails the test instead of reading past the end.
const Cue& CueOf(const Script& script, const std::string& speaker, const std::string& clip)
{
    const auto& cues = script.at(speaker);
    return cues.at(std::find_if(cues.begin(), cues.end(), [&](const Cue& cue) { return cue.clip == clip; }) -
                   cues.begin());
}

/// The pitch shortly before the last word ends, by autocorrelation.
float LastPitchOf(const Speech& speech)
{
    // The last phoneme is the closing pause, so the one before it ends the last word.
    const float seconds = speech.phonemes.at(speech.phonemes.size() - 2).endSeconds - 0.12f;
    const float* start = &speech.samples.at(static_cast<std::size_t>(seconds * kSpeechRate));
    float best = 0;
    int period = 1;
    // Lags of 68 to 217 samples cover pitches from about 353 down to 111 Hz. Each compares 40 ms
    // of sound with itself shifted. That reads at most 1177 samples, well within the 2880 that lie
    // before the word's end.
    for (int lag = kSpeechRate / 350; lag < kSpeechRate / 110; ++lag)
        if (const float match = std::inner_product(start, start + kSpeechRate / 25, start + lag, 0.0f); match > best)
        {
            best = match;
            period = lag;
        }
    return kSpeechRate / static_cast<float>(period);
}

/// A copy of the voices' descriptions that a test may change.
struct Descriptions
{
    Descriptions()
    {
        for (const std::string file : {"voices.tsv", "emotions.tsv", "pronunciations.tsv"})
            Write(file, ReadSource("assets/voices/" + file));
    }

    // It returns nothing because `ASSERT_TRUE` needs a void function. A failure leaves only this
    // function, and the test goes on.
    void Write(const std::string& file, const std::string& bytes) const
    {
        ASSERT_TRUE(Base::WriteFile(folder.Path() + "/" + file, bytes));
    }

    [[nodiscard]] Script Read() const { return ReadScript(folder.Path()); }

    Base::TemporaryFolder folder;
};

TEST(BakedVoices, EveryLineAndCoughIsWhereTheGameAsksForIt)
{
    const Zel::Trainer::Backend::ConfigDatabaseBase tables;
    std::map<std::string, std::vector<std::string>> wanted;
    std::map<int, std::string> guestBundles;
    for (const auto& guest : tables.Guests)
    {
        guestBundles[guest.GuestID] = "guests/" + Base::ToLower(guest.Guest) + "_audio_en_us";
        for (const char* cough : {"Cough1", "Cough2", "Cough3"})
            wanted[guestBundles[guest.GuestID]].push_back(std::string(guest.Guest) + cough);
    }
    // The empty prefix matches every name, so it must come first: the loop below keeps the last
    // match. A line with a guest uses that guest's bundle instead.
    const std::pair<std::string, std::string> bundlesByPrefix[] = {
        {"", "player_bundles/player_audio_female_en_us"},
        {"intro_", "backstage_bundles/backstage_en_us"},
        {"tut_player_", "tutorial_bundles/audio_en_us/player"},
        {"tut_colleague_", "tutorial_bundles/audio_en_us/colleague"},
        {"tut_stage_", "tutorial_bundles/audio_en_us/stageexplanations"}};
    for (const auto& line : tables.Dialogs)
    {
        std::string bundle;
        for (const auto& [prefix, name] : bundlesByPrefix)
            if (line.ClipName().starts_with(prefix))
                bundle = name;
        if (!line.DialogText.empty())
            wanted[line.GuestID ? guestBundles.at(*line.GuestID) : bundle].push_back(line.ClipName());
    }

    Engine::World world;
    // One bundle for each guest and one for each prefix. The sizes differ if a prefix no longer
    // matches a line with text, which would otherwise leave its bundle unchecked without notice.
    ASSERT_EQ(wanted.size(), tables.Guests.size() + std::size(bundlesByPrefix));
    for (const auto& [bundle, names] : wanted)
    {
        Engine::LoadBakedBundle(world, bundle);
        for (const std::string& name : names)
        {
            SCOPED_TRACE(testing::Message() << name << " in " << bundle);
            const auto clip = world.Get<Engine::Bundles>().Find<AudioClip>(bundle, name);
            ASSERT_NE(clip, nullptr);
            EXPECT_GE(clip->Length(), 0.5f);
            // Decoding them all would take a minute.
            if (&name == &names.front() || &name == &names.back())
            {
                EXPECT_NEAR(LoudnessOf(SamplesOf(*clip), AudioClip::kSampleRate), kSpeechDecibels, 1.5f);
            }
        }
    }
}

TEST(Voices, ThePhonemeTrackNamesTheSoundsAndKeepsTimeWithThem)
{
    // One pace slows the speech and one hurries it, so a track that ignored pace would drift away
    // from the sound in both.
    for (const float pace : {0.8f, 1.25f})
    {
        const Take take{.voice = {.model = "rms", .pitchHertz = 100, .pace = pace}, .text = "Bob! …Mom?"};
        const auto clip = AudioClip::FromOpus("line", MakeClip(take));

        std::string names;
        float start = 0;
        for (const auto& phoneme : clip->Phonemes())
        {
            names += phoneme.name + " ";
            // Loudness is taken midway through the phoneme, away from its neighbours. The two
            // checks below read as "if it is this sound, then": a vowel must be heard and a pause
            // must be quiet.
            const float loudness = clip->LoudnessAt((start + phoneme.endSeconds) / 2);
            EXPECT_TRUE(phoneme.name != "aa" || loudness > 0.04f) << start;
            EXPECT_TRUE(phoneme.name != "pau" || loudness < 0.01f) << start;
            start = phoneme.endSeconds;
        }
        EXPECT_EQ(names, "pau b aa b pau m aa m pau ");
        EXPECT_NEAR(start, clip->Length(), 0.01f);
        EXPECT_EQ(MakeClip(take), MakeClip(take));
    }
}

TEST(Voices, PitchAndPaceFollowPunctuationAndEmotion)
{
    const Voice voice{.model = "slt", .pitchHertz = 190};
    const Speech plain = Speak("You are alone.", {}, voice, {});
    EXPECT_GT(LastPitchOf(Speak("You are alone?", {}, voice, {})), 1.2f * LastPitchOf(plain));
    // A question that opens with a question word must not rise as the one above does.
    EXPECT_LT(LastPitchOf(Speak("Why are you alone?", {}, voice, {})), 1.1f * LastPitchOf(plain));

    // Three semitones down is a factor of 0.84, which leaves some room below the 0.9 asked for.
    const Speech sad = Speak("You are alone.", {}, voice, {.semitones = -3, .pace = 0.8f});
    EXPECT_LT(LastPitchOf(sad), 0.9f * LastPitchOf(plain));
    EXPECT_NEAR(sad.phonemes.back().endSeconds, plain.phonemes.back().endSeconds / 0.8f, 0.01f);
}

TEST(Voices, APronunciationChangesOnlyTheLinesThatHoldItsWords)
{
    const Descriptions descriptions;
    descriptions.Write("pronunciations.tsv", "Written\tSaid\n");
    const Script before = descriptions.Read();
    descriptions.Write("pronunciations.tsv", "Written\tSaid\r\nkestrow\t/z uw1 z/\r\nKestrow employee\tcolleague\r\n");
    const Script after = descriptions.Read();

    // Both scripts come from the same folder, so equal positions hold the same line. A key must
    // change exactly when the line holds the name, although the first row writes it in lower case.
    for (const auto& [speaker, cues] : after)
        for (std::size_t i = 0; i < cues.size(); ++i)
            EXPECT_EQ(KeyOf(cues[i].take) != KeyOf(before.at(speaker)[i].take),
                      cues[i].line.find("Kestrow") != std::string::npos)
                << cues[i].line;

    // The row for two words wins here, though the row for its first word stands above it.
    EXPECT_THAT(CueOf(after, "Coach", "intro_10_welkom").take.text, HasSubstr("new colleague. We"));
    const auto clip = AudioClip::FromOpus("", MakeClip(CueOf(after, "Coach", "tut_stage_naarvorenlopen_touch").take));
    std::string names;
    for (const auto& phoneme : clip->Phonemes())
        names += phoneme.name + " ";
    EXPECT_THAT(names, HasSubstr("z uw z pau"));
}

TEST(Voices, ARecordingTakesItsLinesPlaceAsMonoAtTheCommonLoudness)
{
    Samples stereo;
    // Two seconds of stereo with a silent left side and a faint tone on the right. The result must
    // therefore be mixed to one channel and made much louder.
    for (int i = 0; i < 2 * 44100; ++i)
        stereo.insert(stereo.end(), {0, 0.01f * std::sin(0.1f * static_cast<float>(i))});
    const Descriptions descriptions;
    // The file's name differs from the clip's in case and must still be found.
    descriptions.Write("recorded/Coach/intro_20_Hoe.opus", Engine::EncodeOpus(stereo, 44100, {}, {.channels = 2}));

    const auto clip = AudioClip::FromOpus("", MakeClip(CueOf(descriptions.Read(), "Coach", "intro_20_hoe").take));
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_NEAR(clip->Length(), 2, 0.01f);
    EXPECT_NEAR(LoudnessOf(SamplesOf(*clip), AudioClip::kSampleRate), kSpeechDecibels, 1);
}

TEST(Voices, AFaultyDescriptionIsNamed)
{
    const std::string voices = ReadSource("assets/voices/voices.tsv");
    const std::string header = voices.substr(0, voices.find('\n') + 1);
    // Each row breaks one file in one way. The third puts a 9 before the pitch, so that a pitch of
    // 190 would become 9190. In the fourth, two words that differ only in case count as the same.
    const struct
    {
        std::string file, text, message;
    } cases[] = {
        {"voices.tsv", Base::ReplaceAll(voices, "Amber\t", "Ember\t"), "no row for Amber"},
        {"voices.tsv", header + "Amber\tslt\n", "voices.tsv:2: a row needs 10 cells"},
        {"voices.tsv", Base::ReplaceAll(voices, "Amber\tslt\t", "Amber\tslt\t9"), "is not a number from 60 to 400"},
        {"pronunciations.tsv", "Written\tSaid\nTV\ta\ntv\tb\n", "pronunciations.tsv:3: tv has a row already"},
        {"recorded/Amber/intro_20_hoe.opus", "", "Amber/intro_20_hoe.opus is not named"},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each case, so that an earlier fault cannot raise the error first.
        const Descriptions descriptions;
        descriptions.Write(c.file, c.text);
        EXPECT_THAT([&] { return descriptions.Read(); }, ThrowsMessage<Base::Error>(HasSubstr(c.message)));
    }
}

} // namespace
} // namespace Bake
