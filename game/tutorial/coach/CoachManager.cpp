/*
 * Moves the coach along the tour and lets her speak. For walking, one target entity is moved about
 * and she is sent to it; OnUpdate makes her wait for a trainee who lags behind and frees her when
 * she is stuck, and every arrival ends in CoachArrived, which clears the walking state. For
 * talking, a chosen option runs through Converse: the trainee's line, then her answer.
 * Explanations join at SpeakLoaded, so both kinds of line finish in EndLine.
 */
#include "game/tutorial/coach/CoachManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Gaze.h"
#include "engine/animation/LipSync.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/walking/AgentController.h"
#include "game/player/dialog/PlayerInteraction.h"
#include "game/player/events/PauseManager.h"
#include "game/player/hud/Crosshair.h"
#include "game/player/hud/PlayerUIManager.h"
#include "game/player/rig/PlayerBase.h"
#include "game/tutorial/Services.h"
#include "game/tutorial/TutorialManager.h"
#include "stage/TrainingGlobals.h"

using namespace Engine;

namespace Tutorial
{
namespace
{

using enum TutorialManager::NextStageType;

// The same distance makes her wait and lets her go on. The minimum walking time below keeps her
// from switching back and forth at its edge.
constexpr float kWaitingDistanceMetres = 5;
/// She walks on for at least this long before she waits again.
constexpr double kWaitTimeOutSeconds = 5;
// Must stay longer than the turn below, so that one recovery has put the turning angles back
// before another can begin.
constexpr double kStuckSeconds = 4;
constexpr double kUnstuckTurnSeconds = 1.5;
/// Before each line, and between the trainee's and her own.
constexpr double kBreathSeconds = 0.2;

constexpr std::pair<std::string_view, TutorialManager::NextStageType> kSteeringLines[] = {
    {"tut_player_productenzoeken", ProductenZoeken},
    {"tut_player_rondleidingopnieuw", OpnieuwRondleiding},
    {"tut_player_klaar", VrijLopen}};

Player::PlayerInteraction& InteractionOf(World& world)
{
    return *Handle(TraineeOf(world).PlayerInteraction());
}

UI::Crosshair& CrosshairOf(World& world)
{
    return *Handle(world.Single<UI::PlayerUIManager>())->Crosshair;
}

} // namespace

CoachManager::CoachManager(Guest::AgentController& coachController, AudioSource& voice, Entity& coachTarget)
    : _coachController(coachController), _coachAudioSource(voice), _coachTarget(coachTarget)
{
    Listen(coachController.OnHasArrived, [this](Entity& destination) { CoachArrived(destination); });
}

CoachManager* CoachManager::Instance(World& world)
{
    return FindInstance<CoachManager>(world, "CoachManager");
}

Entity* CoachManager::CoachTransform() const
{
    return &_coachController->Root();
}

void CoachManager::OnEnable()
{
    _onPauseChange = GetWorld().Get<Pause::PauseManager>().OnPauseChange.Subscribe([this](bool isPaused) {
        // Only a walk that was under way is taken up again. If she was waiting for the trainee,
        // OnUpdate decides when she goes on.
        if (!isPaused && _isCoachTargetSet && !_isCoachWaitingForPlayer)
            StartRoutine(ResumeWalking());
    });
}

void CoachManager::OnStart()
{
    CoachTransform()->Get<LipSync>().SetSource(*_coachAudioSource);
    _coachController->Teleport(_coachTarget->Position(), _coachTarget->Rotation());
}

// Walking

void CoachManager::MoveCoach(Vec3 coachPosition, std::optional<Vec3> coachRotation, bool instant)
{
    _coachTarget->Place(coachPosition, coachRotation ? FromEuler(*coachRotation) : _coachTarget->Rotation());
    // While she waits only the target moves. ResumeWalking later sends her to wherever it stands
    // by then.
    if (_isCoachWaitingForPlayer)
        return;
    // Cleared before she is sent off, because the arrival may be raised within this call and a
    // listener may set it; clearing it afterwards would wipe that out.
    CoachIsAtLocation = false;
    if (!instant)
        return WalkToTarget();
    _coachController->Teleport(_coachTarget->Position(), _coachTarget->Rotation());
    // Reports the arrival directly, so callers get the same event as after a walk.
    CoachArrived(*_coachTarget);
}

void CoachManager::MoveCoachTo(const Entity& spot, bool instant)
{
    MoveCoach(spot.Position(), ToEuler(spot.Rotation()), instant);
}

void CoachManager::WalkToTarget()
{
    // Set before the walk starts, since an immediate arrival clears it again. Set later, it would
    // leave her on her way to a place where she already stands.
    _isCoachTargetSet = true;
    _coachController->NewTarget(*_coachTarget, _coachTarget->Children().at(0), true);

    // The locomotion reports each destination once, so one that she has reached before would never be heard of.
    const bool wasReported = _coachController->HasInvokedArrived();
    if (_coachController->HasArrived() && wasReported)
        CoachArrived(*_coachTarget);
}

void CoachManager::CoachArrived(Entity& destination)
{
    _coachStuckTime.reset();
    // The state is cleared before the event goes out, so that a listener can send her on at once.
    // Otherwise MoveCoach could still take her for waiting, or the new walk would lose its flag.
    _resettingCoachStuck = _isCoachWaitingForPlayer = _isCoachTargetSet = false;
    OnCoachArrived.Raise(destination);
}

void CoachManager::OnUpdate()
{
    if (!_isCoachTargetSet)
        return;
    const bool isFollowed = IsTraineeWithin(GetWorld(), kWaitingDistanceMetres, CoachTransform()->Position());
    if (_isCoachWaitingForPlayer)
    {
        // Having walked on at 20 s, she will not wait again before 25 s, however far behind the
        // trainee is.
        if (isFollowed)
            StartRoutine(ResumeWalking());
    }
    else if (!isFollowed && GetTime().GameSeconds() >= _waitTimestamp + kWaitTimeOutSeconds)
    {
        WaitForPlayer();
    }
    CheckStuck();
}

// _isCoachTargetSet stays true, which keeps OnUpdate checking whether the trainee has caught up.
void CoachManager::WaitForPlayer()
{
    _isCoachWaitingForPlayer = true;
    _coachController->SlowDownToPause(0, false, false);
    TurnCoachToFacePlayer(-1);
}

Base::Routine CoachManager::ResumeWalking()
{
    // Cleared before the wait below, so that OnUpdate does not start this routine again in each
    // frame until the agent is live.
    _isCoachWaitingForPlayer = false;
    _waitTimestamp = GetTime().GameSeconds();
    while (!_coachController->NavigationAgent().IsLive())
        co_await Base::NextFrame();
    WalkToTarget();
}

// Only standing still on her way counts; waiting and having arrived do not. If she stops at 10 s,
// the recovery starts at 14 s. The flag allows one attempt per standstill, until she moves or
// arrives.
void CoachManager::CheckStuck()
{
    const bool isOnHerWay = _isCoachTargetSet && !_isCoachWaitingForPlayer && !CoachIsAtLocation;
    if (Normalized(Flattened(_coachController->NavigationAgent().Velocity())) != Vec3(0))
    {
        _coachStuckTime.reset();
        _resettingCoachStuck = false;
    }
    else if (isOnHerWay && !_coachStuckTime)
    {
        _coachStuckTime = GetTime().GameSeconds();
    }

    if (isOnHerWay && _coachStuckTime && GetTime().GameSeconds() >= *_coachStuckTime + kStuckSeconds &&
        !std::exchange(_resettingCoachStuck, true))
        StartRoutine(GetUnstuck());
}

Base::Routine CoachManager::GetUnstuck()
{
    GetLog().Info("[CoachManager] Coach appears stuck, resetting rotation & start moving again.");
    // With limits of 0 and 180 degrees a turn of any size can be made on the spot. The old limits
    // are kept and put back at the end.
    const float minAngle = std::exchange(_coachController->MinTurnInPlaceAngle, 0);
    const float maxAngle = std::exchange(_coachController->MaxTurnInPlaceAngle, 180);
    _coachController->TurnToPoint(_coachTarget->Position(), false);
    co_await Base::Seconds(kUnstuckTurnSeconds);

    // She may have arrived or begun to wait during the turn, and then must not be sent off again.
    if (_isCoachTargetSet && !_isCoachWaitingForPlayer)
        WalkToTarget();
    _coachController->MinTurnInPlaceAngle = minAngle;
    _coachController->MaxTurnInPlaceAngle = maxAngle;
}

void CoachManager::TurnCoachToFacePlayer(float focusDurationSeconds)
{
    const Player::PlayerBase& trainee = TraineeOf(GetWorld());
    _coachController->TurnToPoint(trainee.Body().Position(), false);
    CoachTransform()->Get<Gaze>().LookAt(trainee.Head(), focusDurationSeconds);
}

// Talking

const AudioSource& CoachManager::Voice() const
{
    return *_coachAudioSource;
}

void CoachManager::OnCoachHovered()
{
    if (!_canInteractWithCoach)
        return;
    CoachTransform()->Get<CapsuleCollider>().SetEnabled(true);
    InteractionOf(GetWorld()).Set3DIconOnCoach();
}

void CoachManager::OnCoachUnHovered()
{
    CallAfter(0, [this] { InteractionOf(GetWorld()).ReleaseCoachFocus(); });
}

void CoachManager::OnCoachSelected()
{
    // A new dialog cannot be opened until EndLine has closed the current one.
    if (_canInteractWithCoach && !_inConversation)
        InteractionOf(GetWorld()).OpenCoachDialog();
}

CoachDialogProvider CoachManager::DialogProvider() const
{
    return CoachDialogProvider(*GetWorld().Get<StageFramework::TrainingGlobals>().TrainerBackend);
}

std::vector<CoachManager::DialogOptionPm> CoachManager::GetDialogOptions()
{
    return DialogProvider().GetDialogOptions(_currentCoachState);
}

void CoachManager::DialogOptionChosen(const DialogOptionPm& option)
{
    _inConversation = true;
    for (const auto& [key, nextStage] : kSteeringLines)
        if (option.DialogAssetId == key)
            Handle(TutorialManager::Instance(GetWorld()))->SetNextStageType(nextStage);
    StartRoutine(Converse(option));
}

// The option is taken by value, because the routine goes on after the caller's reference may be
// gone.
Base::Routine CoachManager::Converse(DialogOptionPm option)
{
    co_await PlayerSay(option);

    std::optional<DialogOptionPm> answer;
    // When her answer has no line, the lookup throws. The conversation must still be ended here,
    // or she could not be spoken to again.
    if (!GetLog().Guard([&] { answer = DialogProvider().GetCoachReaction(option); }))
        co_return EndLine();
    AudioClipPtr clip;
    co_await LoadVoice(GetWorld(), "colleague", answer->DialogAssetId, clip);
    // A clip of 3 s gives a look of 4 s, which covers the breath before the line as well.
    TurnCoachToFacePlayer(clip->Length() + 1);
    co_await SpeakLoaded(clip, answer);
}

Base::Routine CoachManager::PlayerSay(DialogOptionPm option)
{
    AudioClipPtr clip;
    co_await LoadVoice(GetWorld(), "player", option.DialogAssetId, clip);
    CrosshairOf(GetWorld()).SetState(UI::Crosshair::CrosshairState::Hidden, true, true);
    AudioSource& voice = *Handle(TraineeOf(GetWorld()).AudioSource());
    voice.SetClip(clip);
    voice.Play();
    // Converse goes on only after this, so a clip of 2 s holds her answer back for 2.2 s.
    co_await Base::Seconds(clip->Length() + kBreathSeconds);
}

void CoachManager::CoachExplanation(AudioClipPtr audioClip)
{
    StartRoutine(SpeakLoaded(std::move(audioClip), std::nullopt));
}

// The clip must be loaded already. Only answers carry a dialog option and are acted out; the
// animator flags raised for that are lowered after the line, while an explanation has none.
Base::Routine CoachManager::SpeakLoaded(AudioClipPtr audioClip, std::optional<DialogOptionPm> dialog)
{
    _coachAudioSource->SetClip(audioClip);
    co_await Base::Seconds(kBreathSeconds);
    _coachAudioSource->Play();

    auto& animator = CoachTransform()->Get<Animator>();
    std::vector<std::string> flags;
    if (dialog)
        flags = Guest::ActOutLine(animator, *dialog);
    co_await UnpausedSeconds(GetWorld(), audioClip->Length());
    EndLine();
    for (const std::string& flag : flags)
        animator.SetBool(flag, false);
}

// Every line of hers ends here, also an answer that could not be found. Listeners are told first,
// while InConversation still answers true.
void CoachManager::EndLine()
{
    OnTalkedWithCoach.Raise();
    CrosshairOf(GetWorld()).Unlock();
    _inConversation = false;
    InteractionOf(GetWorld()).Set3DIconOnCoach();
}

} // namespace Tutorial
