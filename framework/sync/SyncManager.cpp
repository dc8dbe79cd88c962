/*
 * Syncs a user's progress in one round trip: it reads the platform's record, merges the device's
 * into it and writes the result back. `Sync` is a coroutine around two client calls. Between them,
 * `Merge` converts, cleans and checks the reply before joining it with the local data, and
 * `ToMessage` builds the form to send. Nothing is stored here: the merged progress goes to the
 * callback, and only once the platform has accepted it.
 */
#include "framework/sync/SyncManager.h"

#include "base/Errors.h"
#include "framework/LogService.h"
#include "framework/sync/DataCleaner.h"

#include <set>

namespace Kiv::Framework
{
namespace
{

LessonData FromMessage(LessonDataMessage message, const std::string& course)
{
    // Descriptions are not kept on the device; `ToMessage` makes them again from the ids.
    if (message.Objectives)
        for (ObjectiveData& objective : *message.Objectives)
            objective.Description.reset();
    // A missing status becomes unknown. `Completed` is carried along, because `DataCleaner`
    // derives a status from it.
    return {.Id = std::move(message.Id),
            .Course = course,
            .Status = message.Status.value_or(Status()),
            .Objectives = std::move(message.Objectives),
            .GuestFeedback = std::move(message.GuestFeedback),
            .CoachFeedback = std::move(message.CoachFeedback),
            .Completed = message.Completed};
}

CoursesDataLocal FromMessage(CoursesDataMessage message)
{
    // A missing list is an error, while an empty one is a valid reply without courses.
    if (!message.CourseData)
        throw Base::InvalidArgumentError("The reply has no list of courses.");

    CoursesDataLocal courses{.UserInfo = std::move(message.UserInfo)};
    for (CourseDataMessage& course : *message.CourseData)
    {
        std::vector<LessonData> lessons;
        if (course.Lessons)
            for (LessonDataMessage& lesson : *course.Lessons)
                lessons.push_back(FromMessage(std::move(lesson), course.Id));
        // Only the id and the lessons are taken over; the status, score and progress in the reply
        // are not read.
        courses.CourseData.push_back({.Id = course.Id, .Lessons = std::move(lessons)});
    }
    return courses;
}

void RequireDifferentIds(const auto& records, const char* failure)
{
    // The views point into `records`, which outlives the set, so no id is copied.
    std::set<std::string_view> ids;
    for (const auto& record : records)
        if (!ids.insert(record.Id).second)
            throw Base::InvalidArgumentError(failure);
}

} // namespace

SyncManager::SyncManager(IRuqHubClient& client, CoursesDataMerger coursesDataMerger,
                         const ICourseResultCalculator& calculator, std::shared_ptr<const DataCleaner> cleaner,
                         ObjectiveMapper objectiveIdToStringMapper)
    : _client(client), _coursesDataMerger(coursesDataMerger), _calculator(calculator), _cleaner(std::move(cleaner)),
      _objectiveIdToStringMapper(std::move(objectiveIdToStringMapper))
{
}

// The arguments are taken by value because the coroutine goes on after its caller has returned.
// The manager and its client must live until it ends.
Base::Routine SyncManager::Sync(User user, LocalData data, Callback callback) const
{
    // Starts as an error, so that a call which ends without an answer counts as failed.
    auto result = NetworkResult::Error;
    std::optional<CoursesDataMessage> reply;
    const Base::Routine read = _client.Get(user, [&](NetworkResult network, std::optional<CoursesDataMessage> message) {
        result = network;
        reply = std::move(message);
    });
    co_await read;

    // Read now, because the reply is moved away for the merge while `fail` and the last callback
    // still need its status.
    const AuthenticationType status = reply ? reply->AuthenticationStatus : AuthenticationType::Failed;
    const auto fail = [&](NetworkResult failure) {
        // An error opens the way to an offline login, which must stay shut for an account known to be inactive.
        const bool tellStatus = failure == NetworkResult::Error && status == AuthenticationType::NotActive;
        callback(failure, std::nullopt, tellStatus ? status : AuthenticationType::Failed);
    };
    if (result != NetworkResult::Ok)
        co_return fail(result);

    CoursesDataLocal merged;
    CoursesDataMessage outgoing;
    // Nothing has been sent at this point, so a failure here leaves the platform's record as it
    // was.
    try
    {
        // Asks for the local data only after the wait, so lessons finished during the read are
        // included. The pointer is used up before the next wait.
        merged = Merge(data(), std::move(reply).value_or(CoursesDataMessage()));
        outgoing = ToMessage(merged);
    }
    catch (const Base::Error& error)
    {
        LogService::Instance()->LogWarning(std::string("[SyncManager] The progress cannot be merged: ") + error.what());
        co_return fail(NetworkResult::Error);
    }

    // Still holds the success of the read. Without the reset, a write that never answers would
    // pass for accepted.
    result = NetworkResult::Error;
    const Base::Routine write =
        _client.Set(user, std::move(outgoing), [&](NetworkResult network) { result = network; });
    co_await write;
    if (result != NetworkResult::Ok)
        co_return fail(result);
    // Lessons finished during the write are not in `merged`.
    callback(result, std::move(merged), status);
}

CoursesDataLocal SyncManager::Merge(const CoursesDataLocal* local, CoursesDataMessage reply) const
{
    CoursesDataLocal server = FromMessage(std::move(reply));
    // Comes before the checks for duplicates, so a course listed twice that the content does not
    // know is dropped and cannot fail the sync. Without a cleaner, the reply goes on as it is.
    if (_cleaner)
        _cleaner->Clean(server);

    // What is stored must never make a later lookup or menu fail.
    RequireDifferentIds(server.CourseData, "The reply lists a course twice.");
    for (const CourseDataLocal& course : server.CourseData)
        RequireDifferentIds(course.LessonsOrEmpty(), "The reply lists a lesson twice.");

    // Serves a user without progress on the device; the merge then yields the platform's record.
    const CoursesDataLocal nothing;
    CoursesDataLocal merged = _coursesDataMerger.Merge(local ? *local : nothing, server);
    // The merger leaves the user info empty, so the platform's is put back here.
    merged.UserInfo = std::move(server.UserInfo);
    for (const CourseDataLocal& course : merged.CourseData)
        for (const LessonData& lesson : course.LessonsOrEmpty())
            static_cast<void>(_calculator.CalculateLessonResult(lesson)); // Raises for scores that cannot be judged.
    return merged;
}

CoursesDataMessage SyncManager::ToMessage(const CoursesDataLocal& courses) const
{
    std::vector<CourseDataMessage> messages;
    for (const CourseDataLocal& course : courses.CourseData)
        messages.push_back(ToMessage(course));
    return {.CourseData = std::move(messages)};
}

CourseDataMessage SyncManager::ToMessage(const CourseDataLocal& course) const
{
    // Status and score are worked out from the merged lessons and not copied from the course; only
    // the progress is copied.
    const CourseResult result = _calculator.CalculateCourseResult(course.Id, course.LessonsOrEmpty());
    CourseDataMessage message{.Id = course.Id, .Progress = course.Progress, .Status = result.Status};
    message.Lessons.emplace();
    for (const LessonData& lesson : course.LessonsOrEmpty())
        message.Lessons->push_back(ToMessage(lesson));

    // Without a course score, the list still goes out, but empty, and `Score` keeps its default.
    message.Objectives.emplace();
    if (result.CourseScore)
        message.Score = result.CourseScore->Score;
    if (result.CourseScore && result.CourseScore->Objectives)
        for (const ObjectiveResult& objective : *result.CourseScore->Objectives)
            message.Objectives->push_back({objective.Id, _objectiveIdToStringMapper(objective.Id), objective.Score});
    return message;
}

LessonDataMessage SyncManager::ToMessage(const LessonData& lesson) const
{
    // Filled by position, so the values must follow the order of the fields in
    // `LessonDataMessage`.
    LessonDataMessage message{lesson.Id, lesson.Status, lesson.Objectives, lesson.GuestFeedback, lesson.CoachFeedback};
    if (message.Objectives)
        for (ObjectiveDataMessage& objective : *message.Objectives)
            objective.Description = _objectiveIdToStringMapper(objective.Id);
    // Coach lines carry no guest's total, so they go out with 0 whatever was stored.
    if (message.CoachFeedback)
        for (FeedbackDataMessage& line : *message.CoachFeedback)
            line.Score = 0;
    return message;
}

} // namespace Kiv::Framework
