#pragma once

#include "engine/scene/Entity.h"

namespace Area
{

/// A leaf of the shop's front door, on its hinge. It only opens.
class Entrance final : public Engine::Component
{
public:
    /// From 0 to 360.
    explicit Entrance(float openYaw) : _openYRotation(openYaw) {}

    /// It stands open from the start if somebody is logged in.
    bool OpenAtStart = false;

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    void OpenEntrance();

    void OnStart() override;

private:
    Base::Routine Swing();

    float _openYRotation;
    bool _isOpen = false;
};

} // namespace Area
