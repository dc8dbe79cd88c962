/*
 * Constructs a goal of each kind for one world and picks among them by type. The goals are
 * members, so a returned reference lasts as long as the factory, and asking twice for a type gives
 * the same goal with its progress kept.
 */
#include "game/tutorial/goals/Goal.h"

namespace Tutorial
{

GoalFactory::GoalFactory(Engine::World& world, GoalType type)
    : Type(type), MoveForward(world), MoveSideways(world), MouseMoved(world), MovedWhileUsingMouse(world),
      IsAtLocation(world), IsNearCoach(world), LookedAtObject(world), CoachIsAt(world), TalkedWithCoach(world),
      WalkOutDoor(world), FindObjects(world)
{
}

BaseGoal& GoalFactory::GetGoalFromType(GoalType type)
{
    switch (type)
    {
    case GoalType::MoveSideways: return MoveSideways;
    case GoalType::MouseMoved: return MouseMoved;
    case GoalType::MovedWhileUsingMouse: return MovedWhileUsingMouse;
    case GoalType::IsAtLocation: return IsAtLocation;
    case GoalType::IsNearCoach: return IsNearCoach;
    case GoalType::LookedAtObject: return LookedAtObject;
    case GoalType::CoachIsAt: return CoachIsAt;
    case GoalType::TalkedWithCoach: return TalkedWithCoach;
    case GoalType::WalkOutDoor: return WalkOutDoor;
    case GoalType::FindObjects: return FindObjects;
    // Serves `MoveForward` too, which has no case of its own.
    default: return MoveForward;
    }
}

} // namespace Tutorial
