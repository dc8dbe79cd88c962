#pragma once

#include "framework/IBackend.h"
#include "framework/ITrainerBackend.h"
#include "framework/storage/LocalStorage.h"

#include <vector>

namespace Kiv::Framework
{

class DataCleaner;
class IPlatform;
class LessonRepository;
enum class AuthenticationType;
enum class NetworkResult;

/// Make it with `std::make_shared`. The platform must outlive it, and its sessions, runners and routines.
class Backend : public IBackend, public std::enable_shared_from_this<Backend>
{
public:
    Backend(std::shared_ptr<ITrainerBackend> trainerBackend, IPlatform& platform, bool isDevelopment,
            const std::vector<std::string>& developmentCases = {});

    Base::Routine Login(LoginCallback callback) override;
    Base::Routine Login(std::string username, std::string password, bool savePassword, LoginCallback callback) override;
    Base::Routine GetUpdateInfo(UpdateCallback updateCallback) override;
    Base::Routine SendLogData(LoggingDto logData) override;
    [[nodiscard]] AccountClient& RegistrationClient() override { return _trainerBackend->RegistrationClient(); }
    [[nodiscard]] const SessionInfo* Session() const override { return _session ? &*_session : nullptr; }
    void Logout() override;
    [[nodiscard]] std::optional<std::string> GetLabel(FwLabel label) const override;

    [[nodiscard]] static LoginResult GetLoginResult(AuthenticationType status);

private:
    Base::Routine RunAutomaticLogin(LoginCallback callback);
    Base::Routine RunLogin(User user, bool savePassword, LoginCallback callback);
    Base::Routine RunUpdateCheck(UpdateCallback updateCallback);
    /// Decides a login from what its sync reported, and updates the stored password to match.
    LoginResult SettleLogin(const User& user, NetworkResult network, AuthenticationType status);

    IPlatform& _platform;
    std::shared_ptr<ITrainerBackend> _trainerBackend;
    std::shared_ptr<const LessonRepository> _lessonRepository;
    std::shared_ptr<const DataCleaner> _cleaner;
    LocalStorage _storage;
    std::optional<SessionInfo> _session;
};

} // namespace Kiv::Framework
