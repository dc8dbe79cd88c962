/*
 * Holds small in-memory tables for the framework tests and hands out case definitions and runners
 * to match. The constructor fills every table once; after that a test may change the rows, because
 * the accessors read the same vectors. Definitions and runners are built anew on each call, so
 * nothing carries over from one lookup to the next.
 */
#include "framework/tests/TestContent.h"

#include "framework/session/CaseRunners.h"

namespace Kiv::Framework
{
namespace
{

// A case that is over from the start: `RunToFinish` goes straight to `OnFinished`, so no test has
// to wait for a guest.
struct InstantCaseRunner : CaseRunnerBase
{
    bool IsFinished() const override { return true; }
    void RunToFinish() override { OnFinished(); }
};

struct Film : ICaseDefinition, IVideoCaseDefinition
{
};

// An empty `parent` puts the lesson directly under its course. The lesson's name doubles as its
// title.
IMenuRow LessonRow(std::string_view course, std::optional<int> parent, std::string_view lesson, bool exam, int sequence)
{
    return {.Course = course,
            .ParentMenuItemId = parent,
            .Lesson = lesson,
            .Exam = exam,
            .Sequence = sequence,
            .Title = lesson,
            .Intro = "intro",
            .Completed = "passed",
            .Failed = "failed",
            .LessonCompletedActionText = "action"};
}

} // namespace

TestContent::TestContent()
{
    // The rows stand out of order on purpose of the test data: "extra" has `Sequence` 2 but comes
    // before "shop" with 1.
    courses = {{.Course = "extra", .Sequence = 2},
               {.Course = "shop",
                .Sequence = 1,
                .Intro = "intro",
                .Completed = "passed",
                .Failed = "failed",
                .CourseCompletedActionText = "diploma"}};
    // Row order differs from `Sequence` here too: "tour" (1) belongs before "Exams" (2). Under
    // item 1, "greet" and "Hard" share 3, so the number alone does not order them.
    menu = {{.MenuItemId = 1, .Course = "shop", .Sequence = 2, .Title = "Exams"},
            LessonRow("shop", 1, "greet", true, 3),
            {.MenuItemId = 2, .Course = "shop", .ParentMenuItemId = 1, .Sequence = 3, .Title = "Hard"},
            LessonRow("shop", 2, "advise", true, 4),
            LessonRow("shop", {}, "tour", false, 1),
            LessonRow("extra", {}, "bonus", true, 1)};
    // "greet" has two equal rows, while "advise" and "bonus" have none.
    lessons = {{"greet", "visit"}, {"greet", "visit"}, {.Lesson = "tour", .Video = "film"}};
    labels = {{"en_US", FwLabel::LoginButton, "Log in"}};
    objectives = {{"Contact", 2, "Make contact"},
                  {"Address", 1, "Address guests"},
                  {"Approach", 3, "Approach well"},
                  {"Summarise", 4, "Sum up"}};
    lessonObjectives = {{{}, "Address", 1, 0.5_d}, {{}, "Contact", 3, 0.5_d}, {{}, "Approach", 1, 0.5_d}};

    const ScoreConfigParams exam{.Required = true, .Exam = true, .ExamThreshold = 0.6_d};
    params["shop"] = {{"tour", {.Required = true}}, {"greet", exam}, {"advise", exam}};
    params["extra"] = {{"bonus", {.Exam = true}}};
}

std::shared_ptr<const ICaseDefinition> TestContent::GetById(std::string_view id) const
{
    // Any id but "visit" gives null. Each call makes a new object, so compare contents, not
    // pointers.
    return id == "visit" ? std::make_shared<ICaseDefinition>("visit", false, 3) : nullptr;
}

std::shared_ptr<const ICaseDefinition> TestContent::GetById(std::string_view id, bool) const
{
    // This overload ignores the flag and answers every id with a film of two videos, never with
    // null.
    auto film = std::make_shared<Film>();
    film->Id = id;
    film->Videos = {"one", "two"};
    return film;
}

std::shared_ptr<ICaseRunner> TestTrainer::CreateCaseRunner(const ICaseDefinition&, std::shared_ptr<IRandomProvider>)
{
    return hasCaseRunners ? std::make_shared<InstantCaseRunner>() : nullptr;
}

} // namespace Kiv::Framework
