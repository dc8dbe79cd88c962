#pragma once

#include "engine/input/TouchControls.h"

namespace Engine
{

/// Lets each axis of a joystick move an entity directly, with no physics in between.
class StickDrive final : public Component
{
public:
    explicit StickDrive(TouchStick& stick) : _stick(stick) {}

    /// Moves to its own right. May be absent, like the other.
    Handle<Entity> horizontalTarget;
    /// Moves to its own front.
    Handle<Entity> verticalTarget;
    /// At full tilt.
    float metresPerSecond = 2;

    void OnUpdate() override;

private:
    Handle<TouchStick> _stick;
};

} // namespace Engine
