/*
 * Turns hand-made scores into lesson results, course results and progress percentages, and
 * compares them with worked figures. Played builds a stored lesson, Greet and Shop pass it to the
 * calculator, and a test reads the status and score that come back. The content tables belong to
 * the fixture, and tests edit them after the calculator is built, so the calculator has to see
 * such edits on its next call. Cases within one test share those tables, which makes their order
 * matter.
 */
#include "base/Errors.h"
#include "framework/results/CompositeScoreCalculator.h"
#include "framework/results/CourseProgressCalculator.h"
#include "framework/results/CourseResultCalculator.h"
#include "framework/tests/TestContent.h"

#include <gmock/gmock.h>

namespace Kiv::Framework
{
namespace
{

using Base::Decimal;

struct Results : testing::Test
{
    static LessonData Played(const std::string& id, const ScoreMap& scores, Status status = kUnjudged)
    {
        // Objectives starts as an empty vector rather than no value, because the loop below
        // dereferences it.
        LessonData lesson{id, "shop", status, std::vector<ObjectiveData>()};
        for (const auto& [objective, score] : scores)
            lesson.Objectives->push_back({.Id = objective, .Score = score});
        return lesson;
    }

    LessonResult Greet(const ScoreMap& scores) const
    {
        return calculator.CalculateLessonResult(Played("greet", scores));
    }
    CourseResult Shop(const std::vector<LessonData>& lessons) const
    {
        return calculator.CalculateCourseResult("shop", lessons);
    }

    // Declared before the calculator, which is constructed from it; members are initialised in
    // this order.
    TestContent content;
    CourseResultCalculator calculator{content};
};

TEST_F(Results, ALessonIsTheWeightedMeanOfTheScoresThatItAsksFor)
{
    // Without a threshold an objective has no verdict, so Passed is expected to be empty rather
    // than false.
    content.lessonObjectives[0].Threshold.reset();
    content.lessonObjectives[1].ThresholdAdvice = 0.50_d;
    // Summarise is left out of the mean. The expected total fits weights of 1 for Address and 3
    // for Contact: (1 × 1.0 + 3 × 0.5) / 4 = 0.625.
    const auto score = Greet({{"Contact", 0.5_d}, {"Summarise", 0}, {"Address", 1.0_d}}).LessonScore.value();
    EXPECT_EQ(score.Score.ToString(), "0.625");

    ASSERT_EQ(score.Objectives.value().size(), 2u);
    const auto& objectives = *score.Objectives;
    EXPECT_EQ(objectives[0].Id, "Address");
    EXPECT_EQ(objectives[0].Passed, std::nullopt);
    EXPECT_FALSE(objectives[0].Advice);
    EXPECT_EQ(objectives[1].Passed, true);
    // A score equal to ThresholdAdvice still earns advice, even though the objective is passed.
    EXPECT_TRUE(objectives[1].Advice);
}

TEST_F(Results, ALessonNeedsItsTotalAndItsShareOfObjectives)
{
    const ScoreMap twoOfThree{{"Address", 1}, {"Contact", 1}, {"Approach", 0}};
    // The limit on the total is inclusive: 0.60 passes, and the value just below it, which a
    // double would round to 0.6, fails even with a share of 0. Two objectives out of three give
    // 0.666..., which meets 0.66 but not 0.67. ExamPassRequired turns that failure into kMustRetry
    // and leaves a pass or an unjudged lesson alone.
    const struct
    {
        ScoreMap scores;
        Decimal share;
        bool passRequired;
        Status expected;
    } cases[] = {{{{"Contact", 0.60_d}}, 1, false, kPassed},
                 {{{"Contact", 0.5999999999999999999999999999_d}}, 0, false, kFailed},
                 {twoOfThree, 0.66_d, true, kPassed},
                 {twoOfThree, 0.67_d, false, kFailed},
                 {twoOfThree, 0.67_d, true, kMustRetry},
                 {{}, 0, true, kUnjudged},
                 {{{"Summarise", 1}}, 0, true, kUnjudged}};
    for (const auto& c : cases)
    {
        content.params["shop"]["greet"].ObjectivesThreshold = c.share;
        content.params["shop"]["greet"].ExamPassRequired = c.passRequired;
        // The pointer difference prints the index of the failing row.
        EXPECT_EQ(Greet(c.scores).Status, c.expected) << &c - cases;
    }
    EXPECT_FALSE(calculator.CalculateLessonResult(Played("greet", twoOfThree, kUnplayed)).LessonScore);
}

TEST_F(Results, CoachLinesLoseTheirScoreAndNeedGuestLines)
{
    const FeedbackList lines{{{"who", 0.7_d, "text", FeedbackType::Tip}}};
    const LessonResult both = calculator.CalculateLessonResult("greet", "shop", {}, lines, lines);
    EXPECT_EQ(both.GuestFeedback->at(0).Score, 0.7_d);
    // Coach lines keep their place but their score becomes 0; without guest lines the coach list
    // is present and empty.
    EXPECT_EQ(both.CoachFeedback->at(0).Score, 0);
    EXPECT_TRUE(calculator.CalculateLessonResult("greet", "shop", {}, {}, lines).CoachFeedback.value().empty());
}

TEST_F(Results, BrokenContentAndScoresAreErrors)
{
    // Objective ids are case-sensitive, so the lower-case spelling is unknown.
    EXPECT_THROW(Greet({{"address", 1}}), Base::InvalidArgumentError);
    content.lessonObjectives[0].Weight = 0;
    // Address is the only scored objective, so a weight of 0 makes the divisor of the mean 0.
    EXPECT_THROW(Greet({{"Address", 1}}), Base::DivisionByZeroError);
    // Contact now has two rows for greet; the message carries that count.
    content.lessonObjectives.push_back({"greet", "Contact", 1});
    EXPECT_THAT(MessageOf<Base::InvalidOperationError>([&] {
                    return Greet({{"Contact", 1}});
                }),
                testing::StartsWith("CompositeScoreCalculator.ConvertScore 2\n"));
    EXPECT_EQ(MessageOf<Base::InvalidOperationError>([&] {
                  return Shop({Played("greet", {}), Played("greet", {})});
              }),
              "CourseResultCalculator.CalculateCourseResult\ngreet, greet");
}

TEST_F(Results, ACourseFollowsItsRequiredLessons)
{
    const ScoreMap good{{"Address", 1}};
    const ScoreMap bad{{"Address", 0}};
    const LessonData tour = Played("tour", {});
    constexpr Status kUnderWay{CompletionStatus::Incomplete, SuccessStatus::Unknown};
    // tour, advise and greet must all be present before the course is complete, and "other" adds
    // nothing. Missing tour gives an incomplete pass, missing advise an incomplete course without
    // a verdict. An unscored tour does not hinder a pass, whereas an unscored greet leaves the
    // course unjudged.
    const std::pair<std::vector<LessonData>, Status> cases[] = {
        {{Played("other", good), Played("greet", good, kUnplayed)}, kUnplayed},
        {{tour, Played("greet", bad)}, kUnderWay},
        {{Played("advise", good), Played("greet", good)}, {CompletionStatus::Incomplete, SuccessStatus::Passed}},
        {{tour, Played("advise", good), Played("greet", good)}, kPassed},
        {{tour, Played("advise", good), Played("greet", bad)}, kFailed},
        {{tour, Played("advise", good), Played("greet", bad, kMustRetry)}, kMustRetry},
        {{tour, Played("advise", good), Played("greet", {})}, kUnjudged}};
    for (const auto& c : cases)
        EXPECT_EQ(Shop(c.first).Status, c.second) << &c - cases;

    // Weight 0 takes greet out of the score, which is then advise's 1 alone, but its failure still
    // decides the status.
    content.params["shop"]["greet"].ExamWeight = 0;
    const CourseResult weightless = Shop({tour, Played("advise", good), Played("greet", bad)});
    EXPECT_EQ(weightless.Status, kFailed);
    EXPECT_EQ(weightless.CourseScore.value().Score, 1);
}

TEST_F(Results, ACourseScoreWeighsItsExams)
{
    // With advise at weight 3 the total is (3 × 0.9 + 1 × 0.1) / 4 = 0.7. The 0 from tour is not
    // counted; it would pull Contact's mean down.
    content.params["shop"]["advise"].ExamWeight = 3;
    const auto score = Shop({Played("advise", {{"Address", 0.9_d}, {"Contact", 0.9_d}}),
                             Played("greet", {{"Contact", 0.1_d}}), Played("tour", {{"Contact", 0}})})
                           .CourseScore.value();
    EXPECT_EQ(score.Score, 0.7_d);
    EXPECT_EQ(score.Objectives->at(0).Id, "Contact");
    EXPECT_EQ(score.Objectives->at(0).Score, 0.7_d);
    EXPECT_EQ(score.Objectives->at(0).Passed, false);
    EXPECT_EQ(score.Objectives->at(1).Passed, true);
    EXPECT_FALSE(Shop({Played("tour", {{"Contact", 1}}), Played("greet", {})}).CourseScore);
}

TEST_F(Results, ProgressDividesFirstAndRoundsHalvesToEven)
{
    const struct
    {
        // 1/8 is 12.5 and goes to 12, 3/8 is 37.5 and goes to 38. 23/40 shows the order of steps:
        // 0.575 times 100 falls just under 57.5 in a double and gives 57, while multiplying first
        // would give exactly 57.5 and so 58. More lessons than the menu holds are not capped, and
        // an empty menu gives 0.
        std::size_t complete, total;
        int expected;
    } cases[] = {{0, 3, 0}, {1, 8, 12}, {3, 8, 38}, {2, 3, 67}, {23, 40, 57}, {3, 2, 150}, {1, 0, 0}};
    for (const auto& c : cases)
    {
        content.menu.assign(c.total, {.Course = "shop", .Lesson = "a"});
        // A topic row has no lesson and must not enlarge the total.
        content.menu.push_back({.Course = "shop", .Title = "A topic"});
        const CoursesDataLocal stored{.CourseData = {{"shop", std::vector(c.complete, Played("a", {}))}}};
        EXPECT_EQ(CourseProgressCalculator(&content, stored).GetProgressPercentageForCourse("shop"), c.expected);
    }
}

} // namespace
} // namespace Kiv::Framework
