/*
 * Lets the animation set the pace of a walking figure. The agent proposes a velocity, `FollowPath`
 * turns it into the animator's speed and turning floats, and `FollowAnimation` reads the eased
 * floats back to rotate the figure and drive the agent. The agent is off after `OnStart` until a
 * target is set. A turn on the spot runs as a routine over several frames, and `FollowPath` is
 * left out meanwhile because both write the same floats.
 */
#include "game/guests/aids/NavMeshAgentController.h"

#include "stage/helpers/CustomMath.h"

namespace Guest
{
namespace
{

using Engine::kRadiansPerDegree;

constexpr float kAngleResponseSeconds = 0.8f;
constexpr float kAngularSpeedDampSeconds = 0.8f;
constexpr float kSpeedDampSeconds = 0.3f;
constexpr float kDeadZoneRadians = 4 * kRadiansPerDegree;
constexpr float kTurnedRadians = 6 * kRadiansPerDegree;
constexpr float kTurnsPerSecond = 3;
constexpr float kSlowDownMetres = 3;
constexpr float kCreepingSpeed = 0.1f;
constexpr float kAgentOffSeconds = 0.1f;
/// A figure that eases to a halt never stands exactly on its destination.
constexpr float kMinStoppingMetres = 0.2f;

} // namespace

// The angle becomes a rate: 0.4 radians to make up asks for 0.5 radians a second, and the animator
// eases towards that.
void AnimatorSetup::Setup(float speed, float angle)
{
    const float seconds = _anim.GetTime().Delta();
    _anim.SetFloat("Speed", speed, kSpeedDampSeconds, seconds);
    _anim.SetFloat("AngularSpeed", angle / kAngleResponseSeconds, kAngularSpeedDampSeconds, seconds);
}

// Here `angle` is already a rate in radians a second, and it is set without easing.
void AnimatorSetup::Turn(float angle)
{
    _anim.SetFloat("Speed", 0);
    _anim.SetFloat("AngularSpeed", angle);
}

void NavMeshAgentController::OnStart()
{
    _anim = GetEntity().Get<Engine::Animator>();
    _agent = GetEntity().Get<Engine::NavAgent>();
    // Rotation is set in this class, so the agent must not turn the figure as well.
    _agent->turnsEntity = false;
    _agent->isStopped = true;
    _agent->SetEnabled(false);
}

void NavMeshAgentController::OnUpdate()
{
    // Comes first because it refreshes `_hasArrived`, which `FollowPath` reads.
    ArrivedTimer = HasArrived() ? ArrivedTimer + GetTime().Delta() : 0;
    if (_agent->HasPath() && !IsTurning())
        FollowPath();
    // Runs without a path too, since a turn on the spot also needs its rotation applied.
    FollowAnimation();
}

void NavMeshAgentController::FollowPath()
{
    if (_agent->RemainingDistance() < kSlowDownMetres)
        _agent->speed = Engine::Lerp(_agent->speed, _slowWalkMaxSpeed, GetTime().Delta());

    // A zero proposal makes speed and angle 0, so the animator eases the figure to a halt.
    const Vec3 desired = _hasArrived || _agent->isStopped ? Vec3(0) : _agent->DesiredVelocity();
    // Only the part along the figure's heading counts: 1.2 at 60 degrees off gives 0.6. Beyond 90
    // degrees it is 0, so the figure turns before it walks.
    const float speed = std::max(glm::dot(desired, GetEntity().Forward()), 0.0f);
    float angle = RadiansTo(desired);
    // A small error is corrected at once instead of being chased through the eased turning.
    if (desired != Vec3(0) && std::abs(angle) < kDeadZoneRadians)
    {
        GetEntity().SetRotation(Engine::Facing(desired));
        angle = 0;
    }
    AnimatorSetup(*_anim).Setup(speed, angle);
}

void NavMeshAgentController::FollowAnimation()
{
    if (!IsMoving())
        return;
    // Radians a second become degrees for this frame: 0.5 over 0.02 seconds is about 0.57 degrees.
    const float degrees = _anim->GetFloat("AngularSpeed") / kRadiansPerDegree * GetTime().Delta();
    GetEntity().SetRotation(Engine::AxisAngle(Engine::kUp, degrees) * GetEntity().Rotation());
    _agent->SetVelocity(GetEntity().Forward() * _anim->GetFloat("Speed"));
}

float NavMeshAgentController::RadiansTo(Vec3 direction) const
{
    if (Engine::Normalized(Engine::Flattened(direction)) == Vec3(0))
        return 0;
    return StageFramework::CustomMath::GetTopAngleBetweenTwoDirections(GetEntity().Forward(), direction) *
           kRadiansPerDegree;
}

bool NavMeshAgentController::HasArrived()
{
    // The order matters: with no agent, or one that is off, its distance is not asked for. A
    // stopping distance of 0 counts as 0.2, one of 0.5 stays.
    const bool hasArrived =
        !IsAgentEnabled() || _agent->RemainingDistance() <= std::max(_agent->stoppingDistance, kMinStoppingMetres);
    // The new value is stored before the event is raised, so a listener that asks again while
    // still arrived does not raise it twice.
    if (std::exchange(_hasArrived, hasArrived) != hasArrived)
    {
        if (hasArrived)
            OnHasArrived.Raise();
        GetLog().Info(hasArrived ? "Has Arrived: True" : "Has Arrived: False");
    }
    return hasArrived;
}

void NavMeshAgentController::StartMoving(Vec3 target, bool isSlowWalking)
{
    // A turn or slow-down still running would go on changing the stand-still flag or the speed.
    StopRoutines();
    SetIsSlowWalking(isSlowWalking);
    SetIsPaused(false);
    SetTarget(target);
}

void NavMeshAgentController::SetTarget(Vec3 target)
{
    _target = target;
    ResetTarget();
}

void NavMeshAgentController::ResetTarget()
{
    EnableAgent();
    if (!_target || *_target == _agent->Destination())
        return;
    // Restores the full speed of the chosen gait, which `FollowPath` may have eased down near the
    // last destination.
    SetIsSlowWalking(_isSlowWalking);
    _agent->SetDestination({_target->x, GetEntity().Position().y, _target->z});
    SetStandStill(false);
}

void NavMeshAgentController::SetIsSlowWalking(bool isSlowWalking)
{
    _isSlowWalking = isSlowWalking;
    // Before `OnStart` there is no agent yet; the flag is kept and `ResetTarget` applies it later.
    if (_agent)
        _agent->speed = isSlowWalking ? _slowWalkMaxSpeed : _normalWalkMaxSpeed;
}

void NavMeshAgentController::SetIsPaused(bool isPaused)
{
    if (isPaused == _isPaused || !IsAgentEnabled())
        return;
    GetLog().Info(isPaused ? "Paused state changed to: True" : "Paused state changed to: False");
    _isPaused = isPaused;
    SetStandStill(isPaused);
}

// Both are needed: the animator's flag halts `FollowAnimation`, and the agent's makes `FollowPath`
// propose nothing.
void NavMeshAgentController::SetStandStill(bool doStop)
{
    _anim->SetBool("StandStill", doStop);
    _agent->isStopped = doStop;
}

void NavMeshAgentController::TurnToTarget(Vec3 goal)
{
    StopRoutine(_turnRoutine);
    _turnRoutine = StartRoutine(Turn(goal));
}

Base::Routine NavMeshAgentController::Turn(Vec3 goal)
{
    // `FollowAnimation` ignores the floats while the figure stands still, so without this the loop
    // would not end.
    SetStandStill(false);
    while (std::abs(RadiansTo(goal - GetEntity().Position())) > kTurnedRadians)
    {
        // The rate shrinks with the angle left: 0.5 radians gives 1.5 a second, 0.2 gives 0.6.
        AnimatorSetup(*_anim).Turn(RadiansTo(goal - GetEntity().Position()) * kTurnsPerSecond);
        co_await Base::NextFrame();
    }
    SetStandStill(true);
    AnimatorSetup(*_anim).Stop();
    GetLog().Info("AI: == Done turning ==");
}

void NavMeshAgentController::SlowDownToPause(float slowDownSpeed)
{
    StopRoutine(_slowDownRoutine);
    _slowDownRoutine = StartRoutine(SlowDown(slowDownSpeed));
}

Base::Routine NavMeshAgentController::SlowDown(float slowDownSpeed)
{
    SetIsPaused(true);
    SetIsSlowWalking(true);
    // With a rate of 0 or less the speed would not fall, so the loop is not entered.
    while (_agent->speed > kCreepingSpeed && slowDownSpeed > 0)
    {
        _agent->speed -= GetTime().Delta() * slowDownSpeed;
        co_await Base::NextFrame();
    }
}

void NavMeshAgentController::Teleport(Vec3 location, Quat orientation)
{
    SetStandStill(true);
    GetEntity().Place(location, orientation);
    AnimatorSetup(*_anim).Stop();
    // Keeps the old path from leading the figure away again. `_target` is unchanged, so a later
    // `ResetTarget` can still send it there.
    _agent->SetDestination(location);
    _agent->SetEnabled(false);
    CallAfter(kAgentOffSeconds, [this] { EnableAgent(); });
}

} // namespace Guest
