#pragma once

#include "base/Routine.h"
#include "framework/FwLabel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Kiv::Framework
{

class AccountClient;
class IBackendSession;
struct LoggingDto;

KESTROW_NAMED_ENUM(LoginResult, Error, AccessDenied, AccessDeniedOffline, AccessDeniedNotActive = 4, Ok,
                   OkForceChangePassword)

/// The logged-in state.
struct SessionInfo
{
    std::shared_ptr<IBackendSession> Wex;
    std::optional<bool> NeedsUpdate;
};

/// The game's one door to the learning platform and the stored progress.
/// Each routine reports once through its callback, and keeps what it needs alive even if the facade is replaced.
class IBackend
{
public:
    using LoginCallback = std::function<void(LoginResult)>;
    /// True: an update is required. False: one is optional. None: no update, or no answer.
    using UpdateCallback = std::function<void(std::optional<bool>)>;

    virtual ~IBackend() = default;

    /// Logs the remembered user in. Without one it ends at once and reports nothing.
    virtual Base::Routine Login(LoginCallback callback) = 0;
    /// `savePassword` decides whether the user is remembered for the automatic login.
    virtual Base::Routine Login(std::string username, std::string password, bool savePassword,
                                LoginCallback callback) = 0;
    virtual Base::Routine GetUpdateInfo(UpdateCallback updateCallback) = 0;
    virtual Base::Routine SendLogData(LoggingDto logData) = 0;
    [[nodiscard]] virtual AccountClient& RegistrationClient() = 0;
    /// None while nobody is logged in.
    [[nodiscard]] virtual const SessionInfo* Session() const = 0;
    virtual void Logout() = 0;
    [[nodiscard]] virtual std::optional<std::string> GetLabel(FwLabel label) const = 0;
};

} // namespace Kiv::Framework
