#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "framework/session/Menu.h"
#include "game/lobby/TVState.h"
#include "game/player/objects/InteractObject.h"
#include "game/player/rig/PlayerSpot.h"

namespace Area
{

class HeaderPart;
class MenuPanel;
class PanelBase;
struct SlideData;

enum class Panel
{
    Intro,
    Menu,
    Feedback,
    Score,
    ScreenSaver
};

/// The course and lesson that were chosen on the TV. A service of the world, so they are still chosen after a round.
struct TVSelection
{
    std::optional<Kiv::Framework::MenuCourse> SelectedCourse;
    std::shared_ptr<const Kiv::Framework::ILessonInfo> SelectedLevel;
};

/// The staff room's TV: decides which panel it shows, holds the trainee in front of it and starts the chosen lesson.
class TVManager final : public Engine::Component
{
public:
    struct Parts
    {
        /// An empty canvas of the screen "Tv", which the TV fills with its header and panels.
        Engine::Canvas& screen;
        ObjectInteraction::BaseObjectSelectable& interactionObject;
        Player::PlayerSpot& playerSpot;
        Engine::AudioSource& click;
        Engine::AudioSource& narration;
    };

    TVManager(Parts parts, std::vector<SlideData> slides);

    /// Does nothing while nobody is logged in.
    void ToggleFocus(bool isActive, bool hasSelectedLevel);
    /// Starts the selected lesson and lets the trainee go.
    void LooseFocus(bool hasLevelSelected);
    /// Takes the focus away, or refreshes the screen saver when nobody stands at the TV. A lesson started earlier that
    /// still waits behind its door stays selected, so the TV sends the trainee there as the door does.
    void ReleaseFocus();
    void ShowPanel(Panel panel);
    void PanelClosed(Panel panel);
    /// Refreshes the header, and shows the one panel that the state and the focus call for.
    void UpdatePanels();
    void SetCurrentHeader();
    void PlayTvClick() const { _parts.click.Play(); }

    /// Shows the screen saver, still on a lesson that waits behind its door. A login that comes before the TV has
    /// started up takes effect when it has.
    void OnLoginAccepted();
    /// The lesson door could not load the started lesson, so none waits behind it any more.
    void OnLevelFailed();
    /// Selects the started lesson again. The trainee may have browsed on since, and its feedback goes by the selection.
    void OnEnterStore();
    /// Forgets the selection. It needs no TV, since the trainee can also log out in the shop.
    static void OnLogout(Engine::World& world);

    [[nodiscard]] TVState& State() const;
    [[nodiscard]] TVSelection& Selection() const;

    /// A lesson has been started, and its bundles are wanted.
    Base::Event<> LevelRequested;

    void OnStart() override { StartRoutine(StartUp()); }

private:
    Base::Routine StartUp();
    [[nodiscard]] bool IsLessonWaiting() const { return _started.SelectedLevel != nullptr; }

    Parts _parts;
    PanelBase& _screenSaverPanel;
    PanelBase& _introPanel;
    MenuPanel& _menuPanel;
    PanelBase& _feedbackPanel;
    PanelBase& _scorePanel;
    HeaderPart& _headerPart;
    /// The selection that was last started; empty while no lesson waits behind the door.
    TVSelection _started;
    bool _hasStartedUp = false;
    bool _isLoginWaiting = false;
};

} // namespace Area
