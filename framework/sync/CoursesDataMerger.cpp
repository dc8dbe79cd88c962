/*
 * Joins the device's progress with the platform's, with one table deciding who wins. `Merge` pairs
 * each of the platform's courses with the local one of the same id. `MergeCourse` then applies the
 * table to the course's own status, and `MergeLessons` applies it again to each lesson that both
 * sides have.
 */
#include "framework/sync/CoursesDataMerger.h"

#include "framework/helpers/EnumerableExtensions.h"
#include "framework/results/CourseProgressCalculator.h"

#include <algorithm>

namespace Kiv::Framework
{
namespace
{

using EnumerableExtensions::SingleOrDefault;

constexpr Status kUnplayed{CompletionStatus::Unknown, SuccessStatus::Unknown};
constexpr Status kStarted{CompletionStatus::Incomplete, SuccessStatus::Unknown};
constexpr Status kMustRetry{CompletionStatus::Incomplete, SuccessStatus::Failed};
constexpr Status kUnjudged{CompletionStatus::Complete, SuccessStatus::Unknown};
constexpr Status kFailed{CompletionStatus::Complete, SuccessStatus::Failed};
constexpr Status kPassed{CompletionStatus::Complete, SuccessStatus::Passed};

/// In every other case the platform wins, even against a better result: what it holds as passed stays as it is.
constexpr StatusCombination kMergeActionTakeLocal[] = {
    {kUnjudged, kUnplayed}, {kPassed, kUnplayed}, {kFailed, kUnplayed},    {kMustRetry, kUnplayed},
    {kPassed, kStarted},    {kFailed, kStarted},  {kMustRetry, kStarted},  {kPassed, kMustRetry},
    {kPassed, kFailed},     {kFailed, kFailed},   {kMustRetry, kMustRetry}};

bool TakesLocal(Status local, Status server)
{
    // The order of the pair matters: passed here and failed there is listed and takes the local
    // side, while the reverse is not and keeps the platform's.
    return std::ranges::count(kMergeActionTakeLocal, StatusCombination{local, server}) > 0;
}

LessonData MergeLesson(const LessonData& server, const LessonData& local)
{
    if (TakesLocal(local.State(), server.State()))
        return local;

    // The pass stands, but the trainee wants to read what was said about the last attempt.
    LessonData merged = server;
    // Each kind of feedback is replaced on its own, and only if the device has some; otherwise the
    // platform's text stays.
    if (server.State().IsPassed() && local.GuestFeedback)
        merged.GuestFeedback = local.GuestFeedback;
    if (server.State().IsPassed() && local.CoachFeedback)
        merged.CoachFeedback = local.CoachFeedback;
    return merged;
}

std::vector<LessonData> MergeLessons(std::span<const LessonData> server, std::span<const LessonData> local)
{
    std::vector<LessonData> merged;
    for (const LessonData& lesson : server)
    {
        const LessonData* twin = SingleOrDefault(local, HasId(lesson.Id), "CoursesDataMerger.MergeLessons");
        merged.push_back(twin ? MergeLesson(lesson, *twin) : lesson);
    }
    // Lessons that only the device has are kept behind the others: A, B from the platform and B, C
    // from the device give A, B, C.
    for (const LessonData& lesson : local)
        if (std::ranges::none_of(server, HasId(lesson.Id)))
            merged.push_back(lesson);
    return merged;
}

CourseDataLocal MergeCourse(const CourseDataLocal& server, const CourseDataLocal& local)
{
    // Score and status come from the same side so that they fit together. The lessons are judged
    // one by one, and may come from both.
    const CourseDataLocal& winner = TakesLocal(local.Status, server.Status) ? local : server;
    return {.Id = server.Id,
            .Lessons = MergeLessons(server.LessonsOrEmpty(), local.LessonsOrEmpty()),
            .Score = winner.Score,
            .Status = winner.Status,
            .CourseType = server.CourseType,
            .Title = server.Title,
            .CategoryId = server.CategoryId,
            .Sequence = server.Sequence};
}

} // namespace

CoursesDataLocal CoursesDataMerger::Merge(const CoursesDataLocal& localData, const CoursesDataLocal& serverData) const
{
    // Takes the place of a course that the device does not have. It has no lessons, so the
    // platform's come through as they are.
    const CourseDataLocal unplayed;
    CoursesDataLocal merged;
    for (const CourseDataLocal& server : serverData.CourseData)
    {
        const auto* local = SingleOrDefault(localData.CourseData, HasId(server.Id), "CoursesDataMerger.Merge");
        merged.CourseData.push_back(MergeCourse(server, local ? *local : unplayed));
    }
    // Comes last because `MergeCourse` leaves the progress unset, and all merged courses are in
    // place by now.
    UpdateProgress(merged, _courseConfig);
    return merged;
}

} // namespace Kiv::Framework
