#pragma once

#include "engine/scene/Math.h"

namespace Engine
{

/// Shoulder, elbow and wrist, or hip, knee and ankle.
struct LimbPose
{
    Vec3 root{0};
    Vec3 joint{0};
    Vec3 tip{0};
};

/// Bends a limb so that its tip reaches `target`, or points at it when out of reach.
/// All positions are in one space. `pole` is the direction that the joint bends out to.
[[nodiscard]] LimbPose SolveTwoBone(const LimbPose& rest, Vec3 target, Vec3 pole);

/// Overrules a hand or a foot, as far as its weights say.
struct IkGoal
{
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0}; ///< From rest.
    Vec3 hint{0};              ///< A point that the elbow or knee bends towards.
    float positionWeight = 0;
    float rotationWeight = 0;
    float hintWeight = 0;
};

/// Turns chest, head and eyes to a point, on top of the gaze.
struct LookAtGoal
{
    Vec3 position{0};
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
    float clampWeight = 0.5f; ///< At 0 the look may turn right round, and at 1 not at all.
};

/// The pitch (x) and yaw (y) that turn +z to a direction.
[[nodiscard]] Vec2 AnglesOf(Vec3 direction);

/// The share of the way that something covers in `seconds` when it closes in on a goal with time constant `lag`.
[[nodiscard]] float ShareOfTheWay(float seconds, float lag);

/// Follows a goal like a critically damped spring: it sets off and arrives gently, at any frame rate.
struct Spring
{
    void Follow(float goal, float seconds, float lag);

    float value = 0;
    float velocity = 0;
};

} // namespace Engine
