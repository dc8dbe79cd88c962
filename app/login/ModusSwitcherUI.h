#pragma once

#include "engine/ui/Widgets.h"

namespace App
{

/// The dialog in which a developer chooses the run mode.
class ModusSwitcherUI final : public Engine::Component
{
public:
    void Open();
    void Close();
    void Confirm();

    Base::Event<> Closed;

    void OnCreate() override;

private:
    void Initialize();

    Engine::Handle<Engine::Canvas> _dialog;
    Engine::Handle<Engine::InputField> _userName;
    Engine::Handle<Engine::InputField> _password;
    Engine::Handle<Engine::Dropdown> _modusDropDown;
    Engine::Handle<Engine::Text> _error;
    Engine::Handle<Engine::Button> _confirmButton;
    Engine::Handle<Engine::Button> _cancelButton;
    bool _isInitialized = false;
};

} // namespace App
