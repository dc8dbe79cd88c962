#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace Engine
{

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

[[nodiscard]] constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

/// The one layer that queries skip unless they are given a mask.
inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultRayLayers = ~MaskOf(kIgnoreRaysLayer);

struct RayHit
{
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

class PhysicsScene;

/// Questions about the live colliders, as they stand at the moment of asking. A world service.
class Physics
{
public:
    static constexpr float kLongestRayMetres = 1000;

    explicit Physics(World& world);

    /// The nearest hit, triggers included. A collider that holds the ray's origin is not hit.
    [[nodiscard]] std::optional<RayHit> CastRay(const Ray& ray, float length = kLongestRayMetres,
                                                LayerMask layers = kDefaultRayLayers);
    /// Triggers included, in the order in which the colliders became live.
    [[nodiscard]] std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask layers = kDefaultRayLayers);

private:
    PhysicsScene& _scene;
};

} // namespace Engine
