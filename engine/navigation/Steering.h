#pragma once

#include "engine/scene/Math.h"

#include <functional>
#include <optional>
#include <span>

namespace Engine
{

// Steering happens on the ground plane: a `Vec2` here is a world position's x and z.

/// Something to walk round: all points within `radius` of the line from `start` to `end`.
struct Footprint
{
    Vec2 start{};
    Vec2 end{};
    float radius = 0;
    Vec2 velocity{};
};

struct SteeringRequest
{
    Vec2 position{};
    float radius = 0;
    float speed = 0;
    /// The unit direction of the path.
    Vec2 direction{};
    /// How far the way ahead must be free.
    float lookAhead = 0;
    /// The previous answer. A walker that has begun to pass on one side keeps to that side.
    float lastSwerve = 0;
    /// It goes a little out of its way to give others room.
    bool isPolite = true;
    bool mayGoLeft = true;
    bool mayGoRight = true;
};

/// Turns a direction clockwise, seen from above.
[[nodiscard]] Vec2 Swerved(Vec2 direction, float degrees);

/// Whether a walk in that direction leaves `gap` metres to the footprint.
[[nodiscard]] bool Passes(const SteeringRequest& request, Vec2 direction, const Footprint& footprint, float gap);

/// The smallest turn off the path, in degrees, that passes all footprints; none when the walker is hemmed in.
/// `isWalkable` tells whether the walls allow a step in a direction. Walkers that meet head-on keep to the right.
[[nodiscard]] std::optional<float> ChooseSwerve(const SteeringRequest& request, std::span<const Footprint> footprints,
                                                const std::function<bool(Vec2)>& isWalkable);

} // namespace Engine
