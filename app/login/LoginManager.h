#pragma once

#include "app/signon/AuthProxy.h"
#include "engine/ui/Widgets.h"
#include "framework/FwLabel.h"
#include "stage/helpers/KeyboardInputHelper.h"

namespace App
{

/// The login panel: name and password, the platform's demand for a new password, and the ways out to the browser.
/// It does one thing at a time: while a request runs, and once a login is accepted, further attempts are ignored.
class LoginManager final : public Engine::Component
{
public:
    /// Fills in the captions and shows an empty login page.
    void Initialize();
    void ResetVersion();
    void SetMessage(std::string message, bool isError);
    void OnClearMessage();

    void DoValidation();
    void DoNewPasswordSave();
    void DoLoginExternal();
    void DoActivate();
    void DoLostPassword();
    /// Six quick presses open the run-mode dialog.
    void ModusSwitcherPress();

    /// Raised once.
    Base::Event<> LoginAccepted;
    Base::Event<> ShowModeSwitcher;

    void OnCreate() override;
    void OnUpdate() override;

private:
    using FwLabel = Kiv::Framework::FwLabel;

    struct Field
    {
        [[nodiscard]] std::string Trimmed() const;

        Engine::Handle<Engine::Text> label;
        Engine::Handle<Engine::InputField> input;
    };

    Field AddField(Engine::Widget& page, const std::string& name, bool isMasked);
    Engine::Button& AddButton(Engine::Widget& page, const std::string& name, void (LoginManager::*onClick)());
    [[nodiscard]] std::string Label(FwLabel label) const;
    [[nodiscard]] bool CanBegin() const { return _isLoginActive && !_isWorking; }
    void SetWorking(bool isWorking);
    void ShowPage(bool isNewPassword);
    /// Shows a message, and marks the field that caused it.
    void Object(std::string message, const Field& cause);
    void OnEnter();

    void BeginLogin(std::string user, std::string password);
    Base::Routine ValidateUser(std::string user, std::string password);
    Base::Routine SetPageNewPasswordPart();
    [[nodiscard]] bool CheckNewPassword();
    Base::Routine UpdatePassword();
    Base::Routine Accept();
    [[nodiscard]] AuthProxy& BeginBrowserAction(FwLabel help);
    [[nodiscard]] AuthProxy::Callback SignOnCallback();
    void ReceiveLoginResult(const std::optional<AuthResult>& result);

    Engine::Handle<Engine::Group> _loginPart;
    Engine::Handle<Engine::Group> _newPasswordPart;
    Field _username;
    Field _password;
    Field _newPassword;
    Field _confirmPassword;
    Engine::Handle<Engine::Text> _description;
    Engine::Handle<Engine::Text> _message;
    Engine::Handle<Engine::Text> _version;
    Engine::Handle<Engine::Button> _loginExternalButton;
    Engine::Handle<Engine::Button> _activateButton;
    Engine::Handle<Engine::Button> _lostPasswordButton;
    Engine::Handle<Engine::Button> _confirmButton;
    Engine::Handle<Engine::Button> _newPasswordConfirmButton;
    Engine::Handle<Engine::Button> _modusSwitcherButton;

    std::optional<StageFramework::KeyboardInputHelper> _inputHelper;
    /// Of a login that must change its password.
    std::string _credentialsUser;
    std::string _credentialsPassword;
    std::string _passwordRegularExpression;
    bool _isLoginActive = false;
    bool _isWorking = false;
    bool _hadKeyboard = false;
    bool _isEnterOurs = false;
    std::optional<double> _lastMPress;
    int _pressCount = 0;
};

} // namespace App
