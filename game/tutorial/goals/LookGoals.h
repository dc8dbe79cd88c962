#pragma once

#include "game/player/objects/UsableObjects.h"
#include "game/tutorial/goals/BaseGoal.h"

// The goals that highlight things, and wait until the crosshair has rested on each.
namespace Tutorial
{

using LookTargets = std::vector<Engine::Handle<ObjectInteraction::ObjectLookAt>>;

/// Shows all its objects at once, and takes them in any order.
class LookedAtObject final : public BaseGoal
{
public:
    using BaseGoal::BaseGoal;

    LookTargets objectsToLookAt;
    std::vector<HintType> hintsToShow;

    void Initialize() override;
    void Exit() override;
    [[nodiscard]] std::vector<HintType> Hints() const override { return hintsToShow; }
    /// Makes the next arming show every object again.
    void Reset();

private:
    void OnLookedAt(std::size_t index);

    /// For each object that has been shown. It is dropped when the object is found.
    std::vector<Base::Subscription> _watches;
};

/// Shows one object after another, with the arrow pointing at it. It can be done only once in a scene.
class FindObjects final : public BaseGoal
{
public:
    using BaseGoal::BaseGoal;

    LookTargets objectsToLookAt;

    void Initialize() override;
    void Exit() override;
    [[nodiscard]] std::vector<HintType> Hints() const override { return {HintType::Arrow3D}; }

private:
    void OnFound();

    std::size_t _currentObject = 0;
    Base::Subscription _watch;
};

} // namespace Tutorial
