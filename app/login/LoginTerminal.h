#pragma once

#include "app/signon/AuthProxy.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"
#include "framework/FwLabel.h"
#include "game/player/objects/InteractObject.h"
#include "game/player/rig/PlayerSpot.h"

namespace App
{

/// The screen beside the back door, at which the trainee logs in and out without leaving the world.
/// It asks for the name and the password one after the other, on one line.
class LoginTerminal final : public Engine::Component
{
public:
    struct Parts
    {
        /// An empty canvas of the screen "Terminal".
        Engine::Handle<Engine::Canvas> screen;
        Engine::Handle<ObjectInteraction::BaseObjectSelectable> interactionObject;
        Engine::Handle<Player::PlayerSpot> playerSpot;
        /// The click of a button. May be null.
        Engine::Handle<Engine::AudioSource> audioSource;
    };

    explicit LoginTerminal(Parts parts) : _parts(std::move(parts)) {}

    void FocusTerminal();
    void LooseFocus();

    void DoLogin();
    void DoLogout();
    void DoRegister();
    void DoLoginExternal();
    void DoLostPassword();
    /// Works in every state.
    void DoCancel();
    void OnConfirmAction();

    /// The trainee has stepped up to the terminal.
    Base::Event<> OnActivation;
    /// Somebody is logged in. It is raised at the start, and again at every change of the screen.
    Base::Event<> OnPass;
    Base::Event<> OnError;
    Base::Event<> OnLogout;

    void OnCreate() override;
    void OnStart() override { StartRoutine(Start()); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    using FwLabel = Kiv::Framework::FwLabel;
    using Step = void (LoginTerminal::*)();

    enum class LoginFunction
    {
        None,
        Login
    };

    Base::Routine Start();
    Engine::Button& AddButton(const std::string& name, Step onClick);
    void PlayClick() const;
    void SetState(bool isFocussed);
    void ShowChoices(bool showLogin, bool showLogout);
    void ClearInput();
    void SetMessage(FwLabel label, bool isError, const char* suffix = "");

    void Ask(FwLabel question, bool isMasked, Step next);
    void AskUsername();
    void AskPassword();
    void DoValidation();
    void BeginLogin(std::string user, std::string password);
    Base::Routine ValidateUser(std::string user, std::string password);
    void OnFail(FwLabel label);
    void OnSuccess();
    void LogOut();
    Base::Routine LeaveFor(bool loginScene);

    /// Null when the terminal is busy with something else.
    [[nodiscard]] AuthProxy* BeginBrowserAction(FwLabel help);
    [[nodiscard]] AuthProxy::Callback SignOnCallback(bool alwaysResets);
    void ReceiveResult(const std::optional<AuthResult>& result, bool alwaysResets);
    void DelayResetMessage();

    Parts _parts;
    Engine::Handle<Engine::Text> _terminalText;
    Engine::Handle<Engine::InputField> _terminalInput;
    Engine::Handle<Engine::Button> _loginButton;
    Engine::Handle<Engine::Button> _logoutButton;
    Engine::Handle<Engine::Button> _loginExternalButton;
    Engine::Handle<Engine::Button> _registerButton;
    Engine::Handle<Engine::Button> _lostPasswordButton;
    Engine::Handle<Engine::Button> _cancelButton;
    Engine::Handle<Engine::Button> _confirmButton;

    LoginFunction _state = LoginFunction::None;
    Step _confirmAction = nullptr;
    std::string _currentUsername;
    Engine::RoutineId _validation{};
    Engine::RoutineId _messageReset{};
    std::int64_t _lastClickFrame = -1;
    bool _isLeaving = false;
};

} // namespace App
