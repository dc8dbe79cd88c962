#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Kiv::SamlPoc
{

/// The portal's reply. With no `ErrorMessage`, the app logs in with `OrvUsername` and `Password`.
struct AuthResult
{
    std::string ErrorMessage;
    std::string IdpUserId;
    std::string OrvUserId;
    std::string OrvUsername;
    std::string FullName;
    std::string Password;
};

/// Sends the trainee to the platform owner's portal in the browser, and waits to hear who signed in there.
/// One process runs at a time: a new one ends the old one without a word.
class AuthProxy final : public Engine::Component
{
public:
    /// Gets none when the portal cannot be found, reached or understood.
    using Callback = std::function<void(const std::optional<AuthResult>&)>;

    void Login(Callback callback);
    void Registration(Callback callback);
    /// Only opens a page.
    void PasswordLost();
    /// Nobody is called back, and a page that has not opened yet stays closed.
    void AbortProcess();

    [[nodiscard]] bool IsBusy() const { return _isBusy; }
    [[nodiscard]] bool HasSucceeded() const { return _result && _result->ErrorMessage.empty(); }

    void OpenUrl(const std::string& url) const;
    void OpenSuggestionPage() const;

private:
    void StartProcess(Callback callback);
    void LoadCore(const std::string& core);
    Base::Routine Prepare();
    Base::Routine OpenPage(std::string queryString, bool isPartOfProcess);
    /// Resolves `queryString` against the portal's address. `uri` stays empty when the query fails.
    Base::Routine GetUriFromApi(std::string queryString, std::string& uri);
    void Fail();

    bool _isBusy = false;
    std::optional<AuthResult> _result;
    std::string _sessionKey;
    Callback _callback;
    Engine::RoutineId _prepare{};
    Engine::RoutineId _openStartPage{};
};

namespace AuthProxyFactory
{
/// The world's one proxy, made at first use.
[[nodiscard]] AuthProxy& GetAuthProxy(Engine::World& world);
} // namespace AuthProxyFactory

} // namespace Kiv::SamlPoc

namespace App
{
using Kiv::SamlPoc::AuthProxy;
using Kiv::SamlPoc::AuthResult;
namespace AuthProxyFactory = Kiv::SamlPoc::AuthProxyFactory;
} // namespace App
