#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/guests/Vocabulary.h"

namespace Guest
{

/// Drives an animator's floats "Speed" and "AngularSpeed". Angles are radians here.
class AnimatorSetup
{
public:
    explicit AnimatorSetup(Engine::Animator& animator) : _anim(animator) {}

    /// Eases towards a speed, and towards the turning that would make up the angle.
    void Setup(float speed, float angle);
    void Stop() { Turn(0); }
    /// Turns on the spot from this moment.
    void Turn(float angle);

private:
    Engine::Animator& _anim;
};

/// A walker for scenery figures that is led by its animation: the agent only proposes, and the figure goes as fast
/// and turns as much as its animator's floats say. Guests and coach use `AgentController` instead.
class NavMeshAgentController final : public Engine::Component
{
public:
    NavMeshAgentController(float slowWalkMaxSpeed, float normalWalkMaxSpeed)
        : _slowWalkMaxSpeed(slowWalkMaxSpeed), _normalWalkMaxSpeed(normalWalkMaxSpeed)
    {
    }

    float ArrivedTimer = 0;
    Base::Event<> OnHasArrived;

    void StartMoving(Vec3 target, bool isSlowWalking);
    void SetTarget(Vec3 target);
    void ResetTarget();
    void SetIsSlowWalking(bool isSlowWalking);
    void SetIsPaused(bool isPaused);
    void SetStandStill(bool doStop);
    void TurnToTarget(Vec3 goal);
    void SlowDownToPause(float slowDownSpeed);
    /// The agent is off for a moment afterwards.
    void Teleport(Vec3 location, Quat orientation);
    void EnableAgent() { _agent->SetEnabled(true); }

    /// Also true while the agent is off. The change to true raises `OnHasArrived`.
    bool HasArrived();
    float RemainingDistance() { return HasArrived() ? 0 : _agent->RemainingDistance(); }
    [[nodiscard]] bool IsAgentEnabled() const { return _agent && _agent->IsEnabled(); }
    [[nodiscard]] bool IsMoving() const { return _anim && !_anim->GetBool("StandStill"); }
    [[nodiscard]] bool IsTurning() const { return IsRoutineRunning(_turnRoutine); }
    [[nodiscard]] bool IsSlowingDown() const { return IsRoutineRunning(_slowDownRoutine); }

    void OnStart() override;
    void OnUpdate() override;

private:
    void FollowPath();
    void FollowAnimation();
    Base::Routine Turn(Vec3 goal);
    Base::Routine SlowDown(float slowDownSpeed);
    [[nodiscard]] float RadiansTo(Vec3 direction) const;

    float _slowWalkMaxSpeed;
    float _normalWalkMaxSpeed;
    Handle<Engine::Animator> _anim;
    Handle<Engine::NavAgent> _agent;
    std::optional<Vec3> _target;
    bool _hasArrived = false;
    bool _isSlowWalking = false;
    bool _isPaused = false;
    Engine::RoutineId _turnRoutine{};
    Engine::RoutineId _slowDownRoutine{};
};

} // namespace Guest
