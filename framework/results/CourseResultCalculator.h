/*
 * Gives the results of single lessons and of whole courses, behind an interface that callers can
 * depend on. The course calculation asks for the lesson result of each required exam, so a lesson
 * is judged by the same rules in both. The implementation holds nothing but a reference to the
 * configuration, and its methods are const.
 */
#pragma once

#include "framework/results/Results.h"
#include "framework/results/ScoreConfig.h"
#include "framework/storage/Data.h"

#include <span>

namespace Kiv::Framework
{

class ICourseResultCalculator
{
public:
    virtual ~ICourseResultCalculator() = default;

    /// Completion comes from the required lessons; success and score from those of them that are exams.
    [[nodiscard]] virtual CourseResult CalculateCourseResult(std::string_view course,
                                                             std::span<const LessonData> lessons) const = 0;
    // A record whose completion is Unknown gives an empty result, whatever scores it holds.
    [[nodiscard]] virtual LessonResult CalculateLessonResult(const LessonData& lesson) const = 0;
    [[nodiscard]] virtual LessonResult CalculateLessonResult(std::string_view lesson, std::string_view course,
                                                             const ObjectiveList& scores,
                                                             const FeedbackList& guestFeedback,
                                                             const FeedbackList& coachFeedback) const = 0;
};

/// Results are never stored: they are computed afresh from the configuration and the raw objective scores.
class CourseResultCalculator : public ICourseResultCalculator
{
public:
    explicit CourseResultCalculator(const IScoreConfig& scoreConfig) : _scoreConfig(scoreConfig) {}

    [[nodiscard]] CourseResult CalculateCourseResult(std::string_view course,
                                                     std::span<const LessonData> lessons) const override;
    [[nodiscard]] LessonResult CalculateLessonResult(const LessonData& lesson) const override;
    // Takes the lesson as played, so its completion is never Unknown. For a configured lesson, a
    // score with an unknown or repeated objective raises `InvalidArgumentError`.
    [[nodiscard]] LessonResult CalculateLessonResult(std::string_view lesson, std::string_view course,
                                                     const ObjectiveList& scores, const FeedbackList& guestFeedback,
                                                     const FeedbackList& coachFeedback) const override;

private:
    // Not owned, so the configuration must outlive the calculator.
    const IScoreConfig& _scoreConfig;
};

} // namespace Kiv::Framework
