#include "framework/Backend.h"

#include "framework/VersionChecker.h"
#include "framework/catalogue/LessonRepository.h"
#include "framework/helpers/EnumerableExtensions.h"
#include "framework/helpers/KeepAlive.h"
#include "framework/platform/IPlatform.h"
#include "framework/session/BackendSession.h"
#include "framework/sync/DataCleaner.h"

namespace Kiv::Framework
{
namespace
{

bool Admits(LoginResult result)
{
    return result == LoginResult::Ok || result == LoginResult::OkForceChangePassword;
}

std::optional<bool> IsUpdateRequired(const std::string& current, const VersionInfo& info)
{
    try
    {
        const VersionChecker versions(current, info.Latest.value_or(""), info.SuggestFrom.value_or(""));
        if (versions.CurrentLowerThanSuggest())
            return true;
        return versions.CurrentBetweenSuggestAndLatest() ? std::optional(false) : std::nullopt;
    }
    catch (const Base::Error&)
    {
        // A version that cannot be compared must not keep anyone from training.
        return std::nullopt;
    }
}

} // namespace

Backend::Backend(std::shared_ptr<ITrainerBackend> trainerBackend, IPlatform& platform, bool isDevelopment,
                 const std::vector<std::string>& developmentCases)
    : _platform(platform), _trainerBackend(std::move(trainerBackend)),
      _lessonRepository(std::make_shared<LessonRepository>(_trainerBackend->CourseConfig(),
                                                           _trainerBackend->CaseDefinitionRepository(), isDevelopment,
                                                           developmentCases)),
      _cleaner(std::make_shared<DataCleaner>(
          DataCleanerConfigExtractor(*_lessonRepository, _trainerBackend->ScoreConfig()).Config)),
      _storage(platform, _cleaner.get())
{
    LogService::Init(platform.Logger());
}

Base::Routine Backend::Login(LoginCallback callback)
{
    return KeepAlive(shared_from_this(), RunAutomaticLogin(std::move(callback)));
}

Base::Routine Backend::Login(std::string username, std::string password, bool savePassword, LoginCallback callback)
{
    User user(std::move(username), std::move(password));
    return KeepAlive(shared_from_this(), RunLogin(std::move(user), savePassword, std::move(callback)));
}

Base::Routine Backend::RunAutomaticLogin(LoginCallback callback)
{
    const OptionalText name = _storage.ActiveUser();
    const OptionalText password = name ? _storage.GetPassword(*name) : std::nullopt;
    if (!password)
        co_return;
    const Base::Routine login = RunLogin(User(name, password), true, std::move(callback));
    co_await login;
}

Base::Routine Backend::RunLogin(User user, bool savePassword, LoginCallback callback)
{
    if (_session)
        throw Base::UsageError("Already logged in");

    const auto session = std::make_shared<BackendSession>(_trainerBackend, _storage, user, _lessonRepository,
                                                          _platform.RandomProvider(), _cleaner);
    auto result = LoginResult::Error;
    const Base::Routine sync = session->Sync(
        [&](NetworkResult network, AuthenticationType status) { result = SettleLogin(user, network, status); });
    co_await sync;

    if (Admits(result))
    {
        _storage.SetActiveUser(savePassword ? OptionalText(user.Name) : std::nullopt);
        _storage.Save();
        _session = SessionInfo{session, false};
    }
    if (callback)
        callback(result);
}

LoginResult Backend::SettleLogin(const User& user, NetworkResult network, AuthenticationType status)
{
    const bool isStoredPassword = _storage.GetPassword(user.Name) == user.Password;
    if (network == NetworkResult::Error && status != AuthenticationType::NotActive)
        return isStoredPassword ? LoginResult::Ok : LoginResult::AccessDeniedOffline;

    const LoginResult result = GetLoginResult(status);
    if (Admits(result))
        _storage.SetPassword(user.Name, user.Password);
    else if (network == NetworkResult::AccessDenied && isStoredPassword)
    {
        _storage.SetPassword(user.Name, std::nullopt);
        _storage.Save();
    }
    return result;
}

LoginResult Backend::GetLoginResult(AuthenticationType status)
{
    if (status >= AuthenticationType::Succeeded)
        return LoginResult::Ok;
    if (status == AuthenticationType::ForceChangePassword)
        return LoginResult::OkForceChangePassword;
    return status == AuthenticationType::NotActive ? LoginResult::AccessDeniedNotActive : LoginResult::AccessDenied;
}

void Backend::Logout()
{
    _session.reset();
    _storage.SetActiveUser(std::nullopt);
    _storage.Save();
}

Base::Routine Backend::GetUpdateInfo(UpdateCallback updateCallback)
{
    return KeepAlive(shared_from_this(), RunUpdateCheck(std::move(updateCallback)));
}

Base::Routine Backend::RunUpdateCheck(UpdateCallback updateCallback)
{
    if (!updateCallback)
        throw Base::UsageError("An update check needs a callback.");

    const Base::Routine check =
        _trainerBackend->Client().GetVersion([&](bool success, std::optional<VersionInfo> info) {
            const auto logger = _platform.Logger();
            if (!success)
                logger->LogWarning("Version check failed.");
            else if (!info)
                logger->LogInfo("Version check ignored.");
            else
                logger->LogInfo("Version check: info " + _platform.SerializeObject(*info));
            updateCallback(success && info ? IsUpdateRequired(_platform.AppVersion(), *info) : std::nullopt);
        });
    co_await check;
}

Base::Routine Backend::SendLogData(LoggingDto logData)
{
    return _trainerBackend->Client().SendLogData(std::move(logData));
}

std::optional<std::string> Backend::GetLabel(FwLabel label) const
{
    const auto matches = [label](const IFwLabelsRow& row) { return row.FwLabel == label; };
    const IFwLabelsRow* row = EnumerableExtensions::SingleOrDefault(_trainerBackend->FrameworkConfig().FwLabels(),
                                                                    matches, "RuqBackend.GetLabel");
    return row ? std::optional<std::string>(row->Caption) : std::nullopt;
}

} // namespace Kiv::Framework
