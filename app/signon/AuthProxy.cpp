/*
 * Signs a trainee on through a web portal. `StartProcess` makes a fresh session key and starts
 * `Prepare`, which waits for the result of that session, while `LoadCore` opens the browser page
 * whose token carries the same key. Both routines first ask an API for the portal's address
 * through `GetUriFromApi`. The outcome reaches the callback once, from the end of `Prepare` or
 * from `Fail`, unless `AbortProcess` drops it first.
 */
#include "app/signon/AuthProxy.h"

#include "app/config/CommandBuildConfig.h"
#include "app/signon/StringCipher.h"
#include "base/Encoding.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/net/Browser.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "framework/platform/IPlatform.h"

#include <fmt/format.h>

namespace Kiv::SamlPoc
{
namespace
{

using App::CommandBuildConfig;

constexpr const char* kRegistrationPath = "activation";
constexpr const char* kLoginPath = "authentication";
constexpr const char* kPasswordLostPath = "account/forgotpassword?external=true";
constexpr const char* kResultPath = "/authentication/result";

/// The portal holds the result request open for as long as the trainee is busy in the browser.
constexpr double kLongestSignOnSeconds = 60 * 60;
constexpr double kPauseBeforeResultSeconds = 1;
constexpr std::size_t kLargestReplyBytes = 64 << 10;

/// A request that is given up when its routine is stopped.
struct OwnedRequest
{
    // Stopping a routine destroys its locals, so this ends a transfer that would otherwise go on
    // with nobody waiting for it.
    ~OwnedRequest() { transfer->Cancel(); }

    std::shared_ptr<Engine::HttpTransfer> transfer;
};

// Makes a random (version 4) UUID. The masks fix the version and variant bits: a byte 6 of 0xAB
// becomes 0x4B, and a byte 8 of 0xFF becomes 0xBF.
std::string NewGuid()
{
    std::string bytes = Base::SecureRandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string guid;
    // The dashes go in before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12
    // digits.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        guid += fmt::format("{}{:02x}", i == 4 || i == 6 || i == 8 || i == 10 ? "-" : "",
                            static_cast<unsigned char>(bytes[i]));
    return guid;
}

/// Throws `Base::JsonError`.
AuthResult ReadAuthResult(std::string_view reply)
{
    const auto json = Base::Json::Parse(reply);
    if (!json.IsObject())
        throw Base::JsonError("The reply is no object.");
    const auto text = [&json](const char* name) {
        const Base::Json& field = json[name];
        return field.IsNull() ? "" : field.IsNumber() ? field.Write() : field.AsString();
    };
    // The values are matched to the fields of `AuthResult` by position, so this order must follow
    // the struct.
    return {text("ErrorMessage"), text("IdpUserId"), text("OrvUserId"),
            text("OrvUsername"),  text("FullName"),  text("Password")};
}

} // namespace

void AuthProxy::Login(Callback callback)
{
    // This comes first because it stops any earlier page routine and makes the session key that
    // `LoadCore` puts into the token.
    StartProcess(std::move(callback));
    LoadCore(kLoginPath);
}

void AuthProxy::Registration(Callback callback)
{
    StartProcess(std::move(callback));
    LoadCore(kRegistrationPath);
}

void AuthProxy::PasswordLost()
{
    StartRoutine(OpenPage(kPasswordLostPath, false));
}

// Also serves as the reset before a new process and after a failed one, so it must be harmless
// when nothing is running.
void AuthProxy::AbortProcess()
{
    StopRoutine(_prepare);
    StopRoutine(_openStartPage);
    _callback = nullptr;
    _result.reset();
    _isBusy = false;
}

void AuthProxy::OpenUrl(const std::string& url) const
{
    GetWorld().Get<Engine::Browser>().Open(url);
}

void AuthProxy::OpenSuggestionPage() const
{
    OpenUrl(GetWorld().Get<CommandBuildConfig>().SuggestionsUri);
}

void AuthProxy::StartProcess(Callback callback)
{
    AbortProcess();
    _callback = std::move(callback);
    _isBusy = true;
    _sessionKey = NewGuid();
    _prepare = StartRoutine(Prepare());
}

void AuthProxy::LoadCore(const std::string& core)
{
    const std::string token = StringCipher::Encrypt("token=" + _sessionKey + "&userId=",
                                                    GetWorld().Get<CommandBuildConfig>().SignOnPassPhrase);
    // Base64 can contain plus signs, slashes and equals signs, which would change their meaning in
    // a query unless escaped.
    _openStartPage = StartRoutine(OpenPage(core + "/start?token=" + Engine::EscapeUrl(token), true));
}

Base::Routine AuthProxy::Prepare()
{
    std::string uri;
    co_await GetUriFromApi(kResultPath, uri);
    if (uri.empty())
        co_return Fail();

    // The stall limit is as long as the time limit because no bytes need arrive while the trainee
    // is still signing in.
    const OwnedRequest request{
        GetWorld().Get<Engine::HttpClient>().Start({.url = uri,
                                                    .headers = {{"X-Custom-Authentication-Session", _sessionKey}},
                                                    .timeLimitSeconds = kLongestSignOnSeconds,
                                                    .stallLimitSeconds = kLongestSignOnSeconds,
                                                    .maxReplyBytes = kLargestReplyBytes})};
    co_await Engine::Completion(request.transfer);
    try
    {
        if (!request.transfer->Succeeded())
            throw Base::Error(request.transfer->Failure());
        _result = ReadAuthResult(request.transfer->Body());
    }
    catch (const Base::Error& failure)
    {
        GetLog().Info(std::string("Exception in request: ") + failure.what());
    }
    // A failed transfer and an unreadable reply both leave `_result` empty and end here. A reply
    // with an `ErrorMessage` is still a result and goes to the callback.
    if (!_result)
        co_return Fail();

    // From here `IsBusy` is false although the callback is still to come. An abort during the
    // pause still cancels it.
    _isBusy = false;
    co_await Base::Seconds(kPauseBeforeResultSeconds);
    // The callback may start a new process, which resets `_result` and sets `_callback`. So it
    // gets a copy, and the member is emptied before the call.
    const auto result = _result;
    std::exchange(_callback, nullptr)(result);
}

// `Fail` is for the pages of a sign-on process. A lost-password page that cannot be opened must
// not end a process that is running beside it.
Base::Routine AuthProxy::OpenPage(std::string queryString, bool isPartOfProcess)
{
    std::string uri;
    co_await GetUriFromApi(std::move(queryString), uri);
    if (!uri.empty())
        OpenUrl(uri);
    else if (isPartOfProcess)
        Fail();
}

// `uri` refers to a local of the awaiting routine, which stays alive while it is suspended here.
Base::Routine AuthProxy::GetUriFromApi(std::string queryString, std::string& uri)
{
    const auto& build = GetWorld().Get<CommandBuildConfig>();
    const OwnedRequest query{GetWorld().Get<Engine::HttpClient>().Start(
        {.url = fmt::format("https://{}/api/v1/app/portaluri/{}", build.PortalApiHost, build.StoreType),
         .maxReplyBytes = kLargestReplyBytes})};
    co_await Engine::Completion(query.transfer);

    // The address comes from outside, and passwords are typed on its pages and sent in its replies.
    const std::string portal = Base::ReplaceAll(std::string(Base::Trim(query.transfer->Body())), "\"", "");
    if (query.transfer->Succeeded() && Engine::IsWebAddress(portal) && Base::ToLower(portal).starts_with("https://"))
        uri = Framework::PlatformExtensions::ResolveUri(portal + "/", queryString);
    else
        GetLog().Warning("[AuthProxy] The address of the portal could not be had.");
}

void AuthProxy::Fail()
{
    // Taken out first, since `AbortProcess` clears the member. The call comes last, so that the
    // callback can start a new process at once.
    const Callback callback = std::move(_callback);
    AbortProcess();
    if (callback)
        callback(std::nullopt);
}

AuthProxy& AuthProxyFactory::GetAuthProxy(Engine::World& world)
{
    // The world keeps the handle, and the entity outlives scene changes, so a sign-on goes on
    // while scenes are switched. An empty handle leads to a new proxy.
    auto& proxy = world.Get<Engine::Handle<AuthProxy>>();
    if (!proxy)
    {
        Engine::Entity& entity = world.Create("AuthProxy");
        entity.KeepAcrossScenes();
        proxy = entity.Add<AuthProxy>();
    }
    return *proxy;
}

} // namespace Kiv::SamlPoc
