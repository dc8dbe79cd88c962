#pragma once

#include "game/player/hud/PlayerUIManager.h"

namespace StageFramework
{
class TrainingGlobals;
}

namespace UI::Menu
{

/// The option menu of the lobby, the shop and the tutorial. The game is paused for as long as it is open.
class MenuManager final : public OptionMenuBase
{
public:
    enum class MenuState
    {
        Hidden,    ///< Closed, and Escape does nothing.
        Collapsed, ///< Closed.
        Selection, ///< The main panel.
        Settings
    };

    struct Parts
    {
        Engine::Handle<Engine::Canvas> screen;
        Engine::Handle<Engine::Widget> menuSelectionContainer;
        Engine::Handle<Engine::Widget> settingsContainer;
        Engine::Handle<Engine::Widget> windowControls; ///< May be absent.
        Engine::Handle<Engine::Text> header;
        Engine::Handle<Engine::Text> version;
        Engine::Handle<Engine::Text> username;
        Engine::Handle<Engine::Text> levelHeader;
        Engine::Handle<Engine::Text> levelIntro;
        Engine::Handle<Engine::Button> resumeButton;
        Engine::Handle<Engine::Button> settingsButton;
        Engine::Handle<Engine::Button> toLobbyButton;
        Engine::Handle<Engine::Button> logOffButton;
    };

    explicit MenuManager(Parts parts) : _parts(std::move(parts)) {}

    [[nodiscard]] MenuState State() const { return _state; }
    /// A hidden menu counts as active too.
    [[nodiscard]] bool IsActive() const { return _state != MenuState::Collapsed; }

    void CollapseMenu(bool doHide) override { Show(doHide ? MenuState::Hidden : MenuState::Collapsed); }
    void ToggelMenu() override;
    void ResumePlay() { Show(MenuState::Collapsed); }
    void ToSelectionMenu() { Show(MenuState::Selection); }
    void ToSettingsMenu() { Show(MenuState::Settings); }

    // These two let a running scene switch end first, since the switcher would drop theirs.

    /// Stops the lesson, or skips the tutorial.
    void ToLobby() { StartRoutine(LeaveForLobby()); }
    void OnLogOut();

    Base::Event<> OnLogout;

    void OnCreate() override;
    void OnStart() override { StartRoutine(Start()); }
    void OnUpdate() override;
    void OnAppFocus(bool focused) override;

private:
    Base::Routine Start();
    Base::Routine OpenUnlessFocusReturns();
    Base::Routine LeaveForLobby();
    static Base::Routine LogOutWhenIdle(Engine::World& world);
    void LogOut();
    void OnScenesLoaded();

    void Open();
    void Show(MenuState state);
    void UpdateMenuPanel();
    void UpdateState();
    void SetMessage();
    [[nodiscard]] StageFramework::TrainingGlobals& Globals() const;

    Parts _parts;
    MenuState _state = MenuState::Collapsed;
    MenuState _lastState = MenuState::Collapsed;
    bool _isInStore = false;
    bool _isTutorial = false;
    bool _tutorialLoaded = false;
    std::string _message;
    std::string _fullName;
    bool _isFocused = true;
    bool _delayRunning = false;
};

} // namespace UI::Menu
