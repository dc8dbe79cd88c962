#pragma once

#include "engine/animation/Skeleton.h"

namespace Engine
{

/// A foot in world space.
struct Footing
{
    Vec3 ground{0}; ///< The floor below the ankle, were the foot flat.
    float yaw = 0;
    float pitch = 0; ///< Positive rolls on to the ball of the foot, negative back on to the heel.
    float lift = 0;
    float toeBend = 0;
    bool planted = true;
};

/// Steps after a body wherever it goes: walking at any speed, starting, stopping and turning on the spot.
/// A planted foot is fixed in the world, so it cannot slide.
class Gait
{
public:
    explicit Gait(float legLength) : _legLength(legLength) {}

    /// A jump in position or heading is taken for a teleport, and the feet come along at once.
    void Follow(Vec3 position, float yaw, float seconds);

    [[nodiscard]] const Footing& Foot(Side side) const { return _feet[side].now; }
    /// From 0 to 1 over two steps. The left foot leaves the floor at 0 and the right at 0.5.
    [[nodiscard]] float Cycle() const { return glm::fract(_cycle + _cycleLag); }
    /// 0 when standing and 1 at an everyday walking pace.
    [[nodiscard]] float Stride() const { return _stride; }
    /// Eases to 1 while the feet step, also on the spot.
    [[nodiscard]] float Stepping() const { return _stepping; }

private:
    struct Stepper
    {
        Footing now;
        Footing takeOff;
        float heelStrike = 0; ///< The pitch that it lands with.
    };

    void StandAt(Vec3 position, float yaw);
    void Advance(float seconds);
    void LiftNextFoot(Side due);
    void Swing(Side side, float progress, float cycleSeconds);
    void Roll(Side side, float progress, float seconds);
    [[nodiscard]] Footing Home(Side side, Vec3 position, float yaw) const;
    [[nodiscard]] float Discomfort(Side side) const;
    [[nodiscard]] bool IsTravelling() const;
    [[nodiscard]] float CycleSeconds() const;

    float _legLength;
    PerSide<Stepper> _feet;
    Vec3 _position{0};
    Vec3 _velocity{0};
    float _yaw = 0;
    float _yawRate = 0;
    float _cycle = 0;
    float _cycleLag = 0; ///< Either foot may start, but the arms that follow the cycle must not jump.
    float _stride = 0;
    float _stepping = 0;
    bool _placed = false;
    bool _resting = true;
};

} // namespace Engine
