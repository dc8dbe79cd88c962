/*
 * Small solvers for posing: a two-bone limb worked out from its side lengths, a direction turned
 * into angles, and two ways of easing towards a goal that allow for the frame time.
 */
#include "engine/animation/Ik.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

LimbPose SolveTwoBone(const LimbPose& rest, Vec3 target, Vec3 pole)
{
    constexpr float kShortestSpan = 0.001f;
    const float upper = glm::distance(rest.root, rest.joint);
    const float lower = glm::distance(rest.joint, rest.tip);
    const float shortest = std::abs(upper - lower) + kShortestSpan;
    // Keeps the triangle possible: no longer than the straight limb, and never zero, as it is
    // divided by below.
    const float span = std::max(shortest, std::min(glm::distance(rest.root, target), upper + lower));

    const Quat frame = Facing(target - rest.root, pole);
    // The law of cosines: two bones of 0.3 and a span of 0.48 put the joint 0.24 along and 0.18
    // aside.
    const float along = (span * span + upper * upper - lower * lower) / (2 * span);
    const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));
    return {rest.root, rest.root + frame * Vec3(0, aside, along), rest.root + frame * Vec3(0, 0, span)};
}

Vec2 AnglesOf(Vec3 direction)
{
    return {std::atan2(-direction.y, glm::length(Flattened(direction))) / kRadiansPerDegree, YawOf(direction)};
}

float ShareOfTheWay(float seconds, float lag)
{
    return 1 - std::exp(-seconds / lag);
}

void Spring::Follow(float goal, float seconds, float lag)
{
    const float rate = 2 / lag;
    const float offset = value - goal;
    // The exact solution for a goal that holds still, so a long frame cannot make it unstable.
    const float push = (velocity + rate * offset) * seconds;
    const float decay = std::exp(-rate * seconds);
    value = goal + (offset + push) * decay;
    velocity = (velocity - rate * push) * decay;
}

} // namespace Engine
