#pragma once

#include "game/tutorial/hints/HintManager.h"

namespace Tutorial
{

/// One thing that the trainee must do in a stage. Whatever it listens to lets go of it when it is destroyed.
class BaseGoal
{
public:
    explicit BaseGoal(Engine::World& world) : _world(world) {}
    virtual ~BaseGoal() = default;

    Base::Event<BaseGoal&> OnCompleted;
    Base::Event<BaseGoal&> OnUncompleted;

    /// Arms it: when the stage's goals start, and again whenever the trainee has stood still for a while.
    virtual void Initialize() = 0;
    virtual void Exit() = 0;
    [[nodiscard]] virtual std::vector<HintType> Hints() const { return {}; }
    [[nodiscard]] virtual bool IsOptional() const { return false; }

protected:
    /// Does nothing while it is done.
    void Complete()
    {
        if (!std::exchange(_isCompleted, true))
            OnCompleted.Raise(*this);
    }

    Engine::World& _world;
    bool _isCompleted = false;
};

} // namespace Tutorial
