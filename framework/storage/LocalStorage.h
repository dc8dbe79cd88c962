#pragma once

#include "framework/storage/DeviceRecord.h"

namespace Kiv::Framework
{

class DataCleaner;
class IPlatformDataManager;

/// The device's record. Changes stay in memory until `Save`.
class ILocalStorage
{
public:
    virtual ~ILocalStorage() = default;

    [[nodiscard]] virtual OptionalText ActiveUser() const = 0;
    virtual void SetActiveUser(OptionalText user) = 0;
    [[nodiscard]] virtual OptionalText ActiveModus() const = 0;
    virtual void SetActiveModus(OptionalText modus) = 0;
    [[nodiscard]] virtual OptionalText LastStartedVersionNumber() const = 0;
    virtual void SetLastStartedVersionNumber(OptionalText version) = 0;
    [[nodiscard]] virtual int QualityLevel() const = 0;
    virtual void SetQualityLevel(int level) = 0;
    [[nodiscard]] virtual bool IsQualitySet() const = 0;
    virtual void SetIsQualitySet(bool isSet) = 0;

    [[nodiscard]] virtual bool GetModified(const std::string& user) const = 0;
    [[nodiscard]] virtual OptionalText GetPassword(const std::string& user) const = 0;
    /// The stored progress itself, or none. Do not keep it across a wait.
    [[nodiscard]] virtual CoursesDataLocal* GetData(const std::string& user) = 0;
    virtual void SetData(const std::string& user, std::optional<CoursesDataLocal> data) = 0;
    virtual void ResetModified(const std::string& user) = 0;
    virtual void SetModified(const std::string& user, bool modified) = 0;
    virtual void SetPassword(const std::string& user, OptionalText password) = 0;
    /// A failure is logged as a warning, and leaves the stored record as it was.
    virtual void Save() = 0;
    /// Replaces the lesson's record and marks the user as modified. The user must have the course.
    virtual void FinishLesson(const std::string& user, const std::string& course, const std::string& lessonId,
                              Status status, ObjectiveList objectives, FeedbackList guestFeedback,
                              FeedbackList coachFeedback) = 0;
};

/// A handle on the run's `DeviceRecord`: cheap to copy, and all copies see the same.
class LocalStorage : public ILocalStorage
{
public:
    /// The run's first store reads the stored record. The platform must outlive the store; the cleaner need not.
    explicit LocalStorage(IPlatformDataManager& platform, const DataCleaner* cleaner = nullptr);

    [[nodiscard]] OptionalText ActiveUser() const override { return _data.ActiveUser; }
    void SetActiveUser(OptionalText user) override { _data.ActiveUser = std::move(user); }
    [[nodiscard]] OptionalText ActiveModus() const override { return _data.ActiveModus; }
    void SetActiveModus(OptionalText modus) override { _data.ActiveModus = std::move(modus); }
    [[nodiscard]] OptionalText LastStartedVersionNumber() const override { return _data.LastStartedVersionNumber; }
    void SetLastStartedVersionNumber(OptionalText version) override;
    [[nodiscard]] int QualityLevel() const override { return _data.QualityLevel; }
    void SetQualityLevel(int level) override { _data.QualityLevel = level; }
    [[nodiscard]] bool IsQualitySet() const override { return _data.IsQualitySet; }
    void SetIsQualitySet(bool isSet) override { _data.IsQualitySet = isSet; }

    [[nodiscard]] bool GetModified(const std::string& user) const override;
    [[nodiscard]] OptionalText GetPassword(const std::string& user) const override;
    [[nodiscard]] CoursesDataLocal* GetData(const std::string& user) override;
    void SetData(const std::string& user, std::optional<CoursesDataLocal> data) override;
    void ResetModified(const std::string& user) override { SetModified(user, false); }
    void SetModified(const std::string& user, bool modified) override;
    void SetPassword(const std::string& user, OptionalText password) override;
    void Save() override;
    void FinishLesson(const std::string& user, const std::string& course, const std::string& lessonId, Status status,
                      ObjectiveList objectives, FeedbackList guestFeedback, FeedbackList coachFeedback) override;

    UserData& GetOrCreateUserData(const std::string& user);
    /// The lesson ends up last in its course.
    static void AddOrReplaceLesson(CourseDataLocal& courseData, LessonData lessonData);
    /// The course's stored lessons themselves.
    [[nodiscard]] std::span<const LessonData> GetStates(const std::string& user, const std::string& course) const;
    /// A fresh record for a lesson that was never played.
    [[nodiscard]] LessonData GetLessonData(const std::string& user, const std::string& course,
                                           const std::string& lessonId) const;

    /// Claims the right to sync the user, until the answer is dropped. None while another sync holds it.
    [[nodiscard]] std::shared_ptr<RunningSync> TryBeginSync(const std::string& user);
    /// Stores and saves what the platform accepted, with the results that came too late for it on top.
    void CompleteSync(const std::string& user, const RunningSync& sync, CoursesDataLocal merged);

    /// The platform has accepted a new password: saves it, if the device knows the user, and tells the listeners.
    void ChangePassword(const User& user);
    Base::Subscription OnPasswordChanged(std::function<void(const User&)> listener);

private:
    static Data& ReadOnce(IPlatformDataManager& platform);

    IPlatformDataManager& _platform;
    DeviceRecord& _record;
    Data& _data;
};

} // namespace Kiv::Framework
