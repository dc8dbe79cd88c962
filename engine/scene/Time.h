#pragma once

#include "base/Routine.h"

#include <algorithm>

namespace Engine
{

/// The world's clocks. They move only when a frame begins, so nothing in the simulation can see the wall clock.
class Time
{
public:
    static constexpr float kPhysicsStepSeconds = 0.02f;
    /// After a longer hitch the game falls behind, rather than letting walkers jump through walls.
    static constexpr double kLongestFrameSeconds = 0.25;

    /// The game time that this frame covers, or the fixed step during a physics step.
    [[nodiscard]] float Delta() const { return _inPhysicsStep ? kPhysicsStepSeconds : _delta; }
    [[nodiscard]] float RealDelta() const { return _realDelta; }
    [[nodiscard]] double GameSeconds() const { return _clock.gameSeconds; }
    [[nodiscard]] double RealSeconds() const { return _clock.realSeconds; }
    [[nodiscard]] std::int64_t Frame() const { return _clock.frame; }
    [[nodiscard]] const Base::FrameClock& Clock() const { return _clock; }

    /// Game seconds per real second, from the next frame on.
    [[nodiscard]] float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = std::max(scale, 0.0f); }

private:
    friend class World;

    Base::FrameClock _clock;
    float _delta = 0;
    float _realDelta = 0;
    float _scale = 1;
    bool _inPhysicsStep = false;
};

} // namespace Engine
