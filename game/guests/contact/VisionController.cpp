/*
 * Compares two heads by angle, distance and a ray. Angle works on flattened directions, so a
 * difference in height does not count there and is left to the vertical zone test.
 */
#include "game/guests/contact/VisionController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/guests/Thresholds.h"

#include <cmath>

namespace Guest
{
namespace
{

constexpr float kLongestSightMetres = 100;
/// What lies beyond the other head cannot be hit before it, so the ray goes only this much farther.
constexpr float kSightOvershootMetres = 1;

int RoundHalfToEven(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

Vec3 VisionController::WayTo(const VisionController& other) const
{
    return other.HeadTransform->Position() - HeadTransform->Position();
}

bool VisionController::LineOfSight(const VisionController& other) const
{
    const Vec3 way = WayTo(other);
    const float length = std::min(glm::length(way) + kSightOvershootMetres, kLongestSightMetres);
    const auto hit = GetWorld().Get<Engine::Physics>().CastRay({HeadTransform->Position(), way}, length);
    // A ray that meets nothing, or some other collider, means no sight.
    return hit && hit->collider == other.MainCollider;
}

float VisionController::Angle(const VisionController& other) const
{
    return Engine::AngleBetween(Engine::Flattened(WayTo(other)), Engine::Flattened(HeadTransform->Forward()));
}

bool VisionController::EyeContact(const VisionController& other) const
{
    return Angle(other) < Thresholds::EyeContactMaxAngle && other.Angle(*this) < Thresholds::EyeContactMaxAngle &&
           LineOfSight(other);
}

int VisionController::DistanceTo(const VisionController& other) const
{
    return RoundHalfToEven(glm::length(WayTo(other)));
}

bool VisionController::AngleZoneVertical(const VisionController& other) const
{
    const auto pitchOf = [](Vec3 direction) {
        return std::atan2(-direction.y, glm::length(Engine::Flattened(direction))) / Engine::kRadiansPerDegree;
    };
    // Pitch grows downwards, so this is positive when the gaze passes over the other head.
    // Multiplying by the distance narrows the allowed angle farther away: looking 10 degrees over
    // it gives 30 at 3 m, which passes, and 40 at 4 m, which fails. Closer than half a metre the
    // product is 0 and passes.
    const float belowGaze = pitchOf(WayTo(other)) - pitchOf(HeadTransform->Forward());
    const int zone = RoundHalfToEven(belowGaze * static_cast<float>(DistanceTo(other)));
    return zone >= static_cast<int>(VERTICALANGLES::FEET) && zone <= static_cast<int>(VERTICALANGLES::ABOVEHEAD);
}

} // namespace Guest
