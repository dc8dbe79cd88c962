#pragma once

#include "engine/navigation/NavAgent.h"
#include "game/guests/Vocabulary.h"

namespace Engine
{
class Animator;
class CapsuleCollider;
} // namespace Engine

namespace Guest
{

class NpcGuidance;

/// Walks a guest or the coach. The navigation agent proposes a velocity; this decides how fast the character goes
/// and turns, and tells its animator. The entity needs an `Animator` and a `NavAgent`.
class AgentController final : public Engine::Component
{
public:
    enum class AgentState
    {
        Normal,
        SlowDown,
        TargetTurning,
        Stopped
    };

    enum class SpeedState
    {
        Slow,
        Normal
    };

    /// The body, if given, is made as wide as the agent.
    explicit AgentController(Engine::CapsuleCollider* body = nullptr);

    /// Up to this many degrees off its way, the character walks at full speed.
    float MinTurnInPlaceAngle = 15;
    /// Beyond this many it stops and turns on the spot.
    float MaxTurnInPlaceAngle = 50;
    /// Seconds for which it has had a way to go and no speed.
    float NoForwardVelocityTimer = 0;
    /// Writes what it is told to the log.
    bool logging = false;

    /// Answers false, and changes nothing, while the agent is disabled or off the mesh.
    bool NewTarget(Entity& target, const Entity* lookTarget, bool startWalking);
    void Resume();
    void RecalculateAndMove();
    /// A request made while another waits out its delay is dropped.
    void SlowDownToPause(float delay, bool speedStateFast, bool resetTurnTarget);
    /// Brakes first if need be.
    void TurnToPoint(Vec3 worldPosition, bool speedStateFast);
    /// Turns on the spot at once.
    void TurnBackToPreviousTarget(Vec3 turnTarget);
    void ToggleSpeedState(SpeedState speedState);
    /// For a second, lets the character take any bend without stopping.
    void SetTurnAngles();
    void Teleport(Vec3 worldPosition, Quat orientation);
    void Teleport(Vec3 worldPosition, Vec3 lookWorldPosition);
    void RegisterNpcGuidance(const NpcGuidance& npcGuidance) { _npcGuidance = &npcGuidance; }

    [[nodiscard]] AgentState State() const { return _agentState; }
    [[nodiscard]] Entity& Root() const { return GetEntity(); }
    [[nodiscard]] Engine::NavAgent& NavigationAgent() const { return *_agent; }
    [[nodiscard]] Entity* WalkTarget() const { return _walkTarget; }
    /// The point to face once standing.
    [[nodiscard]] const std::optional<Vec3>& TurnTarget() const { return _turnTarget; }
    [[nodiscard]] Vec3 AgentVelocity() const { return _agentVelocity; }
    [[nodiscard]] bool IsMoving() const { return _shown.isMoving; }
    [[nodiscard]] bool IsTurningOnSpot() const { return _shown.isTurningOnSpot; }
    [[nodiscard]] bool IsStandingStill() const { return _shown.isStandingStill; }
    /// Seconds for which it has stood at its destination.
    [[nodiscard]] float ArrivedTimer() const { return _arrivedTimer; }
    [[nodiscard]] float CurrentSpeedMultiplier() const;
    /// Held up, or in the game's pause.
    [[nodiscard]] bool IsPaused() const;
    /// How near counts as arrived.
    [[nodiscard]] float AgentErrorDistance() const;
    /// Its guidance is still working out where to go.
    [[nodiscard]] bool IsCalculating() const;
    [[nodiscard]] bool HasPath() const;
    /// Along the path; 99 without one.
    [[nodiscard]] float DistanceToTarget() const;
    [[nodiscard]] bool IsAtDestination() const;
    /// The same, but the first true answer for a destination raises `OnHasArrived`.
    bool HasArrived();
    /// Whether `OnHasArrived` has been spent on the current destination.
    [[nodiscard]] bool HasInvokedArrived() const { return _hasInvokedArrived; }
    [[nodiscard]] bool IsTurning() const { return _agentState == AgentState::TargetTurning || _turnTarget; }
    [[nodiscard]] bool HasNoForwardVelocity() const;
    [[nodiscard]] bool IsAgentFacingTarget(const Entity* target) const;

    Base::Event<> OnStopped;
    Base::Event<Entity&> OnHasArrived;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// What the animator was last told.
    struct Shown
    {
        bool isMoving = false;
        bool isTurningOnSpot = false;
        bool isStandingStill = false;
        float speed = 1;
        float yawNormal = 0;
    };

    void TogglePause(bool paused);
    void StopOrReleaseAgent();
    void Walk();
    void Brake();
    void Turn();
    void Stand();
    void UpdateAnimator();
    void Trace(const std::string& text) const;
    [[nodiscard]] bool IsUnderWay() const;
    [[nodiscard]] float TurnFactor(float angle) const;
    [[nodiscard]] Quat FacingPoint(Vec3 point) const;

    Handle<Engine::CapsuleCollider> _body;
    Engine::NavAgent* _agent = nullptr;
    Engine::Animator* _animator = nullptr;
    const NpcGuidance* _npcGuidance = nullptr;
    Base::Subscription _onPauseChange;

    AgentState _agentState = AgentState::Normal;
    SpeedState _speedState = SpeedState::Normal;
    bool _speedStateFast = false;
    Handle<Entity> _walkTarget;
    std::optional<Vec3> _turnTarget;
    Vec3 _agentVelocity{0};
    float _arrivedTimer = 0;
    bool _hasInvokedArrived = false;
    bool _isMoving = false;
    bool _isTurningOnSpot = false;
    Shown _shown;
    Engine::RoutineId _delayedStop{};
    Engine::RoutineId _wideTurns{};
};

} // namespace Guest
