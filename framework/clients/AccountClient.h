#pragma once

#include "base/Routine.h"
#include "framework/clients/AccountMessages.h"

#include <functional>

namespace Kiv::Framework
{

class IPlatform;

/// The learning platform's account services.
///
/// `Ok` comes with the reply, whose own success member is for the caller to judge; in a demo mode that reply is empty.
/// `Error` comes with none. The routines need only the platform, so they may outlive the client.
class AccountClient
{
public:
    template <typename Reply>
    using Callback = std::function<void(NetworkResult, std::optional<Reply>)>;

    explicit AccountClient(IPlatform& platform) : _platform(platform) {}

    Base::Routine GetDataForRegistration(std::string username, std::string password,
                                         Callback<DataForRegistrationMessage> callback);
    Base::Routine RegisterStudent(const StudentRequest& student, Callback<RegistrationResponseMessage> callback);
    Base::Routine CheckAndResetPassword(const PasswordLostRequest& passwordLostData,
                                        Callback<PasswordLostResponseMessage> callback);
    Base::Routine GetPasswordRestrictions(const Credentials& credentials,
                                          Callback<PasswordRestrictionsMessage> callback);
    /// When it succeeds, the user's session and the saved record take the new password before the callback runs.
    Base::Routine ChangePassword(const NewPasswordRequest& newPassword, Callback<NewPasswordResponseMessage> callback);
    Base::Routine ReadPrefs(std::string username, Callback<PrefsDto> callback);
    Base::Routine WritePrefs(const PrefsDto& preferences, Callback<WritePrefsResponseDto> callback);

private:
    IPlatform& _platform;
};

} // namespace Kiv::Framework
