/*
 * Takes one stage of the tour from the coach's explanation to its end. DoStartStage runs the parts
 * in turn: fetch text and voice, have the coach speak while the controls are locked, then
 * subscribe to the goals and arm them. After that events drive the stage: goals report that they
 * are done or undone, and the trainee's motion starts and stops the idle hints. Once no required
 * goal is open, TutorialStageFinished tears everything down and tells the listeners. A goal may
 * finish while it is being armed, so _phase is checked after each one.
 */
#include "game/tutorial/TutorialStage.h"

#include "backend/TrainerBackend.h"
#include "game/player/rig/PlayerBase.h"
#include "game/tutorial/Services.h"
#include "game/tutorial/TutorialManager.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;
using Player::FPSLookController;
using Player::MovementInputController;
using Player::ObservableType;

namespace Tutorial
{
namespace
{

constexpr float kCoachHeadMetres = 1.7f;
constexpr float kTurnToCoachSeconds = 1;
constexpr float kAfterExplanationSeconds = 0.5f;
constexpr double kGlideSeconds = 1;
constexpr float kHintLingerSeconds = 1;
constexpr double kIdleSeconds = 5;

HintManager& HintsOf(World& world)
{
    return *Handle(HintManager::Instance(world));
}

CoachManager& CoachOf(World& world)
{
    return *Handle(CoachManager::Instance(world));
}

} // namespace

// The returned settings live in the goal component, not in _goals, so adding more goals does not
// move them.
GoalFactory& TutorialStage::AddGoal(GoalFactory::GoalType type)
{
    auto& goal = GetEntity().AddChild("Goal").Add<Goal>(GetWorld(), type);
    _goals.push_back({.goal = goal});
    return goal.GoalFactory;
}

const GoalFactory* TutorialStage::FindGoal(GoalFactory::GoalType type) const
{
    for (const Entry& entry : _goals)
        if (entry.goal->GoalFactory.Type == type)
            return &entry.goal->GoalFactory;
    return nullptr;
}

Base::Routine TutorialStage::DoStartStage()
{
    _phase = Phase::Preparing;
    if (WarpsPlayer(PlayerPositioningTime::BeforeExplanation))
        co_await DoPlayerWarp(true);
    co_await StageExplanation();
    co_await StartExplanation();
    co_await Initialize();
}

// Tries the line for the current controls first and then the plain key: on a touch device "x"
// looks for "x_touch", then "x". Null when neither exists.
const Zel::Trainer::Backend::DialogsRow* TutorialStage::GetPlatformDependentExplanation() const
{
    const auto& lines = *GetWorld().Get<StageFramework::TrainingGlobals>().TrainerBackend;
    const std::string& key = _settings.explanationAssetId;
    const auto* row =
        lines.GetDialogsRowTest(key + (StageFramework::IsTouchControlled(GetWorld()) ? "_touch" : "_keyboard"));
    return row ? row : lines.GetDialogsRowTest(key);
}

Base::Routine TutorialStage::StageExplanation()
{
    if (const auto* row = GetPlatformDependentExplanation())
    {
        _explanationText = row->OptionText;
        // The clip is kept between tours, so a repeated stage does not load its voice again.
        if (!_explanationAudioClip)
            co_await LoadVoice(GetWorld(), "stageexplanations", row->ClipName(), _explanationAudioClip);
    }
    else
    {
        GetLog().Error("Couldn't find DialogOption with dialogAssetId: " + _settings.explanationAssetId);
        // A missing line must not halt the tour. StartExplanation reads the clip's length, so it
        // needs a clip even here.
        _explanationAudioClip = SilentLine();
    }
    co_await Base::NextFrame();
}

Base::Routine TutorialStage::StartExplanation()
{
    // Locking or freeing the trainee closes the menu, so that waits until the trainee has closed it.
    co_await UntilUnpaused(GetWorld());
    CoachManager& coach = CoachOf(GetWorld());
    // A clip of 4 s gives 4.5 s. The coach takes a breath of 0.2 s before she speaks, so without a
    // pause her line ends at about 4.2 s, before Initialize arms the goals.
    const float seconds = _explanationAudioClip->Length() + kAfterExplanationSeconds;
    coach.TurnCoachToFacePlayer(seconds);
    TraineeOf(GetWorld()).FocusSet(Flattened(coach.CoachTransform()->Position()) + kCoachHeadMetres * kUp);
    co_await UnpausedSeconds(GetWorld(), kTurnToCoachSeconds);
    co_await UntilUnpaused(GetWorld());

    TraineeOf(GetWorld()).FocusRelease();
    // Both controls stay locked during the line; Initialize later sets the limits that this stage
    // allows.
    LimitControls(MovementInputController::Direction::None, FPSLookController::LookMode::None);
    coach.CoachExplanation(_explanationAudioClip);
    co_await UnpausedSeconds(GetWorld(), seconds);
}

Base::Routine TutorialStage::Initialize()
{
    HintsOf(GetWorld()).ShowStageExplanation(_explanationText);
    // Subscribing comes before arming, because a goal can complete inside its own Initialize and
    // that report would otherwise be lost. The handlers keep references into _goals, so no goal
    // may be added from here on.
    for (Entry& entry : _goals)
    {
        BaseGoal& goal = entry.goal->CurrentGoal();
        entry.onCompleted = goal.OnCompleted.Subscribe([this, &entry](BaseGoal&) { OnGoalCompleted(entry); });
        entry.onUncompleted = goal.OnUncompleted.Subscribe([this, &entry](BaseGoal&) { OnGoalUncompleted(entry); });
    }
    // False means that the stage has already ended and cleaned up. Going on would hand out the
    // controls and subscribe to motion events for a finished stage.
    if (!ArmGoals())
        co_return;
    if (WarpsPlayer(PlayerPositioningTime::AfterExplanation))
        co_await DoPlayerWarp(false);

    LimitControls(_settings.allowedMovementDirection, _settings.useMouseAxis);
    if (_settings.CanTalkToCoach)
    {
        CoachOf(GetWorld()).EnableCoachInteraction();
        CoachOf(GetWorld()).SetCoachState(_settings.CurrentCoachState);
    }
    // The flags may still hold the motion of an earlier tour, so they start afresh before the
    // first event comes in.
    _playerIsMoving = _playerHeadIsMoving = false;
    for (const ObservableType kind : kMotionEvents)
        GetWorld().Get<Player::ObserverHandler>().Subscribe(*this, kind);
    _phase = Phase::Playing;
}

// DoPlayerWarp uses the target position without a check of its own, so ask this first.
bool TutorialStage::WarpsPlayer(PlayerPositioningTime time) const
{
    return _settings.PlayerTargetPosition && _settings.TimeToWarpPlayer == time;
}

Base::Routine TutorialStage::DoPlayerWarp(bool instant)
{
    co_await UntilUnpaused(GetWorld());
    TraineeOf(GetWorld()).PlayerSpotSet(*_settings.PlayerTargetPosition, instant);
    // The glide stands still in a pause, and a stage that limits the controls relies on where it ends.
    co_await UnpausedSeconds(GetWorld(), instant ? 0 : kGlideSeconds);
    co_await UntilUnpaused(GetWorld());
    TraineeOf(GetWorld()).PlayerSpotRelease(*_settings.PlayerTargetPosition);
}

void TutorialStage::LimitControls(MovementInputController::Direction walking, FPSLookController::LookMode looking)
{
    Handle(GetWorld().Single<MovementInputController>())->LimitMovement(walking);
    Handle(GetWorld().Single<FPSLookController>())->ChangeControllerState(looking, false);
}

bool TutorialStage::ArmGoals()
{
    // Also called by the idle routine, which arms the goals again to bring their hints back.
    // Completing a goal can run TutorialStageFinished within this call; the phase is then Idle and
    // the remaining goals must not be armed.
    for (const Entry& entry : _goals)
    {
        entry.goal->CurrentGoal().Initialize();
        if (_phase == Phase::Idle)
            return false;
        ShowHints(entry);
    }
    return true;
}

void TutorialStage::ShowHints(const Entry& entry)
{
    for (const HintType hint : entry.goal->CurrentGoal().Hints())
        HintsOf(GetWorld()).ShowHint(hint);
}

void TutorialStage::OnGoalCompleted(Entry& entry)
{
    entry.isCompleted = true;
    // The other hints linger for a second, while Arrow3D is left alone here and is dealt with by
    // HideAllHints when the stage ends.
    for (const HintType hint : entry.goal->CurrentGoal().Hints())
        if (hint != HintType::Arrow3D)
            HintsOf(GetWorld()).HideHintWithDelay(hint, kHintLingerSeconds);

    // Only required goals hold the stage open. With one required and one optional goal, completing
    // the optional one first changes nothing; completing the required one ends the stage, whether
    // or not the optional one is done.
    const auto isOwed = [](const Entry& other) {
        return !other.isCompleted && !other.goal->CurrentGoal().IsOptional();
    };
    if (std::ranges::any_of(_goals, isOwed))
        return;
    // The choice must be made before TutorialStageFinished, which raises OnCompleted within the
    // call.
    if (GetEntity().Name() == kFollowTheCoachName && !std::ranges::all_of(_goals, &Entry::isCompleted))
        Handle(TutorialManager::Instance(GetWorld()))->SetNextStageType(TutorialManager::NextStageType::ExtraLopen);
    TutorialStageFinished();
}

// The goal counts as open again, so the stage cannot end until it is completed once more, unless
// it is optional.
void TutorialStage::OnGoalUncompleted(Entry& entry)
{
    entry.isCompleted = false;
    ShowHints(entry);
}

void TutorialStage::UpdateTriggered(ObservableType observableType, Guest::Npc*)
{
    TrackMotion(observableType, _playerIsMoving, _playerHeadIsMoving);
    if (!_playerIsMoving && !_playerHeadIsMoving && !_idleHints)
        _idleHints = StartRoutine(ShowHintsOnIdle());
    else
        StopIdleHints();
}

// Runs only if the trainee keeps still for the full five seconds, since UpdateTriggered stops it
// on movement.
Base::Routine TutorialStage::ShowHintsOnIdle()
{
    co_await Base::Seconds(kIdleSeconds);
    ArmGoals();
}

void TutorialStage::StopIdleHints()
{
    if (const auto routine = std::exchange(_idleHints, std::nullopt))
        StopRoutine(*routine);
}

// Can be called in any phase, also to cut the explanation short. The phase turns Idle first, so
// that ArmGoals, if it is further up the call stack, stops at once.
void TutorialStage::TutorialStageFinished()
{
    _phase = Phase::Idle;
    StopRoutines();
    // StopRoutines has ended the idle routine too, so its id must not be kept.
    _idleHints.reset();
    Handle(GetWorld().Single<MovementInputController>())->LimitMovement(MovementInputController::Direction::None);
    for (const ObservableType kind : kMotionEvents)
        GetWorld().Get<Player::ObserverHandler>().Unsubscribe(*this, kind);
    HintsOf(GetWorld()).HideAllHints();

    OnCompleted.Raise(*this);
    for (Entry& entry : _goals)
    {
        // Each goal is unhooked before its Exit, so nothing that it reports while leaving can
        // reach this stage.
        entry.onCompleted.Reset();
        entry.onUncompleted.Reset();
        entry.goal->CurrentGoal().Exit();
    }
    CoachOf(GetWorld()).DisableCoachInteraction();
}

// Without this, goals completed in the last tour would not count as open, and the first one
// completed in the new tour could end the stage.
void TutorialStage::ResetStage()
{
    for (Entry& entry : _goals)
    {
        entry.isCompleted = false;
        entry.goal->GoalFactory.LookedAtObject.Reset();
    }
}

} // namespace Tutorial
