/*
 * Steers one character as a state machine that advances once a frame. Requests from outside change
 * the state and the walk and turn targets; OnUpdate then stops or frees the agent, runs the step
 * for the current state, records the velocity and feeds the animator. Normal goes through braking
 * to Stopped, Stopped passes into TargetTurning while a turn target is set, and only Resume leads
 * back to Normal. The velocity recorded at the end of one update is where the next one starts its
 * blending, so the order inside OnUpdate matters.
 */
#include "game/guests/walking/AgentController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/guests/Services.h"
#include "game/guests/walking/NpcGuidance.h"
#include "game/player/events/PauseManager.h"
#include "stage/helpers/CustomMath.h"

#include <fmt/core.h>

namespace Guest
{
namespace
{

using Engine::Facing;

/// Below this many metres a second a character counts as standing.
constexpr float kMagnitudeError = 0.1f;
/// Below this many it is getting nowhere.
constexpr float kVelocityMinimum = 0.05f;
constexpr float kTurnAngleError = 1;
constexpr float kAnimationFloatError = 0.025f;
constexpr float kYawShareOfTurnSpeed = 0.1f;

constexpr float kBrakingRate = 10;
constexpr float kSmoothTurnMultiplier = 0.015f;
constexpr float kSlowMultiplier = 0.5f;
constexpr float kFastMultiplier = 2.5f;
constexpr float kArrivalSlackMetres = 0.25f;
/// Beyond the agent's radius.
constexpr float kApproachMetres = 2;
constexpr float kSpeedShareOnArrival = 0.15f;
constexpr float kNoPathMetres = 99;
constexpr float kWideTurnSeconds = 1;

constexpr int kStandingPriority = 0;
constexpr int kWalkingPriority = 50;

std::string Describe(Vec3 v)
{
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

const char* Describe(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace

AgentController::AgentController(Engine::CapsuleCollider* body) : _body(body) {}

void AgentController::OnCreate()
{
    _animator = Root().Find<Engine::Animator>();
    _agent = Root().Find<Engine::NavAgent>();
    if (!_animator || !_agent)
    {
        GetLog().Error("@AgentController, Some objects don't exist, disabling this class");
        SetEnabled(false);
        return;
    }
    // Walk, Brake and Turn set the rotation themselves, so the agent must not turn the entity as
    // well.
    _agent->turnsEntity = false;
    _agent->arrivalDistance = AgentErrorDistance();
}

void AgentController::OnEnable()
{
    _onPauseChange =
        GetWorld().Get<Pause::PauseManager>().OnPauseChange.Subscribe([this](bool paused) { TogglePause(paused); });
}

void AgentController::OnStart()
{
    _agent->SetEnabled(true);
    if (_body)
        _body->SetRadius(_agent->radius);
}

void AgentController::OnDisable()
{
    _onPauseChange.Reset();
}

void AgentController::TogglePause(bool paused)
{
    // When the pause ends, a live agent is set free whatever the state. The next
    // StopOrReleaseAgent stops one that must stand and raises OnStopped again, which lets
    // AgentAvoidance put a blocked guest's obstacle back in place of the agent.
    _agent->SetEnabled(!paused);
    if (_agent->IsLive())
        _agent->isStopped = paused;
    _animator->speed = paused ? 0 : 1;
}

bool AgentController::NewTarget(Entity& target, const Entity* lookTarget, bool startWalking)
{
    if (!_agent->IsOnMesh())
    {
        UpdateAnimator();
        return false;
    }
    Trace(fmt::format("{} Triggered >> New Target. (pos: {}, resume walk: {})", Root().Name(),
                      Describe(target.Position()), Describe(startWalking)));
    _walkTarget = target;
    if (lookTarget)
        _turnTarget = lookTarget->Position();
    // Asking for the same place again keeps the path and the arrival already reported; a new place
    // makes OnHasArrived due again.
    if (!_agent->HasPath() || Engine::Normalized(_agent->Destination() - target.Position()) != Vec3(0))
    {
        _hasInvokedArrived = false;
        _agent->SetDestination(target.Position());
    }
    if (startWalking)
        Resume();
    return true;
}

void AgentController::Resume()
{
    Trace("Triggered >> Resume Walk.");
    _agentState = AgentState::Normal;
    _speedStateFast = false;
}

// Fetches where the target is now, in case it has moved. Unlike NewTarget it leaves the arrival
// flag alone, so an arrival already reported is not raised again.
void AgentController::RecalculateAndMove()
{
    if (_agent->IsLive() && _walkTarget)
        _agent->SetDestination(_walkTarget->Position());
    Resume();
}

void AgentController::SlowDownToPause(float delay, bool speedStateFast, bool resetTurnTarget)
{
    Trace(fmt::format("Triggered >> SlowDown To Pause. (delay: {} fast: {})", delay, Describe(speedStateFast)));
    // Done before the check below, so a dropped request still clears the turn target.
    if (resetTurnTarget)
        _turnTarget.reset();
    if (IsRoutineRunning(_delayedStop))
        return;

    // The state is chosen when the delay ends, because the character may have come to rest in the
    // meantime.
    const auto stop = [this, speedStateFast] {
        Trace(fmt::format("Execute >> SlowDown To Pause. (fast: {})", Describe(speedStateFast)));
        _agentState = IsUnderWay() ? AgentState::SlowDown : AgentState::Stopped;
        _speedStateFast = speedStateFast;
    };
    _delayedStop = CallAfter(delay, stop);
}

void AgentController::TurnToPoint(Vec3 worldPosition, bool speedStateFast)
{
    if (!_agent->IsLive())
        return;
    Trace(fmt::format("Triggered >> Turn To Point. (pos: {}, fastState: {})", Describe(worldPosition),
                      Describe(speedStateFast)));
    _speedStateFast = speedStateFast;
    _turnTarget = worldPosition;
    // From SlowDown the way leads through Brake to Stopped, where Stand finds the turn target and
    // starts the turn.
    _agentState = IsUnderWay() ? AgentState::SlowDown : AgentState::TargetTurning;
}

void AgentController::TurnBackToPreviousTarget(Vec3 turnTarget)
{
    _turnTarget = turnTarget;
    _agentState = AgentState::TargetTurning;
}

void AgentController::ToggleSpeedState(SpeedState speedState)
{
    Trace(fmt::format("Triggered >> Toggle Speed State. (speedState: {})",
                      speedState == SpeedState::Slow ? "Slow" : "Normal"));
    _speedState = speedState;
}

void AgentController::SetTurnAngles()
{
    // The id doubles as a flag that TurnFactor reads. A repeated call starts the second afresh,
    // and the callback must clear the id or wide bends would stay allowed for good.
    StopRoutine(_wideTurns);
    _wideTurns = CallAfter(kWideTurnSeconds, [this] { _wideTurns = {}; });
}

void AgentController::Teleport(Vec3 worldPosition, Quat orientation)
{
    Trace(fmt::format("Triggered >> Teleport. (pos: {}, rot: {})", Describe(worldPosition),
                      Describe(Engine::ToEuler(orientation))));
    _arrivedTimer = 0;
    _agent->Warp(worldPosition);
    Root().SetRotation(orientation);
    _agentState = AgentState::Stopped;
}

void AgentController::Teleport(Vec3 worldPosition, Vec3 lookWorldPosition)
{
    Teleport(worldPosition, Facing(Engine::Flattened(lookWorldPosition - worldPosition)));
}

float AgentController::CurrentSpeedMultiplier() const
{
    if (_speedStateFast)
        return kFastMultiplier;
    return _speedState == SpeedState::Slow ? kSlowMultiplier : 1;
}

bool AgentController::IsPaused() const
{
    return (_agentState != AgentState::Normal && (!_agent->IsLive() || _agent->isStopped)) || IsGamePaused(GetWorld());
}

float AgentController::AgentErrorDistance() const
{
    return _agent->radius + kArrivalSlackMetres;
}

bool AgentController::IsCalculating() const
{
    return _npcGuidance && _npcGuidance->IsBusy();
}

bool AgentController::HasPath() const
{
    // While the guidance is busy an old path does not count, so the agent is made to stand and the
    // distance reads 99.
    return !IsCalculating() && _agent->HasPath();
}

float AgentController::DistanceToTarget() const
{
    return HasPath() ? _agent->RemainingDistance() : kNoPathMetres;
}

bool AgentController::IsAtDestination() const
{
    return _agent->IsOnMesh() && _walkTarget && DistanceToTarget() <= AgentErrorDistance();
}

bool AgentController::HasArrived()
{
    if (!IsAtDestination())
        return false;
    // The flag is set before the event goes out, so a listener that calls HasArrived does not
    // raise it again, and one that sets a new destination leaves it cleared.
    if (!std::exchange(_hasInvokedArrived, true))
        OnHasArrived.Raise(*_walkTarget);
    return true;
}

bool AgentController::HasNoForwardVelocity() const
{
    return _agent->IsLive() && _agentState != AgentState::Stopped && HasPath() &&
           glm::length(_agent->Velocity()) < kVelocityMinimum;
}

bool AgentController::IsAgentFacingTarget(const Entity* target) const
{
    // Measures the angle only for a paused character that is not turning; otherwise, or with a
    // null target, the answer is true. When measured, 5 degrees off gives false and 0.8 true.
    return !IsPaused() || _isTurningOnSpot || !target ||
           Engine::AngleBetween(Root().Rotation(), FacingPoint(target->Position())) <= kTurnAngleError;
}

void AgentController::OnUpdate()
{
    if (IsGamePaused(GetWorld()))
        return;
    const float seconds = GetTime().Delta();
    _arrivedTimer = _agentState == AgentState::Stopped && HasArrived() ? _arrivedTimer + seconds : 0;
    NoForwardVelocityTimer = HasNoForwardVelocity() ? NoForwardVelocityTimer + seconds : 0;

    if (_agent->IsLive())
        StopOrReleaseAgent();
    // A listener to the stop may just have switched the agent off.
    if (_agent->IsLive())
    {
        switch (_agentState)
        {
        case AgentState::Normal: Walk(); break;
        case AgentState::SlowDown: Brake(); break;
        case AgentState::TargetTurning: Turn(); break;
        case AgentState::Stopped: Stand(); break;
        }
    }
    _agentVelocity = _agent->IsLive() && !_agent->isStopped && HasPath() ? _agent->Velocity() : Vec3(0);
    UpdateAnimator();
}

void AgentController::StopOrReleaseAgent()
{
    // SlowDown is left out because the agent has to keep moving while Brake takes its speed down.
    const bool mustStand = !HasPath() || _agentState == AgentState::TargetTurning || _agentState == AgentState::Stopped;
    // Acts only on a change, so one stop raises OnStopped once rather than each frame.
    if (mustStand == _agent->isStopped)
        return;
    _agent->isStopped = mustStand;
    _agent->avoidancePriority = mustStand ? kStandingPriority : kWalkingPriority;
    if (mustStand)
        OnStopped.Raise();
}

float AgentController::TurnFactor(float angle) const
{
    if (_wideTurns != Engine::RoutineId::None)
        return 1;
    // With limits of 15 and 50 degrees, 15 gives 1, 50 gives 0 and the midpoint 32.5 gives 0.5.
    return Engine::SmoothStep(1 - Engine::InverseLerp(MinTurnInPlaceAngle, MaxTurnInPlaceAngle, angle));
}

void AgentController::Walk()
{
    if (!HasPath())
        return;
    const float multiplier = CurrentSpeedMultiplier();
    const float step = multiplier * GetTime().Delta();
    const Vec3 desired = _agent->DesiredVelocity();
    const bool wantsToGo = glm::length(desired) > kMagnitudeError;
    const float distance = DistanceToTarget();
    const float alignment = TurnFactor(Engine::AngleBetween(Engine::Flattened(desired), Root().Forward()));

    // The factor is smoothed, so with the default limits it falls below 0.1, and the turn on the
    // spot begins, at about 43 degrees rather than 50.
    _isTurningOnSpot = alignment < kMagnitudeError && wantsToGo;
    _isMoving = glm::length(_agentVelocity) >= kMagnitudeError;
    if (_isTurningOnSpot)
    {
        // Sheds speed by a share: with a multiplier of 1 and a frame of 0.02 seconds, 1 metre a
        // second becomes 0.8.
        _agent->SetVelocity(Engine::Lerp(_agentVelocity, Vec3(0), kBrakingRate * step));
        // A walker that has to step round someone on its last metre must face the way round, or it never sets off.
        const bool headsForCorner = distance < 1 && !_agent->IsSwerving();
        const Quat goal = headsForCorner ? FacingPoint(_agent->SteeringTarget()) : Facing(desired);
        Root().SetRotation(Engine::TurnTowards(Root().Rotation(), goal, _agent->angularSpeed * step));
    }
    else
    {
        // Eases off towards the target: with a radius of 0.4 the pace is 1 at 2.4 metres and 0.575
        // at 1.2, and the floor of 0.15 keeps the character moving until it counts as arrived.
        const float pace = Engine::Lerp(kSpeedShareOnArrival, 1.0f, distance / (_agent->radius + kApproachMetres));
        const Vec3 goal = desired * alignment * multiplier * pace;
        _agent->SetVelocity(Engine::Lerp(_agentVelocity, goal, _agent->acceleration * step));
        const float turnRate = _agent->angularSpeed * (1 + alignment) / 2 * kSmoothTurnMultiplier;
        if (wantsToGo)
            Root().SetRotation(Engine::Slerp(Root().Rotation(), Facing(desired), turnRate * step));
    }
    // The state stays Normal on arrival. Brake replaces the velocity set above, blending from the
    // same recorded one, frame after frame until it switches to Stopped.
    if (HasArrived())
        Brake();
}

void AgentController::Brake()
{
    const float step = CurrentSpeedMultiplier() * GetTime().Delta();
    const Vec3 desired = _agent->DesiredVelocity();
    _agent->SetVelocity(Engine::Lerp(_agentVelocity, Vec3(0), kBrakingRate * step));
    // Without a desired velocity there is no direction left to face, so the state becomes Stopped
    // at once, even with speed left.
    if (glm::length(_agent->Velocity()) > kMagnitudeError && desired != Vec3(0))
        Root().SetRotation(
            Engine::Slerp(Root().Rotation(), Facing(desired), _agent->angularSpeed * kSmoothTurnMultiplier * step));
    else
        _agentState = AgentState::Stopped;
}

void AgentController::Turn()
{
    const Quat goal = _turnTarget ? FacingPoint(*_turnTarget) : Root().Rotation();
    _isTurningOnSpot = Engine::AngleBetween(Root().Rotation(), goal) > kTurnAngleError;
    if (_isTurningOnSpot)
    {
        const float degrees = _agent->angularSpeed * CurrentSpeedMultiplier() * GetTime().Delta();
        Root().SetRotation(Engine::TurnTowards(Root().Rotation(), goal, degrees));
        return;
    }
    // Must be cleared, or Stand would send the character straight back into the turn.
    _turnTarget.reset();
    _agentState = AgentState::Stopped;
}

void AgentController::Stand()
{
    _isMoving = false;
    // Returns before the fast flag is cleared, so a turn asked for with speedStateFast stays fast
    // from braking to its end.
    if (_turnTarget)
    {
        _agentState = AgentState::TargetTurning;
        return;
    }
    _isTurningOnSpot = false;
    _speedStateFast = false;
}

void AgentController::UpdateAnimator()
{
    Engine::Animator& animator = *_animator;
    if (!animator.IsLive())
        return;
    if (!_agent->IsLive())
    {
        animator.SetBool("IsStandingStill", true);
        animator.SetBool("IsMoving", false);
        return;
    }

    const auto yawNormalTo = [this](Vec3 direction) {
        return StageFramework::CustomMath::SignedAngle(direction, Root().Forward(), true) / 180;
    };
    if (!_isTurningOnSpot)
    {
        _shown.yawNormal = _isMoving ? yawNormalTo(_agent->DesiredVelocity()) : 0;
        _shown.speed = CurrentSpeedMultiplier();
    }
    else if (!_shown.isTurningOnSpot)
    {
        // Taken once, on the first frame of the turn, so the animation keeps the size of the whole
        // turn while the angle left shrinks.
        _shown.yawNormal = yawNormalTo(_turnTarget ? *_turnTarget - Root().Position() : _agent->DesiredVelocity());
        // A turn of 90 degrees gives a yaw of 0.5 and a speed of 0.95, times the multiplier.
        _shown.speed =
            Engine::Lerp(1 - kYawShareOfTurnSpeed, 1.0f, std::abs(_shown.yawNormal)) * CurrentSpeedMultiplier();
    }

    // Compared before _shown is overwritten below. The second case sets the flag when a turn on
    // the spot ends in walking, where _isMoving itself may not have changed.
    if (_isMoving != _shown.isMoving || (_shown.isTurningOnSpot && !_isTurningOnSpot && _isMoving))
        animator.SetBool("IsMoving", _isMoving && !_isTurningOnSpot);
    _shown.isMoving = _isMoving;
    _shown.isTurningOnSpot = _isTurningOnSpot;
    _shown.isStandingStill = _agentState == AgentState::Stopped;
    animator.SetBool("IsTurningOnSpot", _isTurningOnSpot);

    const float forwardSpeed = glm::dot(_agentVelocity, Root().Forward());
    const float forward = std::abs(forwardSpeed) > kAnimationFloatError ? forwardSpeed / _agent->speed : 0;
    const bool isAtRest = std::abs(forward) < kAnimationFloatError && std::abs(_shown.yawNormal) < kAnimationFloatError;
    animator.SetBool("IsStandingStill", _shown.isStandingStill || isAtRest);

    const float seconds = GetTime().Delta();
    animator.SetFloat("ForwardNormal", forward, 0.75f, seconds);
    animator.SetFloat("YawNormal", _shown.yawNormal, 0.75f, seconds);
    animator.SetFloat("AnimSpeed", _shown.speed, 0.5f, seconds);
}

bool AgentController::IsUnderWay() const
{
    // An agent that is free but still at speed 0 counts too; Brake then settles it into Stopped.
    return _agent->IsOnMesh() && (glm::length(_agent->Velocity()) > kMagnitudeError || !_agent->isStopped);
}

Quat AgentController::FacingPoint(Vec3 point) const
{
    return Facing(Engine::Flattened(point - Root().Position()));
}

void AgentController::Trace(const std::string& text) const
{
    if (logging)
        GetLog().Info("@AgentController: " + text);
}

} // namespace Guest
