#include "framework/clients/RuqHubClient.h"

#include "framework/clients/Gateway.h"

#include <fmt/core.h>

namespace Kiv::Framework
{
namespace
{

/// Only the status inside the reply can deny access: an HTTP 401 may come from any proxy on the way.
NetworkResult StatusCodeToResult(const std::optional<CoursesDataMessage>& reply)
{
    switch (reply ? reply->Status : 0)
    {
    case 200: return NetworkResult::Ok;
    case 401: return NetworkResult::AccessDenied;
    default: return NetworkResult::Error;
    }
}

/// The verdict alone, from a reply that calls the account inactive but whose progress is unreadable.
/// Lost with the rest, it would leave the offline login open to that account.
std::optional<CoursesDataMessage> InactiveVerdict(const IHttpRequest& request)
{
    try
    {
        const auto reply = Base::Json::Parse(request.Response().value_or(""));
        auto members = Base::Json::Object();
        for (const char* name : {"Status", "AuthenticationStatus"})
            if (const Base::Json* member = reply.FindIgnoreCase(name))
                members.Set(name, *member);
        auto verdict = JsonForm<CoursesDataMessage>::Read(members);
        return verdict.AuthenticationStatus == AuthenticationType::NotActive ? std::optional(verdict) : std::nullopt;
    }
    catch (const Base::JsonError&)
    {
        return std::nullopt;
    }
}

template <typename Request>
Base::Routine CallStateMethod(IPlatform& platform, std::string method, Request body,
                              IRuqHubClient::GetCallback callback)
{
    const auto request = GatewayRequest(platform, "GateWay/" + method, body);
    co_await request->Send();

    auto reply = ReadReply<CoursesDataMessage>(platform, *request);
    const bool isUnreadable = !reply;
    if (isUnreadable && std::is_same_v<Request, GetRequest>)
        reply = InactiveVerdict(*request);
    NetworkResult result = StatusCodeToResult(reply);
    // A verdict alone holds no progress, so the read failed even where its status is 200. The sync still takes the
    // verdict with the failure.
    const bool isVerdictAlone = isUnreadable && result == NetworkResult::Ok;
    if (isVerdictAlone)
        result = NetworkResult::Error;
    LogService::Instance()->LogInfo(fmt::format("Web method '{}' result: {}", method, Base::NameOf(result)), "network");
    callback(result, result == NetworkResult::Ok || isVerdictAlone ? std::move(reply) : std::nullopt);
}

Base::Routine PostLog(IPlatform& platform, LoggingDto data)
{
    const auto request = GatewayRequest(platform, "GateWay/log", data);
    co_await request->Send();
}

Base::Routine CheckVersion(IPlatform& platform, IRuqHubClient::VersionCallback callback)
{
    const std::string uri = platform.AppVersionCheckUri();
    if (uri.empty())
        co_return callback(true, std::nullopt);

    platform.Logger()->LogInfo("Hub client calling version on: " + uri);
    const auto request = PlatformExtensions::HttpRequestAuth(platform, uri, "");
    co_await request->Send();

    const auto text = request->Response();
    if (!text)
    {
        platform.Logger()->LogInfo(fmt::format("Hub client calling version check on {} failed.", uri));
        co_return callback(false, std::nullopt);
    }
    // Nobody knows what an unreadable reply holds, so it stays out of the log.
    auto info = ReadReply<VersionInfo>(platform, *request);
    platform.Logger()->LogInfo("Hub client calling version check succesfully: " + (info ? *text : ""));
    callback(true, std::move(info));
}

} // namespace

Base::Routine RuqHubClient::Get(User user, GetCallback callback)
{
    return CallStateMethod(_platform, "ReadState", GetRequest{Credentials{user.Name, user.Password}},
                           std::move(callback));
}

Base::Routine RuqHubClient::Set(User user, CoursesDataMessage data, SetCallback callback)
{
    return CallStateMethod(_platform, "SetState", PostRequest{Credentials{user.Name, user.Password}, std::move(data)},
                           [callback = std::move(callback)](NetworkResult result, const auto&) { callback(result); });
}

Base::Routine RuqHubClient::SendLogData(LoggingDto data)
{
    return PostLog(_platform, std::move(data));
}

Base::Routine RuqHubClient::GetVersion(VersionCallback callback)
{
    return CheckVersion(_platform, std::move(callback));
}

} // namespace Kiv::Framework
