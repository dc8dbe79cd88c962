#pragma once

#include "engine/scene/Math.h"

#include <span>

namespace Engine
{
class Entity;
}

/// Angles are in degrees. Those "from the top" look at x and z only: +z is heading 0, and +x heading 90.
namespace StageFramework::CustomMath
{

/// The heading plus 180, from 0 to 360.
[[nodiscard]] float GetTopAngleViaDirection(Engine::Vec3 direction);
/// The short turn from one direction to the other, in (-180, 180]; positive is clockwise seen from above.
[[nodiscard]] float GetTopAngleBetweenTwoDirections(Engine::Vec3 originDirection, Engine::Vec3 targetDirection);
/// The turn that somebody at `origin` who faces `currentForward` needs to face `target`.
[[nodiscard]] float GetTopAngleBetweenTwoPointsRelative(Engine::Vec3 origin, Engine::Vec3 currentForward,
                                                        Engine::Vec3 target);
/// With `doFull360` the heading from `from` to `to`, from 0 to 360; without it the heading back, from -180 to 180.
[[nodiscard]] float GetTopLookAngleDifference(Engine::Vec3 from, Engine::Vec3 to, bool doFull360);
/// The angle between the two, negative when `b` lies anticlockwise of `a` seen from above.
[[nodiscard]] float SignedAngle(Engine::Vec3 a, Engine::Vec3 b, bool flatten);

/// Overshoots `to` and settles on it as `time` goes from 0 to 1.
[[nodiscard]] Engine::Vec3 Spring(Engine::Vec3 from, Engine::Vec3 to, float time);

namespace Finder
{
/// Null for none. Of two that are equally near, the later one.
[[nodiscard]] Engine::Entity* GetTransformClosest(std::span<Engine::Entity* const> collection, Engine::Vec3 origin);
} // namespace Finder

} // namespace StageFramework::CustomMath
