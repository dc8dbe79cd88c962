/*
 * Works out headings and turns as seen from above, a springy interpolation and the nearest entity.
 * The functions on top angles all go through `Heading`, so its zero direction and its sense of
 * rotation hold for each of them.
 */
#include "stage/helpers/CustomMath.h"

#include "engine/scene/Entity.h"

#include <cmath>

namespace StageFramework::CustomMath
{

using Engine::Flattened;
using Engine::Vec3;

namespace
{

/// From -180 to 180, and 0 for a direction that has no length seen from above.
float Heading(Vec3 direction)
{
    const Vec3 flat = Engine::Normalized(Flattened(direction));
    return std::atan2(flat.x, flat.z) / Engine::kRadiansPerDegree;
}

} // namespace

float GetTopAngleViaDirection(Vec3 direction)
{
    return Heading(direction) + 180;
}

float GetTopAngleBetweenTwoDirections(Vec3 originDirection, Vec3 targetDirection)
{
    return Engine::AngleBetween(Heading(originDirection), Heading(targetDirection));
}

float GetTopAngleBetweenTwoPointsRelative(Vec3 origin, Vec3 currentForward, Vec3 target)
{
    return GetTopAngleBetweenTwoDirections(currentForward, target - origin);
}

float GetTopLookAngleDifference(Vec3 from, Vec3 to, bool doFull360)
{
    // For a target due +x the vector back has heading -90, and adding 180 gives 90, the heading
    // towards it.
    return Heading(from - to) + (doFull360 ? 180.0f : 0.0f);
}

float SignedAngle(Vec3 a, Vec3 b, bool flatten)
{
    const float angle = flatten ? Engine::AngleBetween(Flattened(a), Flattened(b)) : Engine::AngleBetween(a, b);
    // This is the y component of the cross product a × b. From +z to +x it is 1, so the turn is
    // positive.
    return a.z * b.x - a.x * b.z < 0 ? -angle : angle;
}

Vec3 Spring(Vec3 from, Vec3 to, float time)
{
    const float t = Engine::Clamp01(time);
    // The swing is 0 at both ends, so the result starts at `from` and ends on `to`. Halfway the
    // factor is about 1.05, already past the target.
    const float swing = std::sin(t * Engine::kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return from + (to - from) * ((swing + t) * (1 + 1.2f * (1 - t)));
}

Engine::Entity* Finder::GetTransformClosest(std::span<Engine::Entity* const> collection, Vec3 origin)
{
    Engine::Entity* closest = nullptr;
    for (Engine::Entity* entity : collection)
        if (!closest || glm::distance(entity->Position(), origin) <= glm::distance(closest->Position(), origin))
            closest = entity;
    return closest;
}

} // namespace StageFramework::CustomMath
