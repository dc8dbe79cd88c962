#pragma once

#include "game/player/rig/FPSLookController.h"
#include "game/player/rig/PlayerSpot.h"
#include "game/player/rig/Walking.h"
#include "game/tutorial/coach/CoachManager.h"
#include "game/tutorial/goals/Goal.h"

namespace Tutorial
{

enum class PlayerPositioningTime
{
    BeforeExplanation, ///< At once.
    AfterExplanation   ///< With a glide.
};

struct StageSettings
{
    /// The key of the coach's line, without "_keyboard" or "_touch".
    std::string explanationAssetId;
    // What the trainee may do while the goals run.
    Player::MovementInputController::Direction allowedMovementDirection =
        Player::MovementInputController::Direction::All;
    Player::FPSLookController::LookMode useMouseAxis = Player::FPSLookController::LookMode::Free;
    bool CanTalkToCoach = false;
    CoachState CurrentCoachState = CoachState::PracticeDialog;
    /// Where the trainee is put; may be absent.
    Engine::Handle<Player::PlayerSpot> PlayerTargetPosition;
    PlayerPositioningTime TimeToWarpPlayer = PlayerPositioningTime::AfterExplanation;
};

/// One step of the tour. The coach explains it while the trainee stands and listens; then its goals run, with their
/// hints, until all that are required are done.
class TutorialStage final : public Engine::Component, public Player::IObserver
{
public:
    /// The stage on an entity of this name is followed by extra practice when its optional goals were left undone.
    static constexpr const char* kFollowTheCoachName = "CoachVolgen";

    explicit TutorialStage(StageSettings settings) : _settings(std::move(settings)) {}

    /// Also raised when the stage is cut short.
    Base::Event<TutorialStage&> OnCompleted;

    /// For the scene's set-up, which fills in the settings of that kind. A stage needs at least one goal.
    GoalFactory& AddGoal(GoalFactory::GoalType type);

    [[nodiscard]] const StageSettings& Settings() const { return _settings; }
    /// Null when it has no goal of that kind.
    [[nodiscard]] const GoalFactory* FindGoal(GoalFactory::GoalType type) const;
    /// From the moment at which the trainee gets the controls until the stage ends.
    [[nodiscard]] bool AreGoalsRunning() const { return _phase == Phase::Playing; }

    void StartStage() { StartRoutine(DoStartStage()); }
    void TutorialStageFinished();
    /// Makes it fresh for another tour.
    void ResetStage();

    void UpdateTriggered(Player::ObservableType observableType, Guest::Npc* fromNpc) override;

private:
    enum class Phase
    {
        Idle,
        Preparing,
        Playing
    };

    struct Entry
    {
        Engine::Handle<Goal> goal;
        bool isCompleted = false;
        Base::Subscription onCompleted;
        Base::Subscription onUncompleted;
    };

    Base::Routine DoStartStage();
    Base::Routine StageExplanation();
    Base::Routine StartExplanation();
    Base::Routine Initialize();
    Base::Routine DoPlayerWarp(bool instant);
    Base::Routine ShowHintsOnIdle();
    [[nodiscard]] const Zel::Trainer::Backend::DialogsRow* GetPlatformDependentExplanation() const;
    [[nodiscard]] bool WarpsPlayer(PlayerPositioningTime time) const;
    void LimitControls(Player::MovementInputController::Direction walking, Player::FPSLookController::LookMode looking);
    /// Answers false when a goal was done at once and that ended the stage.
    bool ArmGoals();
    void ShowHints(const Entry& entry);
    void OnGoalCompleted(Entry& entry);
    void OnGoalUncompleted(Entry& entry);
    void StopIdleHints();

    StageSettings _settings;
    std::vector<Entry> _goals;
    std::string _explanationText;
    Engine::AudioClipPtr _explanationAudioClip;
    Phase _phase = Phase::Idle;
    bool _playerIsMoving = false;
    bool _playerHeadIsMoving = false;
    std::optional<Engine::RoutineId> _idleHints;
};

} // namespace Tutorial
