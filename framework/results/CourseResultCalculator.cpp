/*
 * Derives lesson and course results from stored records and the score configuration. A lesson's
 * scores are checked, judged by `CompositeScoreCalculator` and put in display order, and its
 * status follows from the total and the share of objectives passed. For a course, completion is
 * settled first, over the required lessons. Unless that is unknown, the result of each required
 * exam goes into an `ExamTally`, which yields the success and the weighted scores.
 */
#include "framework/results/CourseResultCalculator.h"

#include "base/Errors.h"
#include "framework/helpers/EnumerableExtensions.h"
#include "framework/helpers/ListExtensions.h"
#include "framework/results/CompositeScoreCalculator.h"

namespace Kiv::Framework
{
namespace
{

using Base::Decimal;
using CourseParams = Base::OrderedMap<std::string, ScoreConfigParams>;

/// A weighted mean in the making.
class AggregatedScore
{
public:
    void Add(Decimal score, Decimal weight)
    {
        _total += score * weight;
        _weight += weight;
    }

    [[nodiscard]] std::optional<Decimal> Score() const
    {
        // Without any weight there is no mean, and the division by zero is avoided. A score of 60
        // at weight 1 and one of 90 at weight 2 give 240 / 3 = 80.
        return _weight.IsZero() ? std::nullopt : std::optional(_total / _weight);
    }

private:
    Decimal _total;
    Decimal _weight;
};

/// One objective over a course's exams. To fail it once is to fail it for the course.
struct AggregatedObjectiveScore
{
    // `Passed` stays absent until an exam brings a verdict, and from then on one false sticks:
    // true, false, true ends as false. An exam without a verdict changes nothing.
    void Add(const ObjectiveResult& result, Decimal weight)
    {
        aggregated.Add(result.Score, weight);
        Advice = Advice || result.Advice;
        if (result.Passed)
            Passed = Passed.value_or(true) && *result.Passed;
    }

    AggregatedScore aggregated;
    bool Advice = false;
    std::optional<bool> Passed;
};

/// Sums up the exams of one course.
class ExamTally
{
public:
    void Add(const LessonResult& result, Decimal weight)
    {
        // The status is taken in before the early return below, so an exam without scores still
        // counts towards the course's success.
        _allPassed = _allPassed && result.Status.IsPassed();
        _anyUnknown = _anyUnknown || result.Status.SuccessStatus == SuccessStatus::Unknown;
        // An exam in which nothing was scored is left out, rather than counted as zero.
        if (!result.LessonScore || !result.LessonScore->Objectives)
            return;
        _course.Add(result.LessonScore->Score, weight);
        for (const ObjectiveResult& objective : *result.LessonScore->Objectives)
            _objectives[objective.Id].Add(objective, weight);
    }

    [[nodiscard]] SuccessStatus Success() const
    {
        // One failed and one unknown exam give Unknown: failure is final only when no exam is
        // still open. Without any exams `_allPassed` keeps its initial value, and the answer is
        // Passed.
        if (_allPassed)
            return SuccessStatus::Passed;
        return _anyUnknown ? SuccessStatus::Unknown : SuccessStatus::Failed;
    }

    [[nodiscard]] std::optional<CourseLessonScore> Score() const
    {
        const auto total = _course.Score();
        if (!total)
            return std::nullopt;
        std::vector<ObjectiveResult> results;
        // An objective can lack a mean although the course has one, when its only exams have
        // weight 0. It is then left out.
        for (const auto& [id, objective] : _objectives)
            if (const auto score = objective.aggregated.Score())
                results.push_back({id, *score, objective.Passed, objective.Advice});
        return CourseLessonScore{*total, std::move(results)};
    }

private:
    bool _allPassed = true;
    bool _anyUnknown = false;
    AggregatedScore _course;
    Base::OrderedMap<std::string, AggregatedObjectiveScore> _objectives;
};

CompletionStatus CourseCompletion(const CourseParams& course, std::span<const LessonData> lessons)
{
    std::ptrdiff_t started = 0;
    bool allComplete = true;
    for (const LessonData& lesson : lessons)
    {
        if (const auto* params = course.Find(lesson.Id); !params || !params->Required)
            continue;
        started += lesson.State().CompletionStatus != CompletionStatus::Unknown ? 1 : 0;
        allComplete = allComplete && lesson.State().IsComplete();
    }
    // Records of lessons that are not required were skipped above, so a course in which only those
    // were played is still Unknown.
    if (started == 0)
        return CompletionStatus::Unknown;
    // The count comes from the configuration, because a lesson without a record never reaches the
    // loop above. With three required lessons, of which two are stored and complete, `started` is
    // 2 and the course is Incomplete.
    const auto required = std::ranges::count_if(course, [](const auto& lesson) { return lesson.second.Required; });
    return started == required && allComplete ? CompletionStatus::Complete : CompletionStatus::Incomplete;
}

// An absent list gives no lines, just as an empty one does, and absent texts become empty strings.
std::vector<FeedbackLine> ToLines(const FeedbackList& stored)
{
    std::vector<FeedbackLine> lines;
    if (stored)
        for (const FeedbackLineData& line : *stored)
            lines.push_back({line.Id.value_or(""), line.Score, line.Feedback.value_or(""), line.Type});
    return lines;
}

ScoreMap ToScoreMap(const std::vector<ObjectiveData>& scores, const IObjectiveConfig& config)
{
    ScoreMap map;
    for (const ObjectiveData& score : scores)
    {
        const auto& known = config.ObjectiveConfig();
        // A name that the configuration lacks is an error. One that it knows but the lesson does
        // not ask for gets through here, and `CompositeScoreCalculator` skips it.
        if (std::ranges::find(known, score.Id, &ObjectiveConfig::Objective) == known.end())
            throw Base::InvalidArgumentError("A score names no objective: " + score.Id);
        // Without this check the assignment below would let the later score replace the earlier
        // one unnoticed.
        if (map.contains(score.Id))
            throw Base::InvalidArgumentError("An objective has two scores: " + score.Id);
        map[score.Id] = score.Score;
    }
    return map;
}

// The verdicts come in the order of the scores. Each must point to its objective's configuration,
// so the total, which has none, cannot be among them.
std::vector<ObjectiveResult> InDisplayOrder(std::vector<FlatCompositeObjectiveScore> verdicts)
{
    ListExtensions::InsertionSort(
        verdicts, [](const auto& a, const auto& b) { return a.Objective->Sequence <=> b.Objective->Sequence; });
    std::vector<ObjectiveResult> results;
    for (const FlatCompositeObjectiveScore& verdict : verdicts)
        results.push_back({verdict.Objective->Objective, verdict.Score, verdict.PassedThreshold, verdict.Advice});
    return results;
}

// The list must not be empty, as its size is the divisor. Objectives without a verdict count in
// the divisor but not as passed: two passed, one failed and one without a threshold give 2 / 4 =
// 0.5.
Decimal PassedShare(const std::vector<ObjectiveResult>& objectives)
{
    const auto passed = std::ranges::count_if(objectives, [](const auto& result) { return result.Passed == true; });
    return Decimal(passed) / Decimal(std::ssize(objectives));
}

} // namespace

CourseResult CourseResultCalculator::CalculateCourseResult(std::string_view course,
                                                           std::span<const LessonData> lessons) const
{
    const CourseParams* courseParams = _scoreConfig.LessonScoreConfigs().Find(course);
    // A course that is not configured counts as Unknown, so the return below also keeps a null
    // `courseParams` from being dereferenced.
    const auto completion = courseParams ? CourseCompletion(*courseParams, lessons) : CompletionStatus::Unknown;
    if (completion == CompletionStatus::Unknown)
        return {};

    ExamTally exams;
    for (const auto& [id, params] : *courseParams)
    {
        if (!params.Required || !params.Exam)
            continue;
        const LessonData* record =
            EnumerableExtensions::SingleOrDefault(lessons, HasId(id), "CourseResultCalculator.CalculateCourseResult");
        // A required exam without a record is tallied as an empty result instead of being skipped.
        // Having no score, it leaves the mean alone.
        exams.Add(record ? CalculateLessonResult(*record) : LessonResult(), params.ExamWeight.value_or(1));
    }
    return {{completion, exams.Success()}, exams.Score()};
}

LessonResult CourseResultCalculator::CalculateLessonResult(const LessonData& lesson) const
{
    if (lesson.State().CompletionStatus == CompletionStatus::Unknown)
        return {};
    return CalculateLessonResult(lesson.Id, lesson.Course.value_or(""), lesson.Objectives, lesson.GuestFeedback,
                                 lesson.CoachFeedback);
}

LessonResult CourseResultCalculator::CalculateLessonResult(std::string_view lesson, std::string_view course,
                                                           const ObjectiveList& scores,
                                                           const FeedbackList& guestFeedback,
                                                           const FeedbackList& coachFeedback) const
{
    // The score starts without `Objectives`, which is how `ExamTally` recognises that nothing was
    // scored. Coach feedback is passed on only if there is a guest feedback list, even an empty
    // one.
    LessonResult result{.Status = {CompletionStatus::Complete, SuccessStatus::Unknown},
                        .LessonScore = CourseLessonScore(),
                        .GuestFeedback = ToLines(guestFeedback),
                        .CoachFeedback = guestFeedback ? ToLines(coachFeedback) : std::vector<FeedbackLine>()};
    // Whatever score was stored with a coach's line, the result shows 0.
    for (FeedbackLine& line : *result.CoachFeedback)
        line.Score = 0;

    const CourseParams* courseParams = _scoreConfig.LessonScoreConfigs().Find(course);
    const ScoreConfigParams* params = courseParams ? courseParams->Find(lesson) : nullptr;
    if (!params || !scores)
        return result;
    CompositeScoreCalculator verdicts(lesson, _scoreConfig, ToScoreMap(*scores, _scoreConfig), params->ExamThreshold);
    if (!verdicts.TotalScore)
        return result;

    // A total implies at least one verdict, so `ObjectiveScores` is present here and `PassedShare`
    // gets a list that is not empty.
    auto objectives = InDisplayOrder(std::move(*verdicts.ObjectiveScores));
    // Both tests must hold. If three of four objectives passed, the share of 0.75 meets a
    // threshold of 0.75, but a total that is too low still fails the lesson. `ExamPassRequired`
    // then only decides whether the failed lesson is complete.
    if (verdicts.TotalScore->PassedThreshold == true && PassedShare(objectives) >= params->ObjectivesThreshold)
        result.Status = {CompletionStatus::Complete, SuccessStatus::Passed};
    else if (params->ExamPassRequired)
        result.Status = {CompletionStatus::Incomplete, SuccessStatus::Failed};
    else
        result.Status = {CompletionStatus::Complete, SuccessStatus::Failed};
    result.LessonScore = {verdicts.TotalScore->Score, std::move(objectives)};
    return result;
}

} // namespace Kiv::Framework
