/*
 * Runs the option menu as a small state machine: keys, focus loss and buttons lead to Show, which
 * stores the state and has UpdateMenuPanel redraw the panels and tell the HUD and the hints of an
 * opening or closing. Start waits for the HUD and the services before it fills in the captions.
 * Leaving for the lobby and logging out are routines that first wait until the navigator is idle,
 * and the logout looks the menu up again after its wait.
 */
#include "app/menu/MenuManager.h"

#include "app/login/ModusSwitcher.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "framework/storage/Data.h"
#include "game/player/events/ObserverHandler.h"
#include "game/player/events/PauseManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/hints/HintManager.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/helpers/Utilities.h"
#include "stage/logging/GameDataLogger.h"
#include "stage/navigation/Navigator.h"
#include "stage/platform/PlatformInfo.h"

using namespace StageFramework;
using Kiv::Framework::FwLabel;

namespace UI::Menu
{
namespace
{

constexpr double kServicesPollSeconds = 0.5;
/// A shorter loss of focus, as when the window changes its mode, does not interrupt the game.
constexpr double kFocusGraceSeconds = 0.3;

bool IsOpen(MenuManager::MenuState state)
{
    return state == MenuManager::MenuState::Selection || state == MenuManager::MenuState::Settings;
}

/// Elsewhere the desktop gives the window its buttons, or there is no window.
bool NeedsWindowControls(Engine::World& world)
{
    return PlatformInfo::GetCurrentPlatformType(world) == PlatformType::Desktop && !IsTouchControlled(world) &&
           world.Get<Engine::Display>().fullScreen;
}

} // namespace

// Runs before Start has read the navigator's flags, so the lobby button is hidden for now. In the
// starting state UpdateMenuPanel just hides the panels and returns before it reaches UpdateState.
void MenuManager::OnCreate()
{
    _parts.toLobbyButton->SetShown(false);
    _parts.version->SetText(App::VersionText(GetWorld()));
    UpdateMenuPanel();
}

Base::Routine MenuManager::Start()
{
    while (!GetWorld().Single<PlayerUIManager>())
        co_await Base::NextFrame();
    const TrainingGlobals& globals = Globals();
    while (!globals.Navigator || !globals.Backend)
        co_await Base::Seconds(kServicesPollSeconds);

    _isInStore = globals.Navigator->IsLevelRunning;
    _isTutorial = globals.Navigator->IsTutorialRunning;
    UpdateMenuPanel();
    // Called on its own, because UpdateMenuPanel gets that far just when the main panel is
    // showing.
    UpdateState();
    Listen(globals.SceneSwitcher->ScenesLoaded, [this] { OnScenesLoaded(); });

    _parts.header->SetText(globals.Label(FwLabel::AppName));
    _parts.resumeButton->SetText(globals.Label(FwLabel::ResumeButton));
    _parts.settingsButton->SetText(globals.Label(FwLabel::SettingsButton));
    _parts.toLobbyButton->SetText(globals.Label(_isTutorial ? FwLabel::TutorialSkipButton : FwLabel::ToLobbyButton));
    _parts.toLobbyButton->SetState(_isTutorial ? "skip" : "stop");
    _parts.logOffButton->SetText(globals.Label(FwLabel::LogOffButton));
}

void MenuManager::OnScenesLoaded()
{
    // Until a load has finished this stays false, and UpdateMenuPanel does not look for the hint
    // manager.
    _tutorialLoaded = _isTutorial;
    // The switcher has just released all sound, not knowing that the menu was opened during its fade.
    if (GetWorld().Get<Pause::PauseManager>().IsPaused())
        GetWorld().Get<Engine::Audio>().SetPaused(true);
}

void MenuManager::OnUpdate()
{
    if (_state != MenuState::Hidden && GetWorld().Get<Engine::Input>().WentDown(Engine::Key::Escape))
        ToggelMenu();
}

// Focus changes while the user types are ignored. Otherwise a loss starts one timed check, and the
// focus at its end decides: lost at 0 s, back at 0.1 s and lost again at 0.2 s, the menu opens at
// 0.3 s.
void MenuManager::OnAppFocus(bool focused)
{
    if (Globals().IsUserTyping)
        return;
    _isFocused = focused;
    // Focus coming back must not release the sound of a paused game.
    if (focused && !GetWorld().Get<Pause::PauseManager>().IsPaused())
        GetWorld().Get<Engine::Audio>().SetPaused(false);
    if (!focused && !_delayRunning)
        StartRoutine(OpenUnlessFocusReturns());
}

Base::Routine MenuManager::OpenUnlessFocusReturns()
{
    // Keeps a second loss of focus during the wait from starting a second routine.
    _delayRunning = true;
    co_await Base::Seconds(kFocusGraceSeconds);
    if (!_isFocused)
        Open();
    _delayRunning = false;
}

void MenuManager::ToggelMenu()
{
    _state == MenuState::Collapsed ? Open() : ResumePlay();
}

Base::Routine MenuManager::LeaveForLobby()
{
    // A switch that takes this scene away ends the routine, and there is then nothing left to stop.
    co_await Globals().Navigator->UntilIdle();
    Globals().GameDataLogger->SendLogData(GetWorld().Get<Pause::PauseManager>().TotalTimePaused(), true);
    ResumePlay();
    if (_isTutorial)
        Engine::Handle(GetWorld().Single<Tutorial::TutorialManager>())->TutorialFinished();
    else
        Globals().Navigator->LoadLobby();
}

void MenuManager::OnLogOut()
{
    // The wish to log out outlives this scene, so the switcher hosts the wait.
    Globals().SceneSwitcher->StartRoutine(LogOutWhenIdle(GetWorld()));
}

// Static and given the world, because the menu that asked may be destroyed during the wait. The
// menu found afterwards does the logging out.
Base::Routine MenuManager::LogOutWhenIdle(Engine::World& world)
{
    const TrainingGlobals& globals = world.Get<TrainingGlobals>();
    co_await globals.Navigator->UntilIdle();
    const Engine::Handle menu = world.Single<MenuManager>();
    if (!menu)
        co_return;
    menu->LogOut();

    // The scene plays on while it fades. What it stores in that time must not pass to the next user.
    while (menu && globals.SceneSwitcher->IsBusyLoading())
        co_await Base::NextFrame();
    if (auto* preferences = AccountDtosFrontend::Instance(world))
        preferences->ClearPreference();
}

// Closes the menu before it asks for the login scene, resets the pause manager after that, and
// tells the listeners last.
void MenuManager::LogOut()
{
    Engine::World& world = GetWorld();
    world.Get<Score::ScoreManager>().IsEndScoreCalculated = false;
    Globals().Backend->Logout();
    if (_isTutorial)
        world.Get<Player::ObserverHandler>().Reset();
    ResumePlay();
    Globals().Navigator->LoadLoginLoader(false, false);
    if (auto* preferences = AccountDtosFrontend::Instance(world))
        preferences->LogoutAndWaitOnLogin();
    world.Get<Pause::PauseManager>().Reset();
    OnLogout.Raise();
}

void MenuManager::Open()
{
    SetMessage();
    ToSelectionMenu();
}

void MenuManager::Show(MenuState state)
{
    _state = state;
    UpdateMenuPanel();
}

void MenuManager::UpdateMenuPanel()
{
    const bool isOpen = IsOpen(_state);
    // The exchange records the new state and yields the one drawn before, so the HUD and the hints
    // hear of real changes alone: Collapsed to Selection tells them true, Selection to Settings
    // nothing, Settings to Collapsed false.
    if (isOpen != IsOpen(std::exchange(_lastState, _state)))
    {
        if (PlayerUI)
            PlayerUI->MenuToggle(isOpen);
        if (auto* hints = _tutorialLoaded ? GetWorld().Single<Tutorial::HintManager>() : nullptr)
            hints->HideHintsUI(isOpen);
    }

    const bool isSelection = _state == MenuState::Selection;
    _parts.menuSelectionContainer->SetShown(isSelection);
    _parts.settingsContainer->SetShown(_state == MenuState::Settings);
    if (_parts.windowControls)
        _parts.windowControls->SetShown(isSelection && NeedsWindowControls(GetWorld()));
    _parts.screen->SetShown(isOpen);
    if (!isSelection)
        return;

    UpdateState();
    if (!IsTouchControlled(GetWorld()))
        _parts.resumeButton->Select();
}

void MenuManager::UpdateState()
{
    // The name is built once and kept. While it is empty each update tries again, as the session
    // or its user info may come later.
    if (const auto session = Globals().UserSession(); _fullName.empty() && session && session->UserInfo())
    {
        const Kiv::Framework::UserInfo& user = *session->UserInfo();
        _fullName =
            Utilities::BuildFullName(user.FirstName.value_or(""), user.Prefix.value_or(""), user.LastName.value_or(""));
    }
    _parts.username->SetText(_fullName);
    _parts.toLobbyButton->SetShown(_isInStore || _isTutorial);
    _parts.version->SetText(App::VersionText(GetWorld()));

    // A waiting message takes the lesson's place: lesson is then null, so the header is blank and
    // the message fills the intro.
    const auto lesson = _isInStore && _message.empty() ? Globals().Navigator->LastLessonInfo() : nullptr;
    _parts.levelHeader->SetText(lesson ? lesson->Title : "");
    _parts.levelIntro->SetText(lesson ? lesson->IntroDescription : _message);
}

void MenuManager::SetMessage()
{
    // Taking the message empties the global one, so it lasts for one opening. Coming back from the
    // settings does not pass here and keeps it.
    _message = std::exchange(Globals().OptionMenuMessage, {});
}

TrainingGlobals& MenuManager::Globals() const
{
    return GetWorld().Get<TrainingGlobals>();
}

} // namespace UI::Menu
