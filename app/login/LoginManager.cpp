/*
 * Runs the login page, the page for a forced change of password and the sign-on through the
 * browser, up to the raising of LoginAccepted. Typed credentials and those from the browser both
 * pass through BeginLogin and ValidateUser. From there a refusal leads back to the login page, a
 * forced change goes by way of UpdatePassword, and a plain success goes straight to Accept. While
 * _isWorking is set, a request is under way and the main buttons are locked. OnCreate builds the
 * widgets, and Initialize must follow before OnUpdate does anything.
 */
#include "app/login/LoginManager.h"

#include "app/login/LoginRules.h"
#include "app/login/ModusSwitcher.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "framework/clients/AccountClient.h"
#include "stage/navigation/Navigator.h"

namespace App
{

using namespace Kiv::Framework;
using StageFramework::TrainingGlobals;

constexpr double kQuickPressSeconds = 0.4;
constexpr int kQuickPressesAfterTheFirst = 5;
constexpr double kReadErrorSeconds = 3;

// Whitespace around an entry is dropped, in passwords too, so the checks and the requests see the
// same text.
std::string LoginManager::Field::Trimmed() const
{
    return std::string(Base::Trim(input->GetText()));
}

void LoginManager::OnCreate()
{
    auto& canvas = GetEntity().Add<Engine::Canvas>("Login", 1);
    _description = canvas.Add<Engine::Text>("description");
    _message = canvas.Add<Engine::Text>("message");
    _version = canvas.Add<Engine::Text>("version");

    _loginPart = canvas.Add("loginPart");
    _username = AddField(*_loginPart, "username", false);
    _password = AddField(*_loginPart, "password", true);
    _confirmButton = AddButton(*_loginPart, "confirm", &LoginManager::DoValidation);
    _lostPasswordButton = AddButton(*_loginPart, "lostPassword", &LoginManager::DoLostPassword);
    _loginExternalButton = AddButton(*_loginPart, "loginExternal", &LoginManager::DoLoginExternal);
    _activateButton = AddButton(*_loginPart, "activate", &LoginManager::DoActivate);

    _newPasswordPart = canvas.Add("newPasswordPart");
    _newPassword = AddField(*_newPasswordPart, "newPassword", true);
    _confirmPassword = AddField(*_newPasswordPart, "confirmPassword", true);
    _newPasswordConfirmButton = AddButton(*_newPasswordPart, "save", &LoginManager::DoNewPasswordSave);

    _modusSwitcherButton = AddButton(canvas, "modusSwitcher", &LoginManager::ModusSwitcherPress);
    // Tab passes over this button, so it does not come between the fields and the ordinary
    // buttons.
    _modusSwitcherButton->SetTabStop(false);
}

LoginManager::Field LoginManager::AddField(Engine::Widget& page, const std::string& name, bool isMasked)
{
    Field field{page.Add<Engine::Text>(name + "Label"), page.Add<Engine::InputField>(name)};
    field.input->SetMasked(isMasked);
    // During a request the message tells what is going on, so a change in a field must not wipe
    // it.
    Listen(field.input->Changed, [this](const std::string&) {
        if (!_isWorking)
            OnClearMessage();
    });
    return field;
}

Engine::Button& LoginManager::AddButton(Engine::Widget& page, const std::string& name, void (LoginManager::*onClick)())
{
    auto& button = page.Add<Engine::Button>(name);
    Listen(button.Clicked, [this, onClick] { (this->*onClick)(); });
    return button;
}

void LoginManager::Initialize()
{
    _isLoginActive = true;
    // OnUpdate uses the helper unchecked once _isLoginActive is true, so the two are set together.
    _inputHelper.emplace([this] { OnEnter(); }, GetWorld());

    const std::pair<Engine::Widget*, FwLabel> captions[] = {
        {_username.label, FwLabel::LoginUsername},
        {_password.label, FwLabel::LoginPassword},
        {_newPassword.label, FwLabel::LoginPassword},
        {_confirmPassword.label, FwLabel::RegistrationConfirmPassword},
        {_loginExternalButton, FwLabel::ExternalLogin},
        {_activateButton, FwLabel::RegisterButton},
        {_lostPasswordButton, FwLabel::LoginForgotPassword},
        {_confirmButton, FwLabel::OKButton},
        {_newPasswordConfirmButton, FwLabel::SaveButton}};
    for (const auto& [widget, label] : captions)
        widget->SetText(Label(label));
    for (const Field* field : {&_username, &_password, &_newPassword, &_confirmPassword})
        field->input->SetText("");
    ShowPage(false);
    ResetVersion();
}

void LoginManager::ResetVersion()
{
    if (!GetEntity().IsActive())
        return;
    _version->SetText(VersionText(GetWorld()));
    // A switch of run mode has dropped the session whose password was to be changed.
    if (_newPasswordPart->IsShown() && !GetWorld().Get<TrainingGlobals>().UserSession())
        ShowPage(false);
}

void LoginManager::ShowPage(bool isNewPassword)
{
    _loginPart->SetShown(!isNewPassword);
    _newPasswordPart->SetShown(isNewPassword);
    _description->SetText(Label(isNewPassword ? FwLabel::NewPasswordHelp : FwLabel::LoginInstruction));
    OnClearMessage();
    (isNewPassword ? _newPassword : _username).input->Select();
}

std::string LoginManager::Label(FwLabel label) const
{
    return GetWorld().Get<TrainingGlobals>().Label(label);
}

// Replaces the message and takes the mark off all four fields, so a caller that wants a field
// marked must do it afterwards.
void LoginManager::SetMessage(std::string message, bool isError)
{
    _message->SetText(std::move(message));
    // An error outranks work in progress. When saving a new password fails, _isWorking is still
    // true, yet the text must look like an error.
    _message->SetState(isError ? "error" : _isWorking ? "working" : "info");
    for (const Field* field : {&_username, &_password, &_newPassword, &_confirmPassword})
        field->input->SetState("");
}

void LoginManager::OnClearMessage()
{
    SetMessage("", false);
}

// Tells what is wrong with an entry and takes the trainee to the field at fault. The mark has to
// come after SetMessage, which would clear it.
void LoginManager::Object(std::string message, const Field& cause)
{
    SetMessage(std::move(message), false);
    cause.input->SetState("invalid");
    cause.input->Select();
}

void LoginManager::SetWorking(bool isWorking)
{
    _isWorking = isWorking;
    // The buttons for the browser actions stay enabled; their handlers ask CanBegin instead.
    for (Engine::Button* button : {_confirmButton, _newPasswordConfirmButton, _modusSwitcherButton})
        button->SetInteractable(!isWorking);
}

void LoginManager::OnUpdate()
{
    if (!_isLoginActive)
        return;
    // Enter acts when it comes up. By then its going down may have pressed a button, or closed a dialog over this.
    auto& ui = GetWorld().Get<Engine::Ui>();
    // _hadKeyboard is renewed further down, so here it still tells how things stood in the
    // previous frame. Enter is ours only if an input field had the keyboard before the key went
    // down.
    if (GetWorld().Get<Engine::Input>().WentDown(Engine::Key::Return))
        _isEnterOurs = _hadKeyboard;
    const Field& first = _newPasswordPart->IsShown() ? _newPassword : _username;
    // With nothing selected, the first field of the page on show takes the keyboard.
    if (!ui.Selected() && first.input->IsUsable())
        first.input->Select();
    // With a button selected this is false, so an Enter that presses the button is not also taken
    // as a confirmation of the page.
    _hadKeyboard = first.input->IsUsable() && dynamic_cast<Engine::InputField*>(ui.Selected());
    // This comes last because the helper may call OnEnter, which relies on _isEnterOurs being up
    // to date.
    _inputHelper->Update();
}

void LoginManager::OnEnter()
{
    // The exchange uses up the claim, so one press submits the page at most once.
    if (std::exchange(_isEnterOurs, false))
        _newPasswordPart->IsShown() ? DoNewPasswordSave() : DoValidation();
}

void LoginManager::DoValidation()
{
    BeginLogin(_username.Trimmed(), _password.Trimmed());
}

void LoginManager::BeginLogin(std::string user, std::string password)
{
    if (!CanBegin())
        return;
    // This goes before the message, since SetMessage picks its look from _isWorking.
    SetWorking(true);
    SetMessage(Label(FwLabel::LoginProcessing), false);
    // The routine takes both strings by value, so they stay alive in it after this function has
    // returned.
    StartRoutine(ValidateUser(std::move(user), std::move(password)));
}

Base::Routine LoginManager::ValidateUser(std::string user, std::string password)
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    globals.Navigator->CreateBackend();
    // Stays Error if the login ends without calling back. The callback writes to this local, which
    // lives in the routine's frame throughout the wait.
    LoginResult result = LoginResult::Error;
    Base::Routine login = globals.Backend->Login(user, password, true, [&result](LoginResult got) { result = got; });
    co_await login;

    if (const auto refusal = RefusalOf(result))
    {
        // The order matters: the work ends first so that the refusal is not styled as work in
        // progress, and ShowPage clears the message, so the refusal is set after it.
        SetWorking(false);
        ShowPage(false);
        // Denied access is laid at a field: the user name if it was left empty, otherwise the
        // password. Other refusals concern no single field.
        if (result == LoginResult::AccessDenied || result == LoginResult::AccessDeniedOffline)
            Object(Label(*refusal), user.empty() ? _username : _password);
        else
            SetMessage(Label(*refusal), false);
    }
    else if (result == LoginResult::OkForceChangePassword)
    {
        // Both requests that follow, for the password rules and for the change itself, must be
        // sent with the credentials that were just accepted.
        _credentialsUser = user;
        _credentialsPassword = password;
        co_await SetPageNewPasswordPart();
    }
    else
        co_await Accept();
}

Base::Routine LoginManager::SetPageNewPasswordPart()
{
    std::optional<PasswordRestrictionsMessage> reply;
    Base::Routine request = GetWorld().Get<TrainingGlobals>().Backend->RegistrationClient().GetPasswordRestrictions(
        {_credentialsUser, _credentialsPassword}, [&reply](NetworkResult, auto got) { reply = std::move(got); });
    co_await request;

    SetWorking(false);
    // The new password page opens only when the rules have come. A missing or unsuccessful reply
    // leaves the trainee on the login page, free to try again.
    if (reply && reply->IsSucceeded)
    {
        _passwordRegularExpression = reply->PasswordRegularExpression.value_or("");
        ShowPage(true);
    }
    else
        SetMessage(Label(FwLabel::MessageErrorGettingPasswordRestrictions), true);
}

void LoginManager::DoNewPasswordSave()
{
    // CheckNewPassword writes messages and moves the selection, so it runs only after CanBegin has
    // agreed.
    if (!CanBegin() || !CheckNewPassword())
        return;
    SetWorking(true);
    SetMessage(Label(FwLabel::ConnectingToServer), false);
    StartRoutine(UpdatePassword());
}

// Reports only the first thing wrong: a missing entry, then a password that breaks the rule, then
// a confirmation that differs. If the password breaks the rule and the two also differ, the
// trainee hears about the rule first.
bool LoginManager::CheckNewPassword()
{
    const std::string password = _newPassword.Trimmed();
    const std::string confirmation = _confirmPassword.Trimmed();
    if (password.empty() || confirmation.empty())
    {
        const Field& empty = password.empty() ? _newPassword : _confirmPassword;
        Object(empty.label->GetText() + " " + Label(FwLabel::MessageMandatory), empty);
    }
    else if (!MeetsPasswordRule(password, _passwordRegularExpression))
        Object(Label(FwLabel::MessagePasswordNotValid), _newPassword);
    else if (password != confirmation)
        Object(Label(FwLabel::MessagePasswordNotEqual), _confirmPassword);
    else
        return true;
    return false;
}

Base::Routine LoginManager::UpdatePassword()
{
    // Stays false unless a reply confirms the change, so a missing reply counts as a failure.
    bool succeeded = false;
    Base::Routine request = GetWorld().Get<TrainingGlobals>().Backend->RegistrationClient().ChangePassword(
        {Credentials{_credentialsUser, _credentialsPassword}, _newPassword.Trimmed()},
        [&succeeded](NetworkResult, const auto& reply) { succeeded = reply && reply->Succeeded; });
    co_await request;

    // The trainee is logged in either way, but must learn that the old password still holds.
    if (!succeeded)
    {
        SetMessage(Label(FwLabel::MessageErrorSavingData), true);
        // Accept would end the login almost at once, before the error could be read.
        co_await Base::Seconds(kReadErrorSeconds);
    }
    co_await Accept();
}

// Ends the login for good. _isWorking is left set, so the main buttons stay locked, and
// _isLoginActive is cleared before the event so that listeners find the panel already at rest.
Base::Routine LoginManager::Accept()
{
    co_await Base::NextFrame();
    _isLoginActive = false;
    LoginAccepted.Raise();
}

void LoginManager::DoLoginExternal()
{
    if (CanBegin())
        BeginBrowserAction(FwLabel::ExternalLoginHelp).Login(SignOnCallback());
}

void LoginManager::DoActivate()
{
    if (CanBegin())
        BeginBrowserAction(FwLabel::ExternalActivationHelp).Registration(SignOnCallback());
}

void LoginManager::DoLostPassword()
{
    if (CanBegin())
        BeginBrowserAction(FwLabel::ForgotPasswordHelp).PasswordLost();
}

AuthProxy& LoginManager::BeginBrowserAction(FwLabel help)
{
    SetMessage(Label(help), false);
    AuthProxy& proxy = AuthProxyFactory::GetAuthProxy(GetWorld());
    if (proxy.IsBusy())
        GetLog().Warning("@LoginManager, Login/Registration is already running. Canceling old and starting again.");
    return proxy;
}

AuthProxy::Callback LoginManager::SignOnCallback()
{
    // The browser may answer after this panel is gone. The handle is then empty and the result is
    // dropped, where a plain pointer would dangle.
    return [panel = Engine::Handle(this)](const std::optional<AuthResult>& result) {
        if (panel)
            panel->ReceiveLoginResult(result);
    };
}

void LoginManager::ReceiveLoginResult(const std::optional<AuthResult>& result)
{
    // A good result takes the same way as typed credentials, CanBegin included. A missing or
    // failed one is reported only if CanBegin agrees.
    if (result && result->ErrorMessage.empty())
        BeginLogin(result->OrvUsername, result->Password);
    else if (CanBegin())
        SetMessage(Label(FwLabel::LoginInvalid), true);
}

void LoginManager::ModusSwitcherPress()
{
    const double now = GetTime().GameSeconds();
    // The first press counts as 0, and so does one that comes 0.4 seconds or more after the last.
    // Quick ones after it count 1, 2, 3 and so on, so the sixth press in a row reaches 5 and
    // raises the event.
    _pressCount = _lastMPress && now - *_lastMPress < kQuickPressSeconds ? _pressCount + 1 : 0;
    _lastMPress = now;
    if (_pressCount >= kQuickPressesAfterTheFirst)
        ShowModeSwitcher.Raise();
}

} // namespace App
