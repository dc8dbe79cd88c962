#pragma once

#include "game/player/dialog/DialogUIManager.h"
#include "game/player/hud/Crosshair.h"

namespace UI
{

class PlayerUIManager;

/// What the HUD and the rig need of the option menu, which the application adds to each scene.
class OptionMenuBase : public Engine::Component
{
public:
    /// Set by the HUD at its start.
    Engine::Handle<PlayerUIManager> PlayerUI;

    /// Closes it. With `doHide` Escape cannot open it either.
    virtual void CollapseMenu(bool doHide) = 0;
    virtual void ToggelMenu() = 0;
};

/// The root of what the trainee sees over the scene. Found by `world.Single`.
class PlayerUIManager final : public Engine::Component
{
public:
    enum class UIState
    {
        None,
        Menu,
        Dialog
    };

    Engine::Handle<OptionMenuBase> MenuManager; ///< May be absent.
    Engine::Handle<Dialog::DialogUIManager> DialogPanel;
    Engine::Handle<Engine::Widget> LockHeadPanel;
    Engine::Handle<UI::Crosshair> Crosshair;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] UIState State() const { return _uiState; }

    /// Hangs the option panel at a point and shows it, unless the menu is open.
    void EnableDialog(Engine::Vec3 worldPosition);
    void ToggleDialogPanel(bool isActive);
    /// Puts the panel there, upright and facing the trainee.
    void WorldCanvasToPosition(Engine::Vec3 objectPosition);
    /// The direction from one to the other, from 0 to 360 degrees anticlockwise from the first axis.
    [[nodiscard]] static float GetAngleBetweenPoints(Engine::Vec2 from, Engine::Vec2 to);
    /// Pauses the game and frees the cursor for the menu, or undoes that.
    void MenuToggle(bool isActive);

    void OnStart() override { InitializeElements(); }
    void OnDestroy() override;

private:
    void InitializeElements();

    UIState _uiState = UIState::None;
    bool _isInitialized = false;
};

} // namespace UI
