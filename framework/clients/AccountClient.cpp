/*
 * Sends account requests to the gateway and reports each outcome through a callback. The public
 * methods only choose a request record and a method name; `ProcessRequest` does the sending,
 * reading and reporting for all of them, and learns the reply type from the callback.
 * `ChangePassword` also puts a step of its own before the caller's callback.
 */
#include "framework/clients/AccountClient.h"

#include "framework/clients/Gateway.h"
#include "framework/storage/LocalStorage.h"

namespace Kiv::Framework
{
namespace
{

// The request, name and callback are taken by value because the coroutine still needs them after
// its caller has returned. The platform is held by reference and must outlive the routine.
template <typename Request, typename Reply>
Base::Routine ProcessRequest(IPlatform& platform, Request requestData, std::string method,
                             AccountClient::Callback<Reply> callback)
{
    const auto request = GatewayRequest(platform, "Account/" + method, requestData);
    co_await request->Send();

    // A request that was not sent gives a default reply and so counts as `Ok`. Otherwise an
    // unreadable reply gives none, which becomes `Error`.
    auto reply = request->StatusCode() == IHttpRequest::kNotSent ? Reply() : ReadReply<Reply>(platform, *request);
    const NetworkResult result = reply ? NetworkResult::Ok : NetworkResult::Error;
    callback(result, std::move(reply));
}

} // namespace

Base::Routine AccountClient::GetDataForRegistration(std::string username, std::string password,
                                                    Callback<DataForRegistrationMessage> callback)
{
    return ProcessRequest(_platform, ManagerRequest{std::move(username), std::move(password)}, "GetDataForRegistration",
                          std::move(callback));
}

// The record is copied into the routine, so the caller's own may go away once this returns.
Base::Routine AccountClient::RegisterStudent(const StudentRequest& student,
                                             Callback<RegistrationResponseMessage> callback)
{
    return ProcessRequest(_platform, student, "RegisterStudent", std::move(callback));
}

Base::Routine AccountClient::CheckAndResetPassword(const PasswordLostRequest& passwordLostData,
                                                   Callback<PasswordLostResponseMessage> callback)
{
    return ProcessRequest(_platform, passwordLostData, "CheckAndResetPassword", std::move(callback));
}

Base::Routine AccountClient::GetPasswordRestrictions(const Credentials& credentials,
                                                     Callback<PasswordRestrictionsMessage> callback)
{
    return ProcessRequest(_platform, credentials, "GetPasswordRestrictions", std::move(callback));
}

Base::Routine AccountClient::ChangePassword(const NewPasswordRequest& newPassword,
                                            Callback<NewPasswordResponseMessage> callback)
{
    // By way of the record, the news also reaches a session whose facade is not the one that made this client.
    const OptionalText user = newPassword.Credentials.value_or(Credentials()).Username;
    // The type is spelled out because `ProcessRequest` cannot deduce the reply type from a bare
    // lambda. The captures leave out `this`, so the client may be gone when the reply comes.
    Callback<NewPasswordResponseMessage> onReply =
        [&platform = _platform, user, password = newPassword.NewPassword,
         callback = std::move(callback)](NetworkResult result, std::optional<NewPasswordResponseMessage> reply) {
            // A default reply has `Succeeded` false, so an unsent request leaves the saved
            // password alone.
            if (reply && reply->Succeeded && user && password)
                LocalStorage(platform).ChangePassword(User(user, password));
            callback(result, reply);
        };
    return ProcessRequest(_platform, newPassword, "UpdatePassword", std::move(onReply));
}

Base::Routine AccountClient::ReadPrefs(std::string username, Callback<PrefsDto> callback)
{
    // Only the name is filled in; the same record type comes back with the properties.
    return ProcessRequest(_platform, PrefsDto{std::move(username)}, "ReadPrefs", std::move(callback));
}

Base::Routine AccountClient::WritePrefs(const PrefsDto& preferences, Callback<WritePrefsResponseDto> callback)
{
    return ProcessRequest(_platform, preferences, "WritePrefs", std::move(callback));
}

} // namespace Kiv::Framework
