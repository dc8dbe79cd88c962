#pragma once

#include "game/tutorial/goals/BaseGoal.h"

// The goals that wait for the coach.
namespace Tutorial
{

/// Sends the coach along a route. It remembers how far she got, so on a second tour she goes straight to its end.
class CoachIsAt final : public BaseGoal
{
public:
    using BaseGoal::BaseGoal;

    /// An absent point stops the route there, undone.
    std::vector<Engine::Handle<Engine::Entity>> coachTarget;
    bool teleportCoach = false;

    void Initialize() override;
    void Exit() override;

private:
    void SendCoach();
    void OnCoachArrived(const Engine::Entity& destination);

    std::size_t _currentTarget = 0;
    Base::Subscription _onArrived;
};

class TalkedWithCoach final : public BaseGoal
{
public:
    using BaseGoal::BaseGoal;

    void Initialize() override;
    void Exit() override { _onTalked.Reset(); }

private:
    Base::Subscription _onTalked;
};

} // namespace Tutorial
