/*
 * Reads, changes and saves the device's record of users, their passwords and their progress.
 * Stores work on the copy in the platform's `DeviceRecord`, which the first store fills from the
 * stored bytes. The setters and `FinishLesson` change it in memory, and `Save` must follow for the
 * change to be stored; `CompleteSync` and `ChangePassword` save by themselves. A sync runs from
 * `TryBeginSync` until its `RunningSync` is released, and lessons finished meanwhile are noted
 * there, so that `CompleteSync` can put them into the merged progress.
 */
#include "framework/storage/LocalStorage.h"

#include "framework/LogService.h"
#include "framework/helpers/EnumerableExtensions.h"
#include "framework/platform/IPlatformDataManager.h"
#include "framework/sync/DataCleaner.h"

#include <algorithm>

namespace Kiv::Framework
{
namespace
{

using EnumerableExtensions::Single;
using EnumerableExtensions::SingleOrDefault;

// The lambda refers to the caller's string, so it must be used while that string lives. An entry
// without a name matches no user.
auto HasName(const std::string& user)
{
    return [&user](const UserData& entry) { return entry.Name == user; };
}

void Warn(const std::string& message)
{
    LogService::Instance()->LogWarning("[LocalStorage] " + message);
}

/// None when something is stored but cannot be read.
std::optional<Data> ReadStored(IPlatformDataManager& platform, const StorageCrypt& crypt)
{
    try
    {
        const std::string bytes = platform.Data();
        if (bytes.empty())
            return Data();
        return platform.DeserializeObject<Data>(crypt.Decrypt(bytes).value_or(""));
    }
    catch (const Base::Error&)
    {
        return std::nullopt;
    }
}

} // namespace

LocalStorage::LocalStorage(IPlatformDataManager& platform, const DataCleaner* cleaner)
    : _platform(platform), _record(platform.Record()), _data(ReadOnce(platform))
{
    if (!cleaner)
        return;
    try
    {
        // Cleaning works on a copy, so an error halfway leaves the shared record untouched.
        Data cleaned = _data;
        cleaner->Clean(cleaned);
        _data = std::move(cleaned);
    }
    catch (const Base::Error& error)
    {
        Warn(std::string("The record could not be cleaned and is kept as it is: ") + error.what());
    }
}

Data& LocalStorage::ReadOnce(IPlatformDataManager& platform)
{
    DeviceRecord& record = platform.Record();
    if (!record._data)
        record._data = ReadStored(platform, record._crypt);
    if (!record._data)
    {
        // The backup comes before the empty record is set up, since the next `Save` replaces the
        // stored bytes.
        platform.BackUpData();
        Warn("The stored record is unreadable. A copy of it is kept, and the app starts with an empty one.");
        record._data.emplace();
    }
    return *record._data;
}

void LocalStorage::Save()
{
    const std::string text = _platform.SerializeObject(_data);
    // Empty text counts as a failure and is not written, so it cannot replace the stored record.
    // Callers get no error, only the log does.
    if (text.empty() || !_platform.SetData(_record._crypt.Encrypt(text)))
        Warn("The record could not be saved. The previous one is still stored.");
}

void LocalStorage::SetLastStartedVersionNumber(OptionalText version)
{
    _data.LastStartedVersionNumber = std::move(version);
}

bool LocalStorage::GetModified(const std::string& user) const
{
    const UserData* entry = SingleOrDefault(_data.Users, HasName(user), "LocalStorage.GetModified");
    return entry && entry->Modified;
}

OptionalText LocalStorage::GetPassword(const std::string& user) const
{
    const UserData* entry = SingleOrDefault(_data.Users, HasName(user), "LocalStorage.GetPassword");
    return entry ? entry->Password : std::nullopt;
}

// The pointer leads into the user list. Adding a user can move the entries, so do not keep it
// across a call that may create one.
CoursesDataLocal* LocalStorage::GetData(const std::string& user)
{
    UserData* entry = SingleOrDefault(_data.Users, HasName(user), "LocalStorage.GetData");
    return entry ? &entry->CoursesData : nullptr;
}

UserData& LocalStorage::GetOrCreateUserData(const std::string& user)
{
    UserData* entry = SingleOrDefault(_data.Users, HasName(user), "LocalStorage.GetOrCreateUserData");
    return entry ? *entry : _data.Users.emplace_back(UserData{.Name = user});
}

void LocalStorage::SetData(const std::string& user, std::optional<CoursesDataLocal> data)
{
    // The entry is created even when no data is given, and progress already there then stays.
    UserData& entry = GetOrCreateUserData(user);
    if (data)
        entry.CoursesData = std::move(*data);
}

void LocalStorage::SetModified(const std::string& user, bool modified)
{
    GetOrCreateUserData(user).Modified = modified;
}

void LocalStorage::SetPassword(const std::string& user, OptionalText password)
{
    GetOrCreateUserData(user).Password = std::move(password);
}

void LocalStorage::FinishLesson(const std::string& user, const std::string& course, const std::string& lessonId,
                                Status status, ObjectiveList objectives, FeedbackList guestFeedback,
                                FeedbackList coachFeedback)
{
    // Unlike the setters, this creates nothing that is missing: the user and the course must
    // already be in the record.
    UserData& entry = Single(_data.Users, HasName(user), "LocalStorage.FinishLesson 1");
    CourseDataLocal& courseData = Single(entry.CoursesData.CourseData, HasId(course), "LocalStorage.FinishLesson 2");
    LessonData lesson{
        lessonId, course, status, std::move(objectives), std::move(guestFeedback), std::move(coachFeedback)};
    // The running sync gets its copy before the lesson is moved into the course. When no sync
    // runs, `lock` gives null and nothing is noted.
    if (const auto sync = _record._syncs[user].lock())
        sync->lateResults.push_back(lesson);
    AddOrReplaceLesson(courseData, std::move(lesson));
    entry.Modified = true;
}

void LocalStorage::AddOrReplaceLesson(CourseDataLocal& courseData, LessonData lessonData)
{
    auto& lessons = courseData.Lessons ? *courseData.Lessons : courseData.Lessons.emplace();
    // Removing first keeps one record per lesson id and puts the new one last: finishing B again
    // in A, B, C gives A, C, B.
    std::erase_if(lessons, HasId(lessonData.Id));
    lessons.push_back(std::move(lessonData));
}

std::span<const LessonData> LocalStorage::GetStates(const std::string& user, const std::string& course) const
{
    const UserData& entry = Single(_data.Users, HasName(user), "LocalStorage.GetStates 1");
    return Single(entry.CoursesData.CourseData, HasId(course), "LocalStorage.GetStates 2").LessonsOrEmpty();
}

LessonData LocalStorage::GetLessonData(const std::string& user, const std::string& course,
                                       const std::string& lessonId) const
{
    const UserData& entry = Single(_data.Users, HasName(user), "LocalStorage.GetLessonData 1");
    const auto& courseData = Single(entry.CoursesData.CourseData, HasId(course), "LocalStorage.GetLessonData 2");
    const auto* lesson = SingleOrDefault(courseData.LessonsOrEmpty(), HasId(lessonId), "LocalStorage.GetLessonData 3");
    // A lesson without a result gets a record with a default status, which is not added to the
    // store.
    return lesson ? *lesson : LessonData{lessonId, course, Status()};
}

std::shared_ptr<RunningSync> LocalStorage::TryBeginSync(const std::string& user)
{
    // The record holds the sync weakly, so releasing the returned pointer ends the sync, even when
    // an exception does it, and no flag has to be reset.
    std::weak_ptr<RunningSync>& running = _record._syncs[user];
    if (!running.expired())
        return nullptr;
    auto sync = std::make_shared<RunningSync>();
    running = sync;
    return sync;
}

void LocalStorage::CompleteSync(const std::string& user, const RunningSync& sync, CoursesDataLocal merged)
{
    // Late results are applied in the order in which they were noted, so of two for the same
    // lesson the later one stays.
    for (const LessonData& lesson : sync.lateResults)
        for (CourseDataLocal& course : merged.CourseData)
            if (course.Id == lesson.Course)
                AddOrReplaceLesson(course, lesson);
    SetData(user, std::move(merged));
    // The platform has not received the late results, so a single one keeps the user marked as
    // modified for the next sync.
    SetModified(user, !sync.lateResults.empty());
    Save();
}

void LocalStorage::ChangePassword(const User& user)
{
    // An unknown user gets no entry here, though `SetPassword` would create one. The listeners are
    // told either way.
    if (GetData(user.Name))
    {
        SetPassword(user.Name, user.Password);
        Save();
    }
    _record._passwordChanged.Raise(user);
}

// Listeners belong to the shared record, so they also hear of changes made through another store.
Base::Subscription LocalStorage::OnPasswordChanged(std::function<void(const User&)> listener)
{
    return _record._passwordChanged.Subscribe(std::move(listener));
}

} // namespace Kiv::Framework
