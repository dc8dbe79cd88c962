#pragma once

#include "game/player/hud/PlayerUIManager.h"

namespace UI::Menu
{

/// The buttons that a window loses with its frame when it fills the screen.
class WindowControls final : public Engine::Component
{
public:
    WindowControls(Engine::Button& closeButton, Engine::Button& maximizeButton, OptionMenuBase* menuManager = nullptr)
        : _closeButton(closeButton), _maximizeButton(maximizeButton), _menuManager(menuManager)
    {
    }

    void OnCloseButtonClicked() const;
    /// Enters or leaves full screen, and toggles the menu.
    void OnMaximizeButtonClicked() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<Engine::Button> _maximizeButton;
    Engine::Handle<OptionMenuBase> _menuManager;
    Base::Subscription _onClose;
    Base::Subscription _onMaximize;
};

} // namespace UI::Menu
