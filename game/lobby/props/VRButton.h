#pragma once

#include "engine/physics/RigidBody.h"

namespace Area
{

/// A button on a spring: a rigid body that can only slide along its own y axis, and is pulled back to where it was.
class VRButton final : public Engine::Component
{
public:
    /// When left null, the one on the button's own entity.
    Engine::Handle<Engine::RigidBody> ButtonBody;
    /// The spring's strength.
    float PositionMagic = 1000;

    /// Each of the first two holds for one frame.
    bool ButtonDown = false;
    bool ButtonUp = false;
    bool ButtonIsPushed = false;
    bool ButtonWasPushed = false;
    /// Marks where the button rests.
    Engine::Handle<Engine::Entity> InitialPosition;
    /// From there, in metres. Negative before the first physics step.
    float CurrentDistance = -1;

    /// Pushes it in, as a finger would.
    void Push();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override { Constrain(); }

private:
    void Constrain();

    Engine::Transform _rest;
};

} // namespace Area
