#pragma once

#include <array>
#include <cstdint>

namespace Engine
{

/// A baked mesh is this header, its vertices and its polygons. It holds only what can be checked at loading;
/// links and search trees are built from it then.
struct NavMeshHeader
{
    static constexpr std::array<char, 4> kMagic = {'K', 'N', 'V', '1'};

    std::array<char, 4> magic = kMagic;
    std::uint32_t vertexCount = 0;
    std::uint32_t polygonCount = 0;
    std::array<float, 3> boundsMin{};
    std::array<float, 3> boundsMax{};
    float cellSize = 0;
    float cellHeight = 0;
};

/// In cells from `boundsMin`.
using NavMeshVertex = std::array<std::uint16_t, 3>;

struct NavMeshPolygon
{
    static constexpr int kMaxSides = 6;
    static constexpr std::uint16_t kNone = 0xffff;

    std::array<std::uint16_t, kMaxSides> vertices;
    /// The polygon across the side that starts at the same index.
    std::array<std::uint16_t, kMaxSides> neighbours;
};

} // namespace Engine
