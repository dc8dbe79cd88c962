#pragma once

#include "game/player/events/ObserverHandler.h"
#include "game/tutorial/goals/BaseGoal.h"

// The goals that watch the trainee walk and turn, on the event bus.
namespace Tutorial
{

inline constexpr std::array kMotionEvents{Player::ObservableType::PlayerMoved, Player::ObservableType::PlayerStopped,
                                          Player::ObservableType::PlayerHeadMoved,
                                          Player::ObservableType::PlayerHeadStopped};

/// Keeps two flags up to date with one of the `kMotionEvents`.
void TrackMotion(Player::ObservableType event, bool& isWalking, bool& isTurning);

/// Listens to some kinds of event while it is armed, and is done at the first that it `IsMetBy`.
class BusGoal : public BaseGoal, public Player::IObserver
{
public:
    BusGoal(Engine::World& world, std::vector<Player::ObservableType> kinds) : BaseGoal(world), _kinds(std::move(kinds))
    {
    }

    void Initialize() override;
    void Exit() override;
    void UpdateTriggered(Player::ObservableType observableType, Guest::Npc* fromNpc) override;

private:
    [[nodiscard]] virtual bool IsMetBy(Player::ObservableType /*event*/) { return true; }

    std::vector<Player::ObservableType> _kinds;
};

class MoveForward final : public BusGoal
{
public:
    explicit MoveForward(Engine::World& world) : BusGoal(world, {Player::ObservableType::PlayerMovedForward}) {}
    [[nodiscard]] std::vector<HintType> Hints() const override { return {HintType::MoveForward}; }
};

class MoveSideways final : public BusGoal
{
public:
    explicit MoveSideways(Engine::World& world) : BusGoal(world, {Player::ObservableType::PlayerMovedSideways}) {}
    [[nodiscard]] std::vector<HintType> Hints() const override { return {HintType::MoveLeft}; }
};

/// Turning the view so far from where it was when the goal was armed.
class MouseMoved final : public BusGoal
{
public:
    explicit MouseMoved(Engine::World& world) : BusGoal(world, {Player::ObservableType::PlayerHeadMoved}) {}

    float requiredRotationDegrees = 0;

    void Initialize() override;

private:
    [[nodiscard]] bool IsMetBy(Player::ObservableType event) override;
    [[nodiscard]] Engine::Vec2 CurrentLook() const;

    Engine::Vec2 _startRotation{0};
};

/// Walking and turning at the same time.
class MovedWhileUsingMouse final : public BusGoal
{
public:
    explicit MovedWhileUsingMouse(Engine::World& world) : BusGoal(world, {kMotionEvents.begin(), kMotionEvents.end()})
    {
    }

    bool isOptional = true;

    void Initialize() override;
    [[nodiscard]] std::vector<HintType> Hints() const override { return {HintType::MoveForward, HintType::MouseBoth}; }
    [[nodiscard]] bool IsOptional() const override { return isOptional; }

private:
    [[nodiscard]] bool IsMetBy(Player::ObservableType event) override;

    bool _isMoving = false;
    bool _mouseIsMoving = false;
};

class IsAtLocation final : public BusGoal
{
public:
    explicit IsAtLocation(Engine::World& world) : BusGoal(world, {Player::ObservableType::PlayerMoved}) {}

    Engine::Vec3 targetLocation{0};
    float thresholdMetres = 1;

    [[nodiscard]] std::vector<HintType> Hints() const override { return {HintType::Arrow3D}; }

private:
    [[nodiscard]] bool IsMetBy(Player::ObservableType event) override;
};

/// Being beside the coach at the end of a route. It is the one goal that can come undone, by walking away.
class IsNearCoach final : public BusGoal
{
public:
    explicit IsNearCoach(Engine::World& world) : BusGoal(world, {Player::ObservableType::PlayerMoved}) {}

    float thresholdMetres = 1.5f;

    void UpdateTriggered(Player::ObservableType observableType, Guest::Npc* fromNpc) override;
    [[nodiscard]] std::vector<HintType> Hints() const override { return {HintType::Arrow3D}; }
};

class WalkOutDoor final : public BusGoal
{
public:
    explicit WalkOutDoor(Engine::World& world) : BusGoal(world, {Player::ObservableType::PlayerExitedStore}) {}

    /// Shown from the first arming on.
    Engine::Handle<Engine::Entity> doorPointer;

    void Initialize() override;
};

} // namespace Tutorial
