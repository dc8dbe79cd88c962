#pragma once

#include "game/tutorial/goals/CoachGoals.h"
#include "game/tutorial/goals/LookGoals.h"
#include "game/tutorial/goals/MotionGoals.h"

namespace Tutorial
{

/// One goal of each kind, of which `Type` says which counts. A scene fills in the settings of that one.
struct GoalFactory
{
    enum class GoalType
    {
        MoveForward,
        MoveSideways,
        MouseMoved,
        MovedWhileUsingMouse,
        IsAtLocation,
        IsNearCoach,
        LookedAtObject,
        CoachIsAt,
        TalkedWithCoach,
        WalkOutDoor,
        FindObjects
    };

    GoalFactory(Engine::World& world, GoalType type);

    /// An unknown type gives `MoveForward`.
    [[nodiscard]] BaseGoal& GetGoalFromType(GoalType type);
    [[nodiscard]] BaseGoal& CreateGoal() { return GetGoalFromType(Type); }

    GoalType Type;
    Tutorial::MoveForward MoveForward;
    Tutorial::MoveSideways MoveSideways;
    Tutorial::MouseMoved MouseMoved;
    Tutorial::MovedWhileUsingMouse MovedWhileUsingMouse;
    Tutorial::IsAtLocation IsAtLocation;
    Tutorial::IsNearCoach IsNearCoach;
    Tutorial::LookedAtObject LookedAtObject;
    Tutorial::CoachIsAt CoachIsAt;
    Tutorial::TalkedWithCoach TalkedWithCoach;
    Tutorial::WalkOutDoor WalkOutDoor;
    Tutorial::FindObjects FindObjects;
};

/// Gives a goal its place, and its lifetime, in a scene.
class Goal final : public Engine::Component
{
public:
    Goal(Engine::World& world, Tutorial::GoalFactory::GoalType type) : GoalFactory(world, type) {}

    Tutorial::GoalFactory GoalFactory;

    [[nodiscard]] BaseGoal& CurrentGoal() { return GoalFactory.CreateGoal(); }
};

} // namespace Tutorial
