/*
 * Binds a user's name to the shared store, so that callers need not pass it each time. It holds no
 * progress itself: its calls go to `LocalStorage`, which must outlive it.
 */
#pragma once

#include "framework/storage/LocalStorage.h"

namespace Kiv::Framework
{

/// One user's view of the store.
class UserState
{
public:
    UserState(LocalStorage& localStorage, std::string user) : _localStorage(localStorage), _user(std::move(user)) {}

    [[nodiscard]] const std::string& User() const { return _user; }
    [[nodiscard]] LessonData GetLessonData(const std::string& course, const std::string& id) const
    {
        return _localStorage.GetLessonData(_user, course, id);
    }
    // The span copies nothing, so do not keep it across a change to the stored lessons.
    [[nodiscard]] std::span<const LessonData> GetLessonData(const std::string& course) const
    {
        return _localStorage.GetStates(_user, course);
    }
    /// Records the lesson and saves.
    void FinishLesson(const std::string& course, const std::string& id, Status status, ObjectiveList scores,
                      FeedbackList guestFeedback, FeedbackList coachFeedback)
    {
        _localStorage.FinishLesson(_user, course, id, status, std::move(scores), std::move(guestFeedback),
                                   std::move(coachFeedback));
        // `FinishLesson` of the store changes only the memory; without this the result would be
        // lost at exit.
        _localStorage.Save();
    }
    [[nodiscard]] std::vector<std::string> Courses() const
    {
        return _localStorage.GetOrCreateUserData(_user).Courses();
    }
    // A finished lesson raises this flag, and it stays up until it is reset.
    [[nodiscard]] bool HasPendingChanges() const { return _localStorage.GetModified(_user); }

private:
    LocalStorage& _localStorage;
    std::string _user;
};

} // namespace Kiv::Framework
