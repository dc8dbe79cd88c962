#pragma once

#include "framework/storage/Status.h"

#include <optional>
#include <vector>

namespace Kiv::Framework
{

struct ObjectiveResult
{
    std::string Id; ///< The objective's name.
    Base::Decimal Score;
    std::optional<bool> Passed; ///< Absent without a threshold, which never counts as passed.
    bool Advice = false;
};

struct CourseLessonScore
{
    Base::Decimal Score;
    std::optional<std::vector<ObjectiveResult>> Objectives;
};

/// Everything but the status is absent for a lesson that was never played.
struct LessonResult
{
    Framework::Status Status;
    std::optional<CourseLessonScore> LessonScore;
    std::optional<std::vector<FeedbackLine>> GuestFeedback;
    std::optional<std::vector<FeedbackLine>> CoachFeedback;
};

struct CourseResult
{
    Framework::Status Status;
    std::optional<CourseLessonScore> CourseScore; ///< Absent until an exam lesson has a score.
};

} // namespace Kiv::Framework
