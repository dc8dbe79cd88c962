/*
 * Makes a guest give way to a faster one it touches, and sets it walking again later. A trigger
 * contact leads to a speed comparison, and the guest that loses it asks its controller to brake;
 * once the controller reports the stop, the navigation agent goes off and the obstacle on. While
 * held up, the guest checks about every three seconds whether its neighbours are blocked too, and
 * a release after a short random delay reverses the swap. The controller must have found its agent
 * before OnStart runs here.
 */
#include "game/guests/walking/AgentAvoidance.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/guests/Services.h"

#include <algorithm>

namespace Guest
{
namespace
{

using AgentState = AgentController::AgentState;

constexpr float kCheckSeconds = 3;
constexpr int kMaxChecksPerYield = 2;
/// Someone farther than this from straight ahead is behind.
constexpr float kBehindDegrees = 117;
constexpr float kShortestReleaseSeconds = 0.35f;
constexpr float kLongestReleaseSeconds = 0.55f;

AgentAvoidance* AvoidanceOf(const Engine::Collider& collider)
{
    return collider.HasTag("Npc") && collider.IsTrigger() ? collider.GetEntity().Find<AgentAvoidance>() : nullptr;
}

float ForwardSpeedOf(const AgentController& controller)
{
    return glm::dot(controller.AgentVelocity(), controller.Root().Forward());
}

} // namespace

void AgentAvoidance::OnCreate()
{
    auto& body = GetEntity().Get<Engine::RigidBody>();
    body.SetKinematic(true);
    body.SetUsesGravity(false);
    _navMeshObstacle = GetEntity().Get<Engine::NavObstacle>();
}

void AgentAvoidance::OnStart()
{
    const Engine::NavAgent& agent = _controller->NavigationAgent();
    const Vec3 centre =
        GetEntity().Position() - _controller->Root().Position() + Vec3(0, agent.height / 2, agent.radius / 2);

    auto& capsule = GetEntity().Get<Engine::CapsuleCollider>();
    capsule.SetHeight(agent.height);
    capsule.SetCentre(centre);
    _navMeshObstacle->radius = agent.radius / 2;
    _navMeshObstacle->height = agent.height;
    _navMeshObstacle->centre = centre;
    _navMeshObstacle->SetEnabled(false);

    // The controller raises this for other stops too, such as arriving, so only a guest that gave
    // way turns into an obstacle.
    Listen(_controller->OnStopped, [this] {
        if (_isBlocked)
            ToggleState(true);
    });
}

void AgentAvoidance::OnTriggerEnter(Engine::Collider& other)
{
    AgentAvoidance* guest = AvoidanceOf(other);
    if (!guest || std::ranges::count(_collideList, guest, &Handle<AgentAvoidance>::Get) > 0)
        return;
    // Listed whatever the two states are, since CheckBlockedState later asks every neighbour
    // whether it is blocked.
    _collideList.emplace_back(guest);
    if (_controller->State() == AgentState::Normal && guest->AgentController().State() == AgentState::Normal)
        CompareAgents(guest->AgentController());
}

void AgentAvoidance::OnTriggerExit(Engine::Collider& other)
{
    std::erase(_collideList, AvoidanceOf(other));
}

void AgentAvoidance::CompareAgents(const Guest::AgentController& otherAgent)
{
    const Entity& root = _controller->Root();
    const float angle =
        Engine::AngleBetween(Engine::Flattened(otherAgent.Root().Position() - root.Position()), root.Forward());
    // Equal speeds do not block. At 0.8 against 1.2 this guest stops, unless the other lies, say,
    // 130 degrees off its front.
    if (angle <= kBehindDegrees && ForwardSpeedOf(*_controller) < ForwardSpeedOf(otherAgent))
        BlockAgent();
}

void AgentAvoidance::BlockAgent()
{
    _controller->SlowDownToPause(0, false, false);
    if (!std::exchange(_isBlocked, true))
        _checksWhileBlocked = 0;
}

void AgentAvoidance::OnUpdate()
{
    // A guest that still waits for its turn to come in has its agent off, too.
    const bool isHeldUp = _isBlocked || (_controller->IsLive() && !_controller->NavigationAgent().IsLive());
    if (!isHeldUp || IsGamePaused(GetWorld()))
        return;
    _timePassed += GetTime().Delta();
    if (_timePassed <= kCheckSeconds)
        return;
    _timePassed = 0;
    CheckBlockedState();
}

void AgentAvoidance::CheckBlockedState()
{
    std::erase_if(_collideList, [](const AgentAvoidance* guest) { return !guest || !guest->IsLive(); });
    // Blocked neighbours do not count as in the way, or two blocked guests would wait for each
    // other. An empty list is clear as well.
    const bool isWayClear =
        std::ranges::all_of(_collideList, [](const AgentAvoidance* guest) { return guest->_isBlocked; });
    // The first failed check returns with a count of 1; the second makes it 2 and releases the
    // guest anyway.
    if (!isWayClear && ++_checksWhileBlocked < kMaxChecksPerYield)
        return;

    _isBlocked = false;
    StopRoutine(_release);
    _release = StartRoutine(ReleaseAgent(GetRandom().Real(kShortestReleaseSeconds, kLongestReleaseSeconds)));
}

Base::Routine AgentAvoidance::ReleaseAgent(float delay)
{
    co_await Base::Seconds(delay);
    while (IsGamePaused(GetWorld()))
        co_await Base::NextFrame();

    if (_controller->State() == AgentState::Stopped || _controller->State() == AgentState::SlowDown)
        _controller->Resume();
    _isBlocked = false;
    ToggleState(false);
}

void AgentAvoidance::ToggleState(bool enableNavMeshObstacle)
{
    Component* on = _navMeshObstacle;
    Component* off = &_controller->NavigationAgent();
    if (!enableNavMeshObstacle)
        std::swap(on, off);
    // A switch-on still pending from an earlier swap would bring back the component being turned
    // off here.
    StopRoutine(_behaviorEnabler);
    off->SetEnabled(false);
    _behaviorEnabler = StartRoutine(SwitchOn(on));
}

Base::Routine AgentAvoidance::SwitchOn(Handle<Component> component)
{
    // Waiting at least one frame keeps the agent and the obstacle from being on together during a
    // swap.
    do
        co_await Base::NextFrame();
    while (IsGamePaused(GetWorld()));
    component->SetEnabled(true);
}

} // namespace Guest
