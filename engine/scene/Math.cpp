/*
 * Helpers for numbers, vectors and rotations that take and give angles in degrees. Edge cases have
 * defined results: a vector too short to normalize becomes zero, and the rotation builders test
 * for that zero to fall back on no rotation or another way. Yaw counts from +z towards +x.
 */
#include "engine/scene/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine
{
namespace
{

constexpr float kShortestLength = 0.00001f;

float Degrees(float y, float x)
{
    return std::atan2(y, x) / kRadiansPerDegree;
}

Vec3 AnyPerpendicular(Vec3 unit)
{
    // A vector close to `kUp` would give a cross product near zero with it, so `kRight` steps in.
    return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kRight, unit));
}

} // namespace

Color Lerp(const Color& from, const Color& to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value)
{
    // Falling ranges work too: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float t)
{
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length < kShortestLength ? Vec3(0) : vector / length;
}

float WrapDegrees(float degrees)
{
    // For -30 the floor is -1, which gives 330.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0; // A tiny negative angle rounds up to a full turn.
}

float AngleBetween(float from, float to)
{
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float AngleBetween(Vec3 from, Vec3 to)
{
    // Both values scale with the two lengths, so the inputs need not be unit vectors.
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : Degrees(sine, cosine);
}

float AngleBetween(Quat from, Quat to)
{
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion holds half the angle, and q and -q are the same turn; the absolute value picks
    // the shorter way, at most 180.
    return 2 * Degrees(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w));
}

float YawOf(Vec3 direction)
{
    return Degrees(direction.x, direction.z);
}

Quat AxisAngle(Vec3 axis, float degrees)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kRadiansPerDegree, unit);
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = degrees * kRadiansPerDegree;
    // Applied from right to left: roll, then pitch, then yaw. `ToEuler` relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const Vec3 right = rotation * kRight;
    const Vec3 forward = rotation * kForward;
    const float level = glm::length(Flattened(forward));
    const float pitch = WrapDegrees(Degrees(-forward.y, level));

    // Straight up or down, yaw and roll turn about the same axis, and all of it is given to yaw.
    if (level < 0.0001f)
        return {pitch, WrapDegrees(Degrees(-right.z, right.x)), 0};
    // Both roll terms carry the cosine of the pitch, which cancels out in the arctangent.
    return {pitch, WrapDegrees(YawOf(forward)), WrapDegrees(Degrees(right.y, (rotation * kUp).y))};
}

Quat Facing(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // Looking along `up` leaves no sideways axis to build on.
    if (x == Vec3(0))
        return RotationBetween(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(Vec3 from, Vec3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    if (cosine < -0.999999f)
        return AxisAngle(AnyPerpendicular(from), 180);
    // This sum points along the half angle: for 90 degrees, a scalar of 1 and a vector of length 1
    // make 45. Opposite vectors would make it all zero, hence the case above.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat TurnTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. A zero angle never reaches the division
    // unless `maxDegrees` is negative.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace Engine
