#include "app/login/LoginTerminal.h"

#include "app/login/LoginRules.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "game/scoring/ScoreManager.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/navigation/Navigator.h"

namespace App
{

using Kiv::Framework::LoginResult;
using StageFramework::TrainingGlobals;

constexpr Engine::Color kQuestionColor{0, 1, 1, 1};
constexpr Engine::Color kErrorMessageColor{1, 0.4f, 0.4f, 1};
constexpr double kMessageSeconds = 5;

void LoginTerminal::OnCreate()
{
    _terminalText = _parts.screen->Add<Engine::Text>("message");
    _terminalInput = _parts.screen->Add<Engine::InputField>("input");
    _confirmButton = AddButton("confirm", &LoginTerminal::OnConfirmAction);
    _loginButton = AddButton("login", &LoginTerminal::DoLogin);
    _logoutButton = AddButton("logout", &LoginTerminal::DoLogout);
    _loginExternalButton = AddButton("loginExternal", &LoginTerminal::DoLoginExternal);
    _registerButton = AddButton("register", &LoginTerminal::DoRegister);
    _lostPasswordButton = AddButton("lostPassword", &LoginTerminal::DoLostPassword);
    _cancelButton = AddButton("cancel", &LoginTerminal::DoCancel);
    ClearInput();
}

Engine::Button& LoginTerminal::AddButton(const std::string& name, Step onClick)
{
    auto& button = _parts.screen->Add<Engine::Button>(name);
    button.SetShown(false);
    Listen(button.Clicked, [this, onClick] {
        _lastClickFrame = GetTime().Frame();
        if (!_isLeaving)
            (this->*onClick)();
    });
    return button;
}

Base::Routine LoginTerminal::Start()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    while (!globals.Backend)
        co_await Base::NextFrame();

    const std::pair<Engine::Button*, FwLabel> captions[] = {{_loginButton, FwLabel::LoginButton},
                                                            {_logoutButton, FwLabel::LogOffButton},
                                                            {_loginExternalButton, FwLabel::ExternalLogin},
                                                            {_registerButton, FwLabel::RegisterButton},
                                                            {_lostPasswordButton, FwLabel::LoginForgotPassword},
                                                            {_confirmButton, FwLabel::OKButton}};
    for (const auto& [button, label] : captions)
        button->SetText(globals.Label(label));
    Listen(_parts.interactionObject->selectEvents.OnActivated, [this] { FocusTerminal(); });
    _parts.interactionObject->ToggleInteractable(true);
    SetState(false);
}

void LoginTerminal::OnUpdate()
{
    // When a button has the keyboard, this very press of Return has clicked it already.
    if (_confirmButton->IsUsable() && GetWorld().Get<Engine::Input>().WentDown(Engine::Key::Return) &&
        _lastClickFrame != GetTime().Frame())
        OnConfirmAction();
}

void LoginTerminal::OnDestroy()
{
    GetWorld().Get<TrainingGlobals>().IsUserTyping = false;
}

void LoginTerminal::PlayClick() const
{
    if (_parts.audioSource)
        _parts.audioSource->Play();
}

void LoginTerminal::SetState(bool isFocussed)
{
    const bool isValid = GetWorld().Get<TrainingGlobals>().Navigator->IsValid();
    ShowChoices(isFocussed && !isValid, isFocussed && isValid);
    _cancelButton->SetShown(isFocussed);
    ClearInput();
    if (isValid)
        OnPass.Raise();
    SetMessage(isValid ? FwLabel::LoginOk : isFocussed ? FwLabel::LoginInstruction : FwLabel::LoginRequired, false);
}

void LoginTerminal::ShowChoices(bool showLogin, bool showLogout)
{
    for (Engine::Button* button : {_loginButton, _registerButton, _lostPasswordButton, _loginExternalButton})
        button->SetShown(showLogin);
    _logoutButton->SetShown(showLogout);
}

void LoginTerminal::ClearInput()
{
    _confirmButton->SetShown(false);
    _terminalInput->SetShown(false);
    _terminalInput->SetText("");
}

void LoginTerminal::SetMessage(FwLabel label, bool isError, const char* suffix)
{
    auto& globals = GetWorld().Get<TrainingGlobals>();
    globals.OptionMenuMessage = globals.Label(label) + suffix;
    _terminalText->SetText(globals.OptionMenuMessage);
    _terminalText->SetColor(isError ? kErrorMessageColor : kQuestionColor);
}

void LoginTerminal::FocusTerminal()
{
    if (_state != LoginFunction::None)
        return;
    SetState(true);
    OnActivation.Raise();
    _parts.playerSpot->ActivateSpot();
    _parts.interactionObject->ToggleInteractable(false);
}

void LoginTerminal::LooseFocus()
{
    _state = LoginFunction::None;
    GetWorld().Get<TrainingGlobals>().IsUserTyping = false;
    _parts.playerSpot->DeactivateSpot();
    _parts.interactionObject->ToggleInteractable(true);
    StopRoutines();
    SetState(false);
}

void LoginTerminal::DoLogin()
{
    PlayClick();
    if (_state != LoginFunction::None)
        return;
    FocusTerminal();
    if (GetWorld().Get<TrainingGlobals>().Navigator->IsValid())
        OnSuccess();
    else
        AskUsername();
}

void LoginTerminal::Ask(FwLabel question, bool isMasked, Step next)
{
    GetWorld().Get<TrainingGlobals>().IsUserTyping = true;
    _state = LoginFunction::Login;
    _confirmAction = next;
    StopRoutine(_messageReset);
    ShowChoices(false, false);
    _confirmButton->SetShown(true);
    SetMessage(question, false, ":");
    _terminalInput->SetShown(true);
    _terminalInput->SetMasked(isMasked);
    _terminalInput->SetText("");
    _terminalInput->Select();
}

void LoginTerminal::AskUsername()
{
    Ask(FwLabel::LoginUsername, false, &LoginTerminal::AskPassword);
}

void LoginTerminal::AskPassword()
{
    _currentUsername = Base::Trim(_terminalInput->GetText());
    Ask(FwLabel::LoginPassword, true, &LoginTerminal::DoValidation);
}

void LoginTerminal::OnConfirmAction()
{
    GetWorld().Get<TrainingGlobals>().IsUserTyping = false;
    GetLog().Info("[OnConfirmAction] IsUserTyping: False");
    if (_confirmAction)
        (this->*_confirmAction)();
}

void LoginTerminal::DoValidation()
{
    BeginLogin(_currentUsername, _terminalInput->GetText());
}

void LoginTerminal::BeginLogin(std::string user, std::string password)
{
    GetWorld().Get<TrainingGlobals>().IsUserTyping = false;
    ShowChoices(false, false);
    ClearInput();
    SetMessage(FwLabel::LoginProcessing, false);
    StopRoutine(_messageReset);
    _validation = StartRoutine(ValidateUser(std::move(user), std::move(password)));
}

Base::Routine LoginTerminal::ValidateUser(std::string user, std::string password)
{
    LoginResult result = LoginResult::Error;
    Base::Routine login = GetWorld().Get<TrainingGlobals>().Backend->Login(
        user, password, true, [&result](LoginResult got) { result = got; });
    co_await login;

    if (const auto refusal = RefusalOf(result))
        OnFail(*refusal);
    else if (result == LoginResult::OkForceChangePassword)
    {
        // Only the panel can change a password, and the trainee must not get in without having been asked.
        LogOut();
        co_await LeaveFor(true);
    }
    else
    {
        co_await Base::NextFrame();
        OnSuccess();
    }
}

void LoginTerminal::OnFail(FwLabel label)
{
    SetMessage(label, true);
    _confirmAction = &LoginTerminal::AskUsername;
    _confirmButton->SetShown(true);
    OnError.Raise();
}

void LoginTerminal::OnSuccess()
{
    GetWorld().Get<TrainingGlobals>().Navigator->IsBackFromLevel = false;
    SetMessage(FwLabel::LoginOk, false);
    OnPass.Raise();
    LooseFocus();
}

void LoginTerminal::DoCancel()
{
    PlayClick();
    AuthProxyFactory::GetAuthProxy(GetWorld()).AbortProcess();
    LooseFocus();
}

void LoginTerminal::DoLogout()
{
    PlayClick();
    GetWorld().Get<Score::ScoreManager>().IsEndScoreCalculated = false;
    LogOut();
    StartRoutine(LeaveFor(false));
    OnLogout.Raise();
}

void LoginTerminal::LogOut()
{
    _isLeaving = true;
    GetWorld().Get<TrainingGlobals>().Backend->Logout();
    if (auto* preferences = StageFramework::AccountDtosFrontend::Instance(GetWorld()))
        preferences->LogoutAndWaitOnLogin();
}

Base::Routine LoginTerminal::LeaveFor(bool loginScene)
{
    StageFramework::Navigator& navigator = *GetWorld().Get<TrainingGlobals>().Navigator;
    co_await navigator.UntilIdle();
    loginScene ? navigator.LoadLoginLoader(false, false) : navigator.LoadLobby();
}

void LoginTerminal::DoRegister()
{
    if (AuthProxy* proxy = BeginBrowserAction(FwLabel::ExternalActivationHelp))
        proxy->Registration(SignOnCallback(true));
}

void LoginTerminal::DoLoginExternal()
{
    if (AuthProxy* proxy = BeginBrowserAction(FwLabel::ExternalLoginHelp))
        proxy->Login(SignOnCallback(false));
}

void LoginTerminal::DoLostPassword()
{
    if (AuthProxy* proxy = BeginBrowserAction(FwLabel::ForgotPasswordHelp))
    {
        proxy->PasswordLost();
        DelayResetMessage();
    }
}

AuthProxy* LoginTerminal::BeginBrowserAction(FwLabel help)
{
    PlayClick();
    if (_state != LoginFunction::None)
        return nullptr;
    AuthProxy& proxy = AuthProxyFactory::GetAuthProxy(GetWorld());
    if (proxy.IsBusy())
        GetLog().Warning("@LoginTerminal, Login/Registration is already running. Canceling old and starting again.");
    StopRoutine(_messageReset);
    SetMessage(help, false);
    return &proxy;
}

AuthProxy::Callback LoginTerminal::SignOnCallback(bool alwaysResets)
{
    return [terminal = Engine::Handle(this), alwaysResets](const std::optional<AuthResult>& result) {
        if (terminal)
            terminal->ReceiveResult(result, alwaysResets);
    };
}

void LoginTerminal::ReceiveResult(const std::optional<AuthResult>& result, bool alwaysResets)
{
    if (_isLeaving || IsRoutineRunning(_validation) || GetWorld().Get<TrainingGlobals>().Navigator->IsValid())
        return;
    const bool isSignedOn = result && result->ErrorMessage.empty();
    if (isSignedOn)
        BeginLogin(result->OrvUsername, result->Password);
    else if (_state == LoginFunction::None)
        SetMessage(FwLabel::LoginInvalid, true);
    if (alwaysResets || !isSignedOn)
        DelayResetMessage();
}

void LoginTerminal::DelayResetMessage()
{
    StopRoutine(_messageReset);
    _messageReset = CallAfter(kMessageSeconds, [this] {
        // It must not take the prompt away from somebody who is typing, nor offer a second login during the first.
        if (_state == LoginFunction::None && !IsRoutineRunning(_validation))
            SetState(true);
    });
}

} // namespace App
