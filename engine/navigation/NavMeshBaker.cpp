/*
 * Bakes triangles into the bytes of a navigation mesh with Recast. TraceFloors fills a grid with
 * the triangles, filters out where a walker cannot stand, and traces the rest into polygons.
 * BakeNavMesh loads that result as a NavMesh to find the polygon at the starting point, keeps what
 * is connected to it and serialises again. A stage that fails throws through Require, and nothing
 * is kept between calls.
 */
#include "base/Errors.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshFile.h"

#include <Recast.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Engine
{
namespace
{

constexpr float kCellHeight = 0.02f;
constexpr float kMaxOutlineErrorCells = 1;
constexpr float kMaxSideMetres = 3;

struct Polygons
{
    NavMeshHeader header;
    std::vector<NavMeshVertex> vertices;
    std::vector<NavMeshPolygon> polygons;
};

// Recast's objects must go back through their matching free functions. Holding them this way also
// frees them when a Require throws halfway.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool condition, const char* fault)
{
    if (!condition)
        throw Base::InvalidArgumentError(std::string("Cannot bake a navigation mesh: ") + fault + ".");
}

std::vector<unsigned char> MarkLevelTriangles(std::span<const Vec3> vertices, std::span<const int> indices,
                                              float maxSlopeDegrees)
{
    std::vector<unsigned char> areas;
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        const Vec3 corner = vertices[indices[i]];
        const Vec3 normal = glm::cross(vertices[indices[i + 1]] - corner, vertices[indices[i + 2]] - corner);
        // The absolute value lets either winding count. The normal is not of unit length, so its
        // length scales the limit: at 30 degrees the cosine is 0.87, which a slope of 20 (0.94)
        // passes and one of 40 (0.77) does not. A triangle without area has a zero normal and
        // fails.
        const bool isLevel = std::abs(normal.y) > glm::length(normal) * std::cos(maxSlopeDegrees * kRadiansPerDegree);
        // Steep triangles are marked rather than dropped, because they still have to fill the grid
        // as walls.
        areas.push_back(isLevel ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    return areas;
}

Polygons TraceFloors(std::span<const Vec3> vertices, std::span<const int> indices, const NavMeshSettings& settings)
{
    const float* coordinates = &vertices.front().x;
    const int vertexCount = static_cast<int>(vertices.size());
    // Rounds up so that clearances are not cut short. The small subtraction absorbs float error,
    // so that 0.1 / 0.02 gives 5 cells even if it comes out slightly above.
    const auto cells = [](float metres, float cell) { return static_cast<int>(std::ceil(metres / cell - 0.001f)); };
    const int height = cells(settings.agentHeight, kCellHeight);
    const int step = cells(settings.maxStep, kCellHeight);

    NavMeshHeader header{.cellSize = settings.cellSize, .cellHeight = kCellHeight};
    float* low = header.boundsMin.data();
    float* high = header.boundsMax.data();
    rcCalcBounds(coordinates, vertexCount, low, high);
    // Surfaces are rounded up to whole cells, so the grid is laid to put the main floor just under a cell's top.
    const float floor = settings.reachableFrom.y + kCellHeight / 100;
    // For a floor 0.5 m above the lowest vertex this is 26 cells, or 0.52 m, below it. The extra
    // cell keeps the lowest vertex inside the grid.
    low[1] = floor - kCellHeight * static_cast<float>(cells(floor - low[1], kCellHeight) + 1);
    high[1] += settings.agentHeight;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(low, high, settings.cellSize, &width, &depth);

    rcContext context(false);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    const auto areas = MarkLevelTriangles(vertices, indices, settings.maxSlopeDegrees);
    Require(rcCreateHeightfield(&context, *solid, width, depth, low, high, settings.cellSize, kCellHeight) &&
                rcRasterizeTriangles(&context, coordinates, vertexCount, indices.data(), areas.data(),
                                     static_cast<int>(areas.size()), *solid, step),
            "the place is too large");
    // The order matters: the first filter opens low obstacles that can be stepped on, and the next
    // two close ledges and places without headroom. Run last, it could open again what they had
    // closed.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterLedgeSpans(&context, height, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each stage reads what the one before it wrote, and the chain stops at the first failure.
    // Erosion comes before the regions so that the polygons already keep their distance from
    // walls, 7 cells for 0.35 m at 0.05. Regions below 64 cells, 0.16 square metres at that size,
    // are dropped if isolated, and those below 400 are merged into neighbours where possible.
    Require(rcBuildCompactHeightfield(&context, height, step, *solid, *open) &&
                rcErodeWalkableArea(&context, cells(settings.agentRadius, settings.cellSize), *open) &&
                rcBuildDistanceField(&context, *open) && rcBuildRegions(&context, *open, 0, 64, 400) &&
                rcBuildContours(&context, *open, kMaxOutlineErrorCells, cells(kMaxSideMetres, settings.cellSize),
                                *outlines) &&
                rcBuildPolyMesh(&context, *outlines, NavMeshPolygon::kMaxSides, *mesh),
            "the floor is too intricate");
    Require(mesh->npolys > 0, "there is no floor to walk on");

    Polygons result{header, std::vector<NavMeshVertex>(mesh->nverts), std::vector<NavMeshPolygon>(mesh->npolys)};
    // Copied as raw memory, so the structs must match Recast's layout: three numbers for a vertex,
    // and for a polygon its corners followed by as many neighbours.
    std::memcpy(result.vertices.data(), mesh->verts, std::span(result.vertices).size_bytes());
    std::memcpy(result.polygons.data(), mesh->polys, std::span(result.polygons).size_bytes());
    return result;
}

std::string Serialise(Polygons mesh)
{
    // Counted here, so the header stays right after polygons have been dropped. The order below is
    // the one in which the NavMesh constructor takes the parts.
    mesh.header.vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.header.polygonCount = static_cast<std::uint32_t>(mesh.polygons.size());
    std::string bytes;
    const auto append = [&bytes](auto items) {
        bytes.append(reinterpret_cast<const char*>(items.data()), items.size_bytes());
    };
    append(std::span(&mesh.header, 1));
    append(std::span(mesh.vertices));
    append(std::span(mesh.polygons));
    return bytes;
}

/// The polygons that are connected to `first`, numbered anew in the order in which they are reached.
std::vector<NavMeshPolygon> ConnectedTo(std::uint16_t first, const std::vector<NavMeshPolygon>& all)
{
    std::vector<std::uint16_t> numbers(all.size(), NavMeshPolygon::kNone);
    std::vector<NavMeshPolygon> kept = {all[first]};
    // `neighbour` below refers into this vector while it grows. A polygon is added at most once,
    // so this room suffices; a reallocation would leave the reference dangling.
    kept.reserve(all.size());
    numbers[first] = 0;
    // The vector is also the queue: polygons added at its end are visited later by this same loop.
    for (std::size_t i = 0; i < kept.size(); ++i)
    {
        for (std::uint16_t& neighbour : kept[i].neighbours)
        {
            if (neighbour == NavMeshPolygon::kNone)
                continue;
            if (numbers[neighbour] == NavMeshPolygon::kNone)
            {
                numbers[neighbour] = static_cast<std::uint16_t>(kept.size());
                kept.push_back(all[neighbour]);
            }
            // If `first` is 5 with neighbours 2 and 7, then 5 becomes 0, 2 becomes 1 and 7 becomes
            // 2, and its entries are rewritten to 1 and 2.
            neighbour = numbers[neighbour];
        }
    }
    return kept;
}

} // namespace

std::string BakeNavMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices,
                        const NavMeshSettings& settings)
{
    // The test for empty comes first because the maximum of an empty range is undefined. Passing
    // all three also proves that there is a vertex.
    Require(!indices.empty() && indices.size() % 3 == 0 && std::ranges::max(indices) < vertices.size(),
            "the triangles are malformed");
    Polygons mesh = TraceFloors(vertices, std::vector<int>(indices.begin(), indices.end()), settings);

    // The tolerance of two radii, 0.7 m by default, allows for a starting point close to a wall,
    // where erosion has taken the mesh away.
    const auto start = NavMesh(Serialise(mesh)).NearestPlace(settings.reachableFrom, 2 * settings.agentRadius);
    Require(start.has_value(), "its starting point is not on the floor");
    // In a mesh of one tile, the low bits of a polygon's reference are its index.
    const std::uint32_t index = start->polygon & (std::bit_ceil(mesh.polygons.size()) - 1);
    // The vertices stay as they are, since the kept polygons still refer to them by their old
    // numbers.
    mesh.polygons = ConnectedTo(static_cast<std::uint16_t>(index), mesh.polygons);
    return Serialise(std::move(mesh));
}

} // namespace Engine
