/*
 * Feeds the checkout's own data files to the table compiler after changing them in memory, and
 * compares either the first fault or the emitted backend code with what is expected. Each test
 * reads its own set of sources, so an edit reaches neither the disk nor another test. Tests of
 * faults go through a helper that parses and then checks links, while tests of emitted code parse
 * and emit without the link check. Since the real tables are the starting point, a change to them
 * can require a change here.
 */
#include "base/Checkout.h"
#include "base/Text.h"
#include "tools/tables/Table.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Tables;
using testing::HasSubstr;

namespace
{

// Returns the message of the first fault, or an empty string when both stages pass. An exception
// of another type is not caught here, so it fails the calling test instead of passing for a fault.
std::string FaultOf(const Sources& sources)
{
    try
    {
        CheckLinks(Parse(sources));
        return "";
    }
    catch (const ContentError& error)
    {
        return error.what();
    }
}

} // namespace

TEST(TableCompiler, StopsWithFileAndLineOnAFaultyRow)
{
    // Each `row` is appended to its file, with bars standing for tabs. `fault` is only a part of
    // the message, because the place in front of it is worked out and checked separately.
    const struct
    {
        std::string file;
        std::string row;
        std::string fault;
    } cases[] = {
        {"backend/tables/LessonObjectives.tsv", "examlevel1|TreatComplaint|1.00", "3 cells, but there are 4 columns"},
        {"backend/tables/LessonObjectives.tsv", "examlevel1|Smile|1.00|0.65", "a member of Objective, not 'Smile'"},
        {"backend/tables/LessonObjectives.tsv", "examlevel1|TreatComplaint|1,00|0.65", "Weight must be a number"},
        {"backend/tables/LessonObjectives.tsv", "examlevel1|Address|1.00|0.65", "is also at backend/tables/"},
        {"backend/tables/LessonObjectives.tsv", "examlevel9|Address|1.00|0.65", "Lessons has no Lesson 'examlevel9'"},
        {"backend/tables/Locales.tsv", "nl_NL|female|yes", "IsDefault must be true or false"},
        {"backend/tables/Lessons.tsv", "|demolevel1|||10", "Lesson is empty"},
        {"backend/tables/CastingTasks.tsv", "1|396|1|Order|", "Intensity must be a whole number"},
        {"backend/tables/CastingTasks.tsv", "1|1|1|Order|1", "Cases has no CaseId '1'"},
        {"backend/tables/CastingGuests.tsv", "396|en_US|39|20|Dependent|Zakmes||0|1.00|false",
         "39 is cast with Zakmes"},
        {"backend/tables/CoachFeedback.tsv", "en_US|a|b|StartSubtleOnce|0.80|1|1|Address", "ScoreRules has no"},
        {"content/lines/01-greetings.tsv", "en_US|GROETPASSEND_MR||Hi|Hi||", "is also at content/lines/"},
        {"content/lines/01-greetings.tsv", "en_US|groetPassend_mr|53||Hi||", "also the key of a line of the player"},
        {"content/lines/01-greetings.tsv", "en_US|hallo|1||Hi||", "Guests has no GuestID '1'"},
        {"content/lines/01-greetings.tsv", "en_US|hallo|53||Caf\xE9||", "must be printable UTF-8"},
        {"content/DialogTags.tsv", "hallo_[title]|Greeting", "no line for 'hallo_[title]'"},
    };
    const Sources sound = ReadSources(Base::SourceFolder());
    // Only the first fault is ever reported, so one in the unchanged files would hide the fault
    // that a case adds.
    ASSERT_EQ(FaultOf(sound), "");

    for (const auto& c : cases)
    {
        // A fresh copy for each case keeps the faulty rows from piling up.
        Sources sources = sound;
        // `at` throws on an unknown path, where `[]` would quietly add a new file.
        std::string& text = sources.at(c.file);
        text += Base::ReplaceAll(c.row, "|", "\t") + "\n";
        const std::string place = c.file + ":" + std::to_string(std::ranges::count(text, '\n')) + ": ";
        EXPECT_THAT(FaultOf(sources), testing::AllOf(testing::StartsWith(place), HasSubstr(c.fault))) << c.row;
    }
}

TEST(TableCompiler, StopsOnAWrongHeaderOrAMissingTable)
{
    Sources sources = ReadSources(Base::SourceFolder());
    // Both columns are present but swapped, so this shows that their order counts.
    sources["backend/tables/PoiTargets.tsv"] = "Target\tCategory\n";
    EXPECT_EQ(FaultOf(sources), "backend/tables/PoiTargets.tsv:1: error: the header must be: Category, Target");
    sources.erase("backend/tables/PoiTargets.tsv");
    EXPECT_THAT(FaultOf(sources), HasSubstr("PoiTargets.tsv:1: error: the table is missing"));
}

TEST(TableCompiler, StopsOnAGapInTheStoryOfACastProduct)
{
    Sources sources = ReadSources(Base::SourceFolder());
    std::string& stories = sources.at("content/lines/04-product-stories.tsv");
    // The extra letter renames the line's key, which leaves the guest without it. The message
    // gives the key in lower case.
    stories = Base::ReplaceAll(stories, "antwoordOpenRonde2_zakmes", "antwoordOpenRonde2_zakmess");
    EXPECT_THAT(FaultOf(sources), HasSubstr("guest 54 is cast with Zakmes, but lacks 'antwoordopenronde2_zakmes'"));
}

TEST(TableCompiler, TakesAFileAsASpreadsheetSavesIt)
{
    Sources sources = ReadSources(Base::SourceFolder());
    const std::string before = EmitBackend(Parse(sources));
    std::string& labels = sources.at("backend/tables/FwLabels.tsv");
    // A byte order mark in front and CRLF line ends must not change the output.
    labels = "\xEF\xBB\xBF" + Base::ReplaceAll(labels, "\n", "\r\n");
    EXPECT_TRUE(EmitBackend(Parse(sources)) == before);
}

TEST(TableCompiler, NoTextBreaksOutOfItsLiteral)
{
    Sources sources = ReadSources(Base::SourceFolder());
    // The cell holds quotes, a backslash and two question marks before an exclamation mark, which
    // older C++ standards read as a trigraph. The expected literal escapes the second question
    // mark to prevent that.
    sources.at("backend/tables/Labels.tsv") += "\t7\tDoor\t\"What?\?!\" \\ \n";
    EXPECT_THAT(EmitBackend(Parse(sources)),
                HasSubstr(R"(.Label = Label(7), .Component = "Door"sv, .Caption = "\"What?\?!\" \\ "sv)"));
}
