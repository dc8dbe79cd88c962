#pragma once

#include "framework/ITrainerBackend.h"
#include "framework/randoms/PseudoRandomProviderFactory.h"
#include "framework/session/IBackendSession.h"
#include "framework/session/MenuBuilder.h"
#include "framework/sync/SyncManager.h"

namespace Kiv::Framework
{

/// Make it with `std::make_shared`. It keeps what it uses alive, so it can outlive the facade that made it.
class BackendSession : public IBackendSession, public std::enable_shared_from_this<BackendSession>
{
public:
    /// The client, the cases and the score configuration are those of `training`.
    BackendSession(std::shared_ptr<ITrainerBackend> training, const LocalStorage& storage, Framework::User user,
                   std::shared_ptr<const IMenuConfig> menuConfig, std::shared_ptr<IRandomProvider> randomProvider,
                   std::shared_ptr<const DataCleaner> cleaner);

    [[nodiscard]] std::shared_ptr<ILessonRunner> StartLesson(const ILessonInfo* lessonInfo) override;
    [[nodiscard]] std::shared_ptr<const ILessonInfo> CreateLesson(const std::string&) override { return nullptr; }
    [[nodiscard]] std::vector<MenuCourse> BuildMenu() const override { return _menuBuilder.BuildMenu(Courses()); }
    [[nodiscard]] CourseResult BuildCourseResult(const std::string& courseId) const override;
    [[nodiscard]] std::vector<std::string> Courses() const override { return _userState.Courses(); }
    [[nodiscard]] std::vector<std::string> Cases() const override;
    [[nodiscard]] std::string User() const override { return _userPassword.Name; }
    Base::Routine Sync(SyncCallback callback) override;
    [[nodiscard]] bool HasPendingChanges() const override { return _userState.HasPendingChanges(); }
    [[nodiscard]] const std::optional<Framework::UserInfo>& UserInfo() const override { return _userInfo; }

    Base::Routine Sync(std::string username, std::string password, SyncCallback callback);
    [[nodiscard]] Framework::UserState& UserState() { return _userState; }
    [[nodiscard]] const Framework::MenuBuilder& MenuBuilder() const { return _menuBuilder; }
    [[nodiscard]] const Framework::User& UserPassword() const { return _userPassword; }
    [[nodiscard]] std::string GetObjectiveDescription(const std::string& objectiveId) const;
    /// Without a seed, the case gets the next of its pool.
    [[nodiscard]] std::shared_ptr<ICaseRunner> CreateCaseRunner(const ICaseDefinition& definition,
                                                                std::optional<int> seed);

private:
    /// Without credentials it takes the session's own, as they are when its turn has come.
    Base::Routine RunSync(std::optional<Framework::User> credentials, SyncCallback callback);

    std::shared_ptr<ITrainerBackend> _training;
    std::shared_ptr<const IMenuConfig> _menuConfig;
    LocalStorage _storage;
    Framework::User _userPassword;
    Framework::UserState _userState;
    PseudoRandomProviderFactory _pseudoRandomProviderFactory;
    CourseResultCalculator _courseResultCalculator;
    Framework::MenuBuilder _menuBuilder;
    SyncManager _syncManager;
    std::optional<Framework::UserInfo> _userInfo;
    Base::Subscription _onPasswordChanged;
};

} // namespace Kiv::Framework
