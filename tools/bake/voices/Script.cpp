/*
 * Builds the list of clips for each speaker from the dialog tables and three tab-separated files
 * of voices, emotions and pronunciations. Each dialog line is cast to a speaker and a bundle, gets
 * that speaker's voice, and has its text rewritten word by word for the synthesiser. Numbered
 * coughs for every guest follow, and recordings are matched to the finished list last. Mistakes in
 * the files are thrown as errors that name the place, rather than passed over.
 */
#include "tools/bake/voices/Script.h"

#include "backend/ConfigDatabaseBase.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "tools/bake/core/Sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace Bake
{
namespace
{

namespace Backend = Zel::Trainer::Backend;

constexpr const char* kTrainee = "Trainee";
constexpr const char* kCoach = "Coach";

/// A row of a tab-separated file, whose first cell is its name.
struct Row
{
    // The path and line, such as "voices.tsv:3", to begin error messages with.
    std::string place;
    std::vector<std::string> cells;

    // The whole cell has to be a number: "1.5x", " 2" and an empty cell all throw. The range
    // includes both its ends, and its test is written as a negation so that "nan" fails it too.
    [[nodiscard]] float Number(std::size_t column, float least, float most) const
    {
        const std::string& cell = cells[column];
        float value = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        if (error != std::errc() || end != cell.data() + cell.size() || !(value >= least && value <= most))
            throw Base::InvalidArgumentError(
                fmt::format("{}: \"{}\" is not a number from {} to {}.", place, cell, least, most));
        return value;
    }
};

/// A tab-separated file with a header row. Names are matched ignoring case.
class Sheet
{
public:
    explicit Sheet(std::string path) : _path(std::move(path))
    {
        // Without carriage returns, files with Windows line ends read the same, and the last cell
        // of a row has no stray character.
        const std::string text = Base::ReplaceAll(ReadSource(_path), "\r", "");
        const auto lines = Base::Split(text, '\n');
        // The header sets how many cells each row needs. Its titles are not looked at.
        const std::size_t columns = Base::Split(lines.front(), '\t').size();
        for (std::size_t i = 1; i < lines.size(); ++i)
        {
            if (lines[i].empty())
                continue;
            const auto cells = Base::Split(lines[i], '\t');
            const Row row{fmt::format("{}:{}", _path, i + 1), {cells.begin(), cells.end()}};
            if (cells.size() != columns)
                throw Base::InvalidArgumentError(fmt::format("{}: a row needs {} cells.", row.place, columns));
            // The key is in lower case, so "Amber" and "amber" count as the same name and the
            // second one throws.
            if (!_rows.emplace(Base::ToLower(cells[0]), row).second)
                throw Base::InvalidArgumentError(fmt::format("{}: {} has a row already.", row.place, cells[0]));
        }
    }

    // Null when there is no such row. The pointer leads into the sheet, so it must not outlive it.
    [[nodiscard]] const Row* Find(std::string_view name) const
    {
        const auto found = _rows.find(Base::ToLower(name));
        return found == _rows.end() ? nullptr : &found->second;
    }

    [[nodiscard]] const Row& Get(std::string_view name) const
    {
        if (const Row* row = Find(name))
            return *row;
        throw Base::MissingItemError(fmt::format("{} has no row for {}.", _path, name));
    }

private:
    std::string _path;
    std::map<std::string, Row> _rows;
};

// Columns go by position, so moving one in the file means changing the numbers here. The model's
// name is not checked at this point; an unknown one throws in FliteVoice, once a clip is spoken.
Voice VoiceOf(const Row& row)
{
    return {.model = row.cells[1],
            .pitchHertz = row.Number(2, 60, 400),
            .melody = row.Number(3, 0, 4),
            .pace = row.Number(4, 0.5f, 2),
            .formants = row.Number(5, 0.7f, 1.4f),
            .brightness = row.Number(6, -12, 12),
            .breath = row.Number(7, 0, 1),
            .tremor = row.Number(8, 0, 2)};
}

// These values adjust the voice rather than replace it: Speak multiplies melody and pace by them,
// and adds semitones and brightness.
Delivery DeliveryOf(const Row& row)
{
    return {.semitones = row.Number(1, -12, 12),
            .melody = row.Number(2, 0, 4),
            .pace = row.Number(3, 0.5f, 2),
            .brightness = row.Number(4, -12, 12),
            .slope = row.Number(5, -12, 12)};
}

/// An apostrophe, a hyphen or an ampersand belongs to a word only inside it.
bool IsOfWord(std::string_view line, std::size_t index)
{
    // Takes positions past the end, so the caller can ask about the next letter without a check.
    // The cast is needed because isalnum is undefined for negative characters.
    const auto isLetter = [&](std::size_t at) {
        return at < line.size() && std::isalnum(static_cast<unsigned char>(line[at])) != 0;
    };
    const bool joins = std::string_view("'-&").find(line[index]) != std::string_view::npos;
    // In "don't" the apostrophe has letters on both sides and belongs to the word. In "dogs' " it
    // does not, and the word ends at the "s".
    return isLetter(index) || (joins && index > 0 && isLetter(index - 1) && isLetter(index + 1));
}

/// Where the word that starts there ends. Any other character counts as a word of its own.
std::size_t EndOfWord(std::string_view line, std::size_t start)
{
    std::size_t end = start;
    while (end < line.size() && IsOfWord(line, end))
        ++end;
    // At least one character is taken, so that a loop over words moves on. The result is held to
    // the line's size because Pronounce may pass a start beyond the end.
    return std::min(std::max(end, start + 1), line.size());
}

// The second cell holds either a respelling, which goes into the text as it is, or phonemes
// between slashes, which go into the lexicon.
void AddPronounced(const Row& pronunciation, Take& take)
{
    const std::string& said = pronunciation.cells[1];
    // Three characters are the least that leave something between the slashes.
    if (said.size() < 3 || !said.starts_with('/') || !said.ends_with('/'))
    {
        take.text += said;
        return;
    }
    // A made-up word stands in, which the synthesiser neither spells out nor splits.
    std::string word = "ta" + Base::ToLower(pronunciation.cells[0]) + "ta";
    // An entry "T-Rex" becomes "tat-rexta" and then "tatrexta". Hyphens, spaces and digits have to
    // go, or the synthesiser could take the word apart.
    std::erase_if(word, [](char letter) { return letter < 'a' || letter > 'z'; });
    take.lexicon[word] = said.substr(1, said.size() - 2);
    take.text += word;
}

/// Fills in the take's text and lexicon. An entry of two words goes before one of a single word.
void Pronounce(std::string_view line, const Sheet& pronunciations, Take& take)
{
    while (!line.empty())
    {
        // In "New York is", the first word ends at 3 and the pair at 8, so "New York" is looked up
        // before "New". The pair spans exactly one character between its words. At the last word
        // both lengths are the same.
        std::size_t length = EndOfWord(line, 0);
        const std::size_t pairLength = EndOfWord(line, length + 1);
        if (pronunciations.Find(line.substr(0, pairLength)) != nullptr)
            length = pairLength;

        // A leading apostrophe is never part of a word here, as IsOfWord needs a letter before it.
        // Those inside words are kept.
        if (const Row* row = pronunciations.Find(line.substr(0, length)))
            AddPronounced(*row, take);
        else if (line.front() != '\'') // The synthesiser would pause at a quotation mark.
            take.text += line.substr(0, length);
        line.remove_prefix(length);
    }
}

struct Casting
{
    std::string speaker;
    std::string bundle;
};

// The speaker keeps the case of the table, while the bundle is in lower case: "Amber" with "en"
// gives "guests/amber_audio_en".
Casting GuestCasting(const Backend::GuestsRow& guest, const std::string& locale)
{
    const std::string name(guest.Guest);
    return {name, fmt::format("guests/{}_audio_{}", Base::ToLower(name), locale)};
}

Casting CastingOf(const Backend::DialogsRow& line, const Backend::ConfigDatabaseBase& tables)
{
    const std::string locale = Base::ToLower(line.Locale);
    // A guest's line is settled by its ID. Only lines without a matching guest are sorted by the
    // start of their clip's name.
    for (const auto& guest : tables.Guests)
        if (line.GuestID == guest.GuestID)
            return GuestCasting(guest, locale);

    const std::string clip = line.ClipName();
    const std::string tutorial = "tutorial_bundles/audio_" + locale;
    if (clip.starts_with("intro_"))
        return {kCoach, "backstage_bundles/backstage_" + locale};
    if (clip.starts_with("tut_stage_"))
        return {kCoach, tutorial + "/stageexplanations"};
    if (clip.starts_with("tut_colleague_"))
        return {kCoach, tutorial + "/colleague"};
    if (clip.starts_with("tut_player_"))
        return {kTrainee, tutorial + "/player"};
    // Whatever is left belongs to the trainee. The gender comes from the first row of the locales,
    // whichever locale the line has.
    const std::string gender = Base::ToLower(tables.Locales.front().PlayerGender);
    return {kTrainee, fmt::format("player_bundles/player_audio_{}_{}", gender, locale)};
}

/// A file "Amber/cough.opus" in the folder takes the place of that speaker's clip.
void UseRecordings(const std::string& folder, Script& script)
{
    if (!std::filesystem::exists(SourcePath(folder)))
        return;
    // Holds pointers into the script's vectors, so no cue may be added while this map is in use.
    std::map<std::string, Cue*> cues;
    for (auto& [speaker, ofSpeaker] : script)
        for (Cue& cue : ofSpeaker)
            cues[Base::ToLower(fmt::format("{}/{}/{}.opus", folder, speaker, cue.clip))] = &cue;
    for (const std::string& file : ListSources({folder}))
    {
        const auto found = cues.find(Base::ToLower(file));
        // A misspelt file name stops the bake here instead of leaving the synthetic clip in place
        // unnoticed.
        if (found == cues.end())
            throw Base::MissingItemError(file + " is not named SPEAKER/KEY.opus after any spoken line.");
        found->second->take.recording = file;
    }
}

} // namespace

Script ReadScript(const std::string& folder)
{
    const Sheet voices(folder + "/voices.tsv");
    const Sheet emotions(folder + "/emotions.tsv");
    const Sheet pronunciations(folder + "/pronunciations.tsv");
    const Backend::ConfigDatabaseBase tables;

    Script script;
    const auto addCue = [&](const Casting& casting, const std::string& clip) -> Cue& {
        const Take take{.voice = VoiceOf(voices.Get(casting.speaker))};
        // The reference holds only until the next cue of the same speaker, which may move the
        // vector's contents.
        return script[casting.speaker].emplace_back(Cue{.bundle = casting.bundle, .clip = clip, .take = take});
    };

    for (const auto& line : tables.Dialogs)
    {
        if (line.DialogText.empty())
            continue;
        Cue& cue = addCue(CastingOf(line, tables), line.ClipName());
        // The text of a cough is a stage direction.
        if (line.Gesture == Backend::Gesture::Cough)
        {
            // Coughs in the dialog all use number 0. Their line stays empty, which keeps them out
            // of auditions.
            cue.take.cough = 0;
            continue;
        }
        // The cue keeps the words as written, while the take gets the text with its pronunciations
        // put in.
        cue.line = line.DialogText;
        Pronounce(line.DialogText, pronunciations, cue.take);
        if (line.Emotion)
            cue.take.delivery = DeliveryOf(emotions.Get(Base::NameOf(*line.Emotion)));
    }

    for (const auto& guest : tables.Guests)
    {
        const Casting casting = GuestCasting(guest, Base::ToLower(tables.Locales.front().Locale));
        // Names count from 1 and cough numbers from 0, so "AmberCough1" is cough 0.
        for (int number = 0; number < kCoughCount; ++number)
            addCue(casting, fmt::format("{}Cough{}", casting.speaker, number + 1)).take.cough = number;
    }

    // Has to come last, since it looks for each file among all the cues, coughs included.
    UseRecordings(folder + "/recorded", script);
    return script;
}

} // namespace Bake
