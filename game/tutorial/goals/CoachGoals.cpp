/*
 * Runs the goals that depend on the coach by subscribing to her manager's events when they are
 * armed. The route goal sends her to one point after another, moving on at each arrival it
 * recognises, and completes at the last.
 */
#include "game/tutorial/goals/CoachGoals.h"

#include "game/tutorial/coach/CoachManager.h"

using namespace Engine;

namespace Tutorial
{

void CoachIsAt::Initialize()
{
    _isCompleted = false;
    _onArrived = Handle(CoachManager::Instance(_world))->OnCoachArrived.Subscribe([this](Entity& destination) {
        OnCoachArrived(destination);
    });
    SendCoach();
}

void CoachIsAt::SendCoach()
{
    if (const Entity* point = coachTarget.at(_currentTarget))
        Handle(CoachManager::Instance(_world))->MoveCoachTo(*point, teleportCoach);
}

void CoachIsAt::OnCoachArrived(const Entity& destination)
{
    const Entity* point = coachTarget[_currentTarget];
    // Only an arrival whose offset from the current point normalizes to zero counts, so arrivals
    // elsewhere do not advance the route.
    if (!point || Normalized(destination.Position() - point->Position()) != Vec3(0))
        return;
    if (_currentTarget + 1 < coachTarget.size())
    {
        ++_currentTarget;
        return SendCoach();
    }
    Handle(CoachManager::Instance(_world))->CoachIsAtLocation = true;
    _onArrived.Reset();
    Complete();
}

void CoachIsAt::Exit()
{
    _isCompleted = true;
    _onArrived.Reset();
}

void TalkedWithCoach::Initialize()
{
    _isCompleted = false;
    _onTalked = Handle(CoachManager::Instance(_world))->OnTalkedWithCoach.Subscribe([this] { Complete(); });
}

} // namespace Tutorial
