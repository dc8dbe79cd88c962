/*
 * Gives the framework tests their shared vocabulary: named statuses, decimal literals, a helper
 * that turns an expected error into its message, and a trainer backend over small tables.
 * `TestTrainer` owns one `TestContent` and returns it as case repository, framework, course and
 * score configuration alike, so a row changed through `content` shows in whichever of these the
 * framework asks.
 */
#pragma once

#include "framework/ITrainerBackend.h"
#include "framework/clients/AccountClient.h"
#include "framework/clients/IRuqHubClient.h"

#include <gtest/gtest.h>

namespace Kiv::Framework
{

// Takes whatever `Status` has by default.
constexpr Status kUnplayed;
constexpr Status kUnjudged{CompletionStatus::Complete, SuccessStatus::Unknown};
constexpr Status kPassed{CompletionStatus::Complete, SuccessStatus::Passed};
constexpr Status kFailed{CompletionStatus::Complete, SuccessStatus::Failed};
// Differs from `kFailed` only in its completion, which is still open.
constexpr Status kMustRetry{CompletionStatus::Incomplete, SuccessStatus::Failed};

// A raw literal operator receives the digits as they are written: `0.6_d` parses the text "0.6"
// and never passes through a binary floating-point value.
inline Base::Decimal operator""_d(const char* digits)
{
    return Base::Decimal::Parse(digits);
}

// GoogleTest finds this by argument-dependent lookup and prints the text when an assertion fails.
// It has to stay in the namespace of `Status` for that.
inline void PrintTo(const Status& status, std::ostream* stream)
{
    *stream << status.ToString();
}

/// The message of the `Kind` of error that the call raises.
template <typename Kind>
std::string MessageOf(auto call)
{
    // Catches `Kind` and what derives from it. An error of another type passes through to the
    // test.
    try
    {
        // The cast drops the result, so calls marked `[[nodiscard]]` can be passed without a
        // warning.
        static_cast<void>(call());
    }
    catch (const Kind& error)
    {
        return error.what();
    }
    return "(no error)";
}

/// Small tables that a test may change.
///
///     course "shop":  lesson "tour" (not an exam), then topic "Exams" with "greet" and, in topic "Hard", "advise"
///     course "extra": lesson "bonus" (an exam that is not required)
///
/// Every lesson judges Address (weight 1), Contact (3) and Approach (1) against 0.5, and needs a total of 0.6.
struct TestContent : ICourseConfig, IScoreConfig, IFrameworkConfig, ICaseDefinitionBaseRepository
{
    TestContent();

    // The spans look into the vectors below. Adding rows may move a vector's storage, so fetch the
    // span again after such a change.
    std::span<const ICoursesRow> Courses() const override { return courses; }
    std::span<const ILessonsRow> Lessons() const override { return lessons; }
    std::span<const IMenuRow> Menu() const override { return menu; }
    std::span<const IFwLabelsRow> FwLabels() const override { return labels; }
    const std::vector<Framework::ObjectiveConfig>& ObjectiveConfig() const override { return objectives; }
    const std::vector<LessonObjective>& LessonObjectivesConfig() const override { return lessonObjectives; }
    // Has to match a name in `objectives`, which the constructor fills.
    std::string PaceObjective() const override { return "Address"; }
    const LessonScoreConfigMap& LessonScoreConfigs() const override { return params; }
    std::shared_ptr<const ICaseDefinition> GetById(std::string_view id) const override;
    std::shared_ptr<const ICaseDefinition> GetById(std::string_view id, bool isNoCase) const override;
    std::vector<std::string> Ids() const override { return {"visit"}; }

    std::vector<ICoursesRow> courses;
    std::vector<ILessonsRow> lessons;
    std::vector<IMenuRow> menu;
    std::vector<IFwLabelsRow> labels;
    std::vector<Framework::ObjectiveConfig> objectives;
    std::vector<LessonObjective> lessonObjectives;
    LessonScoreConfigMap params;
};

struct TestTrainer : ITrainerBackend
{
    // Takes over the hub client, while the platform must outlive the trainer's use of it.
    TestTrainer(IPlatform& platform, std::unique_ptr<IRuqHubClient> hub) : client(std::move(hub)), accounts(platform) {}

    const ICaseDefinitionBaseRepository& CaseDefinitionRepository() const override { return content; }
    std::shared_ptr<ICaseRunner> CreateCaseRunner(const ICaseDefinition&, std::shared_ptr<IRandomProvider>) override;
    IRuqHubClient& Client() override { return *client; }
    AccountClient& RegistrationClient() override { return accounts; }
    const IFrameworkConfig& FrameworkConfig() const override { return content; }
    const ICourseConfig& CourseConfig() const override { return content; }
    const IScoreConfig& ScoreConfig() const override { return content; }

    TestContent content;
    std::unique_ptr<IRuqHubClient> client;
    AccountClient accounts;
    // Set to false to have `CreateCaseRunner` return null.
    bool hasCaseRunners = true;
};

} // namespace Kiv::Framework
