/*
 * Turns events about the trainee's movement into completed goals. Arming subscribes a goal to its
 * kinds of event; each event is put to `IsMetBy`, and the first that meets it unsubscribes the
 * goal and completes it. The goal of being near the coach stays subscribed instead, so that it can
 * come undone.
 */
#include "game/tutorial/goals/MotionGoals.h"

#include "game/player/rig/FPSLookController.h"
#include "game/tutorial/Services.h"
#include "game/tutorial/coach/CoachManager.h"

using namespace Engine;
using Player::ObservableType;

namespace Tutorial
{

void TrackMotion(ObservableType event, bool& isWalking, bool& isTurning)
{
    // An event of one pair leaves the other flag alone: `PlayerStopped` clears walking but not
    // turning.
    if (event == ObservableType::PlayerMoved || event == ObservableType::PlayerStopped)
        isWalking = event == ObservableType::PlayerMoved;
    else
        isTurning = event == ObservableType::PlayerHeadMoved;
}

void BusGoal::Initialize()
{
    _isCompleted = false;
    for (const ObservableType kind : _kinds)
        _world.Get<Player::ObserverHandler>().Subscribe(*this, kind);
}

void BusGoal::Exit()
{
    for (const ObservableType kind : _kinds)
        _world.Get<Player::ObserverHandler>().Unsubscribe(*this, kind);
}

void BusGoal::UpdateTriggered(ObservableType observableType, Guest::Npc*)
{
    if (!IsMetBy(observableType))
        return;
    // Unsubscribing comes first, so that a listener which arms the goal again from `OnCompleted`
    // does not lose the new subscription.
    Exit();
    Complete();
}

void MouseMoved::Initialize()
{
    BusGoal::Initialize();
    _startRotation = CurrentLook();
}

bool MouseMoved::IsMetBy(ObservableType)
{
    const Vec2 look = CurrentLook();
    const Vec2 turn{AngleBetween(_startRotation.x, look.x), look.y - _startRotation.y};
    // Both axes count together: 30 degrees in x and 40 in y make a turn of 50.
    return glm::length(turn) >= requiredRotationDegrees;
}

Vec2 MouseMoved::CurrentLook() const
{
    return Handle(_world.Single<Player::FPSLookController>())->CurrentLook();
}

void MovedWhileUsingMouse::Initialize()
{
    BusGoal::Initialize();
    _isMoving = _mouseIsMoving = false;
}

bool MovedWhileUsingMouse::IsMetBy(ObservableType event)
{
    TrackMotion(event, _isMoving, _mouseIsMoving);
    return _isMoving && _mouseIsMoving;
}

bool IsAtLocation::IsMetBy(ObservableType)
{
    return IsTraineeWithin(_world, thresholdMetres, targetLocation);
}

void IsNearCoach::UpdateTriggered(ObservableType, Guest::Npc*)
{
    const CoachManager& coach = *Handle(CoachManager::Instance(_world));
    if (!coach.CoachIsAtLocation)
        return;
    // `Complete` is silent when already done, and the exchange lets `OnUncompleted` through only
    // after a completion, so repeated movement on one side of the threshold raises nothing new.
    if (IsTraineeWithin(_world, thresholdMetres, coach.CoachTransform()->Position()))
        Complete();
    else if (std::exchange(_isCompleted, false))
        OnUncompleted.Raise(*this);
}

void WalkOutDoor::Initialize()
{
    BusGoal::Initialize();
    doorPointer->SetActive(true);
}

} // namespace Tutorial
