#include "app/login/ModusSwitcherUI.h"

#include "app/login/ModusSwitcher.h"
#include "base/Text.h"
#include "stage/TrainingGlobals.h"

namespace App
{

using Kiv::Framework::FwLabel;

constexpr const char* kWrongCredentials = "User-name or password is incorrect.";

void ModusSwitcherUI::OnCreate()
{
    _dialog = GetEntity().AddChild("Dialog").Add<Engine::Canvas>("RunMode", 2);
    _dialog->SetModal(true);
    _userName = _dialog->Add<Engine::InputField>("username");
    _password = _dialog->Add<Engine::InputField>("password");
    _password->SetMasked(true);
    _modusDropDown = _dialog->Add<Engine::Dropdown>("modus");
    _error = _dialog->Add<Engine::Text>("error");
    _confirmButton = _dialog->Add<Engine::Button>("confirm");
    _cancelButton = _dialog->Add<Engine::Button>("cancel");
    _dialog->SetShown(false);
}

void ModusSwitcherUI::Initialize()
{
    const auto& globals = GetWorld().Get<StageFramework::TrainingGlobals>();
    _userName->SetPlaceholder(globals.Label(FwLabel::LoginUsername));
    _password->SetPlaceholder(globals.Label(FwLabel::LoginPassword));
    _confirmButton->SetText(globals.Label(FwLabel::OKButton));
    _cancelButton->SetText(globals.Label(FwLabel::CancelButton));
    _modusDropDown->SetOptions(ModusSwitcher::Instance(GetWorld())->ModusList());
    for (Base::Event<>* event : {&_confirmButton->Clicked, &_userName->Submitted, &_password->Submitted})
        Listen(*event, [this] { Confirm(); });
    Listen(_cancelButton->Clicked, [this] { Close(); });
    _isInitialized = true;
}

void ModusSwitcherUI::Open()
{
    _dialog->SetShown(true);
    if (!_isInitialized)
        Initialize();
    _modusDropDown->SetIndex(ModusSwitcher::Instance(GetWorld())->ModusIdx());
    _userName->Select();
}

void ModusSwitcherUI::Close()
{
    Closed.Raise();
    _dialog->SetShown(false);
    // Or the next person at this screen could switch with what the developer left behind.
    _password->SetText("");
    _error->SetText("");
}

void ModusSwitcherUI::Confirm()
{
    const std::string user(Base::Trim(_userName->GetText()));
    const std::string password(Base::Trim(_password->GetText()));
    if (user.empty() || password.empty())
        return;
    const std::string& modus = _modusDropDown->Options().at(_modusDropDown->Index());
    if (!ModusSwitcher::Instance(GetWorld())->SwitchActiveModus(user, password, modus))
    {
        GetLog().Info(kWrongCredentials);
        _error->SetText(kWrongCredentials);
        return;
    }
    GetLog().Info("Successful switch");
    Close();
}

} // namespace App
