/*
 * Runs the TV as a small state machine: `TVState` holds the focus and the current screen, and
 * `UpdatePanels` turns the two into visible panels. Panels call back through `ShowPanel` and
 * `PanelClosed`, while logins, the lesson door and the trainee's approach come in through the
 * focus methods. The selection lives in the world, and a copy of the last started one stays here
 * for as long as its lesson waits. `StartUp` must finish before a login can take effect.
 */
#include "game/lobby/tv/TVManager.h"

#include "game/lobby/tv/FeedbackPanel.h"
#include "game/lobby/tv/HeaderPart.h"
#include "game/lobby/tv/IntroPanel.h"
#include "game/lobby/tv/MenuPanel.h"
#include "game/lobby/tv/ScorePanel.h"
#include "game/lobby/tv/ScreenSaverPanel.h"
#include "game/scoring/ScoreManager.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/navigation/Navigator.h"

namespace Area
{
namespace
{

using ScreenState = TVState::ScreenState;
using StageFramework::AccountDtosFrontend;
using StageFramework::StaticDtos;
using StageFramework::TrainingGlobals;

constexpr double kPreferencesPollSeconds = 0.5;

/// Gives the screen a hidden group, and puts on it the component that fills and works that group.
template <typename Part, typename... Args>
Part& AddPart(Engine::Canvas& screen, std::string name, TVManager& tv, Args&&... args)
{
    Engine::Group& group = screen.Add(std::move(name));
    group.SetShown(false);
    return group.GetEntity().Add<Part>(tv, group, std::forward<Args>(args)...);
}

} // namespace

// Every part receives a reference to this manager while it is still under construction.
// `PanelBase` merely stores it; captions that need the back-end wait for `Init`.
TVManager::TVManager(Parts parts, std::vector<SlideData> slides)
    : _parts(parts), _screenSaverPanel(AddPart<ScreenSaverPanel>(parts.screen, "screenSaver", *this)),
      _introPanel(AddPart<IntroPanel>(parts.screen, "intro", *this, parts.narration, std::move(slides))),
      _menuPanel(AddPart<MenuPanel>(parts.screen, "menu", *this)),
      _feedbackPanel(AddPart<FeedbackPanel>(parts.screen, "feedback", *this)),
      _scorePanel(AddPart<ScorePanel>(parts.screen, "score", *this)),
      _headerPart(AddPart<HeaderPart>(parts.screen, "header", *this))
{
}

TVState& TVManager::State() const
{
    return GetWorld().Get<TVState>();
}

TVSelection& TVManager::Selection() const
{
    return GetWorld().Get<TVSelection>();
}

// Waits for the preferences first, then for the navigator and the back-end, since the panels'
// `Init` and `ToggleFocus` read from them. The state is reset before `UpdatePanels`, so the TV
// begins without focus, on its screen saver.
Base::Routine TVManager::StartUp()
{
    while (!AccountDtosFrontend::Instance(GetWorld()))
        co_await Base::Seconds(kPreferencesPollSeconds);
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    while (!globals.Navigator || !globals.Backend)
        co_await Base::NextFrame();

    State() = {};
    Listen(_parts.interactionObject.selectEvents.OnActivated, [this] { ToggleFocus(true, false); });
    _headerPart.InitHeader();
    _screenSaverPanel.Init();
    _introPanel.Init();
    _menuPanel.Init();
    _feedbackPanel.Init();
    _scorePanel.Init();
    UpdatePanels();

    // Set only after every `Init`, so a login that came earlier is replayed now on panels that are
    // ready.
    _hasStartedUp = true;
    if (_isLoginWaiting)
        OnLoginAccepted();
}

void TVManager::OnLoginAccepted()
{
    // Before start-up this merely remembers the login; the repeated call from `StartUp` clears the
    // mark again.
    _isLoginWaiting = !_hasStartedUp;
    // The terminal accepts the login again at every visit, also while a lesson waits behind its door.
    if (_hasStartedUp)
        ReleaseFocus();
}

void TVManager::OnLevelFailed()
{
    _started = {};
    // Or it would go on sending the trainee to a door that is locked. A trainee at the TV is left there.
    if (!State().IsFocused)
        ReleaseFocus();
}

void TVManager::OnLogout(Engine::World& world)
{
    world.Get<TVSelection>() = {};
}

// Rebuilds the menu, then picks the screen by priority: a waiting lesson, then feedback on a
// finished round, no courses, the lesson menu, and last the introduction. The waiting lesson
// counts only without focus. So a trainee who steps up while one waits after the introduction gets
// the menu, and the screen saver returns to the door hint when they leave.
void TVManager::ToggleFocus(bool isActive, bool hasSelectedLevel)
{
    if (!GetWorld().Get<TrainingGlobals>().UserSession())
        return;

    // The menu is also empty when the user has courses but the catalogue knows none of them.
    _menuPanel.UpdateMenuUserData();
    const bool hasCourses = _menuPanel.HasCourses();
    if (!hasCourses)
        GetLog().Warning("[TVManager] no courses found.");

    TVState& state = State();
    // Without courses the focus is refused even if it was asked for, so the trainee isn't held at
    // an empty menu.
    state.IsFocused = isActive && hasCourses;
    if (!state.IsFocused && hasSelectedLevel)
        state.CurrentScreenState = ScreenState::LessonSelected;
    else if (GetWorld().Get<Score::ScoreManager>().IsEndScoreCalculated)
        state.CurrentScreenState = ScreenState::Feedback;
    else if (!hasCourses)
        state.CurrentScreenState = ScreenState::NoCourses;
    else if (AccountDtosFrontend::Instance(GetWorld())->GetBool(StaticDtos::IntroductionCompleted))
        state.CurrentScreenState = ScreenState::SelectLesson;
    else
        state.CurrentScreenState = ScreenState::Intro;

    // The screen saver's branch of `ShowPanel` also frees the trainee and makes the TV selectable
    // again, the reverse of the two calls below.
    if (!state.IsFocused)
        return ShowPanel(Panel::ScreenSaver);
    _parts.playerSpot.ActivateSpot();
    _parts.interactionObject.ToggleInteractable(false);
    UpdatePanels();
}

void TVManager::LooseFocus(bool hasLevelSelected)
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    if (const auto session = globals.UserSession())
    {
        // The runner is in place and the selection copied before the event is raised, so a
        // listener finds both. The copy also precedes `ToggleFocus`, which rebuilds the menu.
        globals.Navigator->CurrentLessonRunner = session->StartLesson(Selection().SelectedLevel.get());
        _started = Selection();
        LevelRequested.Raise();
    }
    ToggleFocus(false, hasLevelSelected);
}

void TVManager::ReleaseFocus()
{
    ToggleFocus(false, IsLessonWaiting());
}

void TVManager::OnEnterStore()
{
    // The navigator gets its course from the same copy, so the two agree.
    Selection() = _started;
    GetWorld().Get<TrainingGlobals>().Navigator->CurrentCourse = _started.SelectedCourse;
}

void TVManager::ShowPanel(Panel panel)
{
    // Setting the screen doesn't grant the focus: without it, `UpdatePanels` still shows the
    // screen saver. The screen saver's own case leaves the screen state alone, because its hint is
    // chosen by it.
    ScreenState& screen = State().CurrentScreenState;
    switch (panel)
    {
    case Panel::Intro: screen = ScreenState::Intro; break;
    case Panel::Menu: screen = ScreenState::SelectLesson; break;
    case Panel::Feedback: screen = ScreenState::Feedback; break;
    case Panel::Score: screen = ScreenState::Result; break;
    case Panel::ScreenSaver:
        _parts.playerSpot.DeactivateSpot();
        _parts.interactionObject.ToggleInteractable(true);
        break;
    }
    UpdatePanels();
}

void TVManager::PanelClosed(Panel panel)
{
    Panel next = Panel::Menu;
    if (panel == Panel::Intro)
    {
        AccountDtosFrontend::Instance(GetWorld())->SetBool(StaticDtos::IntroductionCompleted, true);
    }
    else if (panel == Panel::Feedback)
    {
        // Reads the mark and clears it in one step, so the next approach doesn't open the feedback
        // again. After a round with a failed course the score follows; when the feedback is closed
        // a second time, the mark is false and the menu follows.
        const bool isAfterRound = std::exchange(GetWorld().Get<Score::ScoreManager>().IsEndScoreCalculated, false);
        const auto& course = Selection().SelectedCourse;
        if (isAfterRound && course && HasOutcome(course->Status))
            next = Panel::Score;
    }
    ShowPanel(next);
}

void TVManager::UpdatePanels()
{
    SetCurrentHeader();
    const TVState& state = State();
    // `LessonSelected` and `NoCourses` have no panel of their own; `ToggleFocus` sets them only
    // when the focus is off, where the screen saver covers them.
    const auto shows = [&](ScreenState screen) { return state.IsFocused && state.CurrentScreenState == screen; };
    _screenSaverPanel.ToggleVisible(!state.IsFocused);
    _introPanel.ToggleVisible(shows(ScreenState::Intro));
    _menuPanel.ToggleVisible(shows(ScreenState::SelectLesson));
    _feedbackPanel.ToggleVisible(shows(ScreenState::Feedback));
    _scorePanel.ToggleVisible(shows(ScreenState::Result));
}

void TVManager::SetCurrentHeader()
{
    const auto& course = Selection().SelectedCourse;
    // Copied into the state before the header refreshes.
    State().CurrentCourseName = course ? course->Title : "";
    _headerPart.UpdateState();
}

} // namespace Area
