#pragma once

#include "app/login/LoginManager.h"
#include "app/login/ModusSwitcherUI.h"

namespace App
{

/// Lets a login that already exists pass, and otherwise shows the login panel.
class LoginSceneManager final : public Engine::Component
{
public:
    LoginSceneManager(LoginManager& loginManager, ModusSwitcherUI& modeSwitcher)
        : _loginManager(loginManager), _modeSwitcher(modeSwitcher)
    {
    }

    void StartLoginPanel();
    void OnHideAll();
    void OnShowModeSwitcher() { _modeSwitcher->Open(); }
    void OnHideModeSwitcher() { _loginManager->ResetVersion(); }
    void OnSuccess();

    /// Somebody was logged in already.
    Base::Event<> LoginAccepted;

    void OnCreate() override { OnHideAll(); }
    void OnStart() override { StartRoutine(Start()); }

private:
    Base::Routine Start();

    Engine::Handle<LoginManager> _loginManager;
    Engine::Handle<ModusSwitcherUI> _modeSwitcher;
};

} // namespace App
