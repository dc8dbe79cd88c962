#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine
{

/// Lengths are in metres.
struct NavMeshSettings
{
    /// A point on the floor. What cannot be walked to from here, such as the tops and insides of shelves, is left out.
    Vec3 reachableFrom{};
    /// How far the mesh keeps from walls.
    float agentRadius = 0.35f;
    float agentHeight = 1.8f;
    float maxStep = 0.1f;
    float maxSlopeDegrees = 30;
    float cellSize = 0.05f;
};

/// Finds the walkable floor among triangles of either winding, and answers the bytes that `NavMesh` loads.
/// Throws `Base::InvalidArgumentError` when there is none at `settings.reachableFrom`.
[[nodiscard]] std::string BakeNavMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices,
                                      const NavMeshSettings& settings = {});

/// Where the middle of a walker may be.
class NavMesh
{
public:
    /// Throws `Base::InvalidArgumentError` when the bytes are not a whole, consistent mesh.
    explicit NavMesh(std::string_view bytes);
    ~NavMesh();

    struct Place
    {
        Vec3 position{};
        std::uint32_t polygon = 0;
    };

    [[nodiscard]] std::optional<Place> NearestPlace(Vec3 point, float maxDistance) const;
    [[nodiscard]] std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;

    /// The corners of the way between the mesh points nearest to `from` and `to`, both included.
    /// Empty when there is no way.
    [[nodiscard]] std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
    /// The polygons that lead from one place to the other without crossing `avoided`; empty when none do.
    [[nodiscard]] std::vector<std::uint32_t> FindCorridor(const Place& from, const Place& to,
                                                          std::uint32_t avoided = 0) const;

    /// Whether a straight walk stays on the mesh.
    [[nodiscard]] bool IsClear(const Place& from, Vec3 to) const;

    static constexpr int kMaxCorridorLength = 512;
    static constexpr int kMaxCorners = 64;
    /// How far off the mesh a destination may lie.
    static constexpr float kReachMetres = 5;

private:
    friend class NavPath;

    [[nodiscard]] dtNavMeshQuery& Query() const;
    [[nodiscard]] const dtQueryFilter& Filter() const;

    struct Data;
    std::unique_ptr<Data> _data;
};

} // namespace Engine
