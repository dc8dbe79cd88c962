#pragma once

#include "engine/physics/Collider.h"
#include "game/guests/Vocabulary.h"

namespace Guest
{

/// A head, of a guest or of the trainee, that can be measured against another.
class VisionController final : public Engine::Component
{
public:
    /// The bounds of the vertical zone, in degrees times whole metres.
    enum class VERTICALANGLES
    {
        FEET = -90,
        HEAD = 0,
        ABOVEHEAD = 30
    };

    VisionController(Entity& head, Engine::Collider& mainCollider) : HeadTransform(head), MainCollider(mainCollider) {}

    /// Its position is the eye point and its forward axis the gaze.
    Handle<Entity> HeadTransform;
    /// What a line of sight must hit to reach this head.
    Handle<Engine::Collider> MainCollider;

    [[nodiscard]] bool LineOfSight(const VisionController& other) const;
    /// How many degrees the other head is off this one's gaze, seen from above.
    [[nodiscard]] float Angle(const VisionController& other) const;
    [[nodiscard]] bool EyeContact(const VisionController& other) const;
    /// In whole metres; halves go to the even neighbour.
    [[nodiscard]] int DistanceTo(const VisionController& other) const;
    /// Whether this head looks neither far below nor over the other.
    [[nodiscard]] bool AngleZoneVertical(const VisionController& other) const;

private:
    [[nodiscard]] Vec3 WayTo(const VisionController& other) const;
};

} // namespace Guest
