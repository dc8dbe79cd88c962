/*
 * Lets one button quit the program and another switch full screen, and listens to them while the
 * component is enabled.
 */
#include "app/menu/WindowControls.h"

#include "engine/render/Display.h"
#include "stage/navigation/Navigator.h"

namespace UI::Menu
{

void WindowControls::OnCreate()
{
    if (StageFramework::IsTouchControlled(GetWorld()))
        GetEntity().SetActive(false);
}

void WindowControls::OnEnable()
{
    _onClose = _closeButton->Clicked.Subscribe([this] { OnCloseButtonClicked(); });
    _onMaximize = _maximizeButton->Clicked.Subscribe([this] { OnMaximizeButtonClicked(); });
}

void WindowControls::OnDisable()
{
    // Assigning an empty subscription ends the old one, so the buttons do nothing here until
    // OnEnable subscribes again.
    _onClose = {};
    _onMaximize = {};
}

void WindowControls::OnCloseButtonClicked() const
{
    GetWorld().Quit();
}

void WindowControls::OnMaximizeButtonClicked() const
{
    auto& display = GetWorld().Get<Engine::Display>();
    display.fullScreen = !display.fullScreen;
    if (_menuManager)
        _menuManager->ToggelMenu();
}

} // namespace UI::Menu
