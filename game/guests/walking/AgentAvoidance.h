#pragma once

#include "game/guests/walking/AgentController.h"

namespace Guest
{

/// When two walking guests touch, the slower one stops and stands as an obstacle until the way is clear.
/// Its entity carries the tag "Npc", a capsule trigger, a rigid body and the obstacle.
class AgentAvoidance final : public Engine::Component
{
public:
    explicit AgentAvoidance(Guest::AgentController& controller) : _controller(controller) {}

    [[nodiscard]] bool IsBlocked() const { return _isBlocked; }
    [[nodiscard]] Guest::AgentController& AgentController() const { return *_controller; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void CompareAgents(const Guest::AgentController& otherAgent);
    void BlockAgent();
    void CheckBlockedState();
    Base::Routine ReleaseAgent(float delay);
    void ToggleState(bool enableNavMeshObstacle);
    Base::Routine SwitchOn(Handle<Component> component);

    Handle<Guest::AgentController> _controller;
    Handle<Engine::NavObstacle> _navMeshObstacle;
    std::vector<Handle<AgentAvoidance>> _collideList;
    bool _isBlocked = false;
    float _timePassed = 0;
    int _checksWhileBlocked = 0;
    Engine::RoutineId _behaviorEnabler{};
    Engine::RoutineId _release{};
};

} // namespace Guest
