/*
 * Loads baked bytes into Detour and answers queries about the walkable floor. The constructor
 * checks sizes, bounds and indices before Detour gets the arrays. Queries work on places, a
 * position together with its polygon: NearestPlace finds one, FindCorridor joins two by a chain of
 * polygons, and FindPath draws the corners through that chain. They share one query object with
 * its search nodes, and FindCorridor changes polygon flags for a moment, so calls on the same mesh
 * must not overlap in time, although they are const.
 */
#include "engine/navigation/NavMesh.h"

#include "base/Errors.h"
#include "engine/navigation/NavMeshFile.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine
{
namespace
{

constexpr unsigned short kWalkable = 1;
constexpr int kMaxSearchNodes = 4096;
constexpr std::uint32_t kMaxPolygons = 0x7fff;
constexpr float kMaxCoordinate = 100'000;

void Require(bool condition)
{
    if (!condition)
        throw Base::InvalidArgumentError("The navigation mesh is damaged.");
}

template <typename T>
std::vector<T> Take(std::string_view& bytes, std::size_t count)
{
    // Dividing the size avoids the overflow that multiplying a huge count could bring: 10 bytes
    // hold at most 2 items of 4. Zero is refused too, which lets the constructor call front() on
    // the results.
    Require(count > 0 && count <= bytes.size() / sizeof(T));
    std::vector<T> items(count);
    // Copied because the bytes need not be aligned for T.
    std::memcpy(static_cast<void*>(items.data()), bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
    return items;
}

bool IsSound(const NavMeshHeader& header)
{
    // Comparisons with NaN are false, so the negated chain refuses it, where testing for values
    // out of range would let it through.
    for (int axis = 0; axis < 3; ++axis)
        if (!(-kMaxCoordinate < header.boundsMin[axis] && header.boundsMin[axis] < header.boundsMax[axis] &&
              header.boundsMax[axis] < kMaxCoordinate))
            return false;
    const auto isCell = [](float size) { return size > 0.001f && size < 10; };
    return header.magic == NavMeshHeader::kMagic && header.polygonCount <= kMaxPolygons && isCell(header.cellSize) &&
           isCell(header.cellHeight);
}

bool IsSound(const NavMeshPolygon& polygon, const NavMeshHeader& header)
{
    // The corners end at the first kNone, or at the end of the array when all slots are used.
    // Slots behind that are not checked.
    const auto sides = std::ranges::find(polygon.vertices, NavMeshPolygon::kNone) - polygon.vertices.begin();
    for (int side = 0; side < sides; ++side)
    {
        const std::uint16_t neighbour = polygon.neighbours[side];
        if (polygon.vertices[side] >= header.vertexCount ||
            (neighbour != NavMeshPolygon::kNone && neighbour >= header.polygonCount))
            return false;
    }
    return sides >= 3;
}

} // namespace

struct NavMesh::Data
{
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(std::string_view bytes) : _data(std::make_unique<Data>())
{
    const NavMeshHeader header = Take<NavMeshHeader>(bytes, 1).front();
    Require(IsSound(header));
    const auto vertices = Take<NavMeshVertex>(bytes, header.vertexCount);
    const auto polygons = Take<NavMeshPolygon>(bytes, header.polygonCount);
    // Bytes left over mean that the counts do not fit the data.
    Require(bytes.empty());
    for (const NavMeshPolygon& polygon : polygons)
        Require(IsSound(polygon, header));

    // The default filter accepts any polygon with a flag set and refuses one with none, which is
    // how FindCorridor closes a polygon.
    const std::vector<unsigned short> flags(polygons.size(), kWalkable);
    const std::vector<unsigned char> areas(polygons.size(), 0);
    dtNavMeshCreateParams params{};
    params.verts = vertices.front().data();
    params.vertCount = static_cast<int>(vertices.size());
    // Detour reads the corners of a polygon and then its neighbours as one run of 2 * nvp numbers,
    // so the neighbours must directly follow the vertices in the struct.
    params.polys = polygons.front().vertices.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = static_cast<int>(polygons.size());
    params.nvp = NavMeshPolygon::kMaxSides;
    std::ranges::copy(header.boundsMin, params.bmin);
    std::ranges::copy(header.boundsMax, params.bmax);
    params.cs = header.cellSize;
    params.ch = header.cellHeight;

    unsigned char* tile = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &tile, &size));
    // The flag hands the tile to the mesh, which frees it. The vectors above were copied into the
    // tile and may go.
    Require(dtStatusSucceed(_data->mesh.init(tile, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(_data->query.init(&_data->mesh, kMaxSearchNodes)));
}

NavMesh::~NavMesh() = default;

dtNavMeshQuery& NavMesh::Query() const
{
    return _data->query;
}

const dtQueryFilter& NavMesh::Filter() const
{
    return _data->filter;
}

std::optional<NavMesh::Place> NavMesh::NearestPlace(Vec3 point, float maxDistance) const
{
    const Vec3 extents(maxDistance);
    Place place;
    Query().findNearestPoly(&point.x, &extents.x, &Filter(), &place.polygon, &place.position.x);
    // Detour searches a box, whose corners are about 1.73 times as far away as its sides, so the
    // true distance is checked as well. Polygon 0 is its null reference and means that nothing was
    // found.
    if (place.polygon == 0 || glm::distance(point, place.position) > maxDistance)
        return std::nullopt;
    return place;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) const
{
    const auto place = NearestPlace(point, maxDistance);
    return place ? std::optional(place->position) : std::nullopt;
}

std::vector<std::uint32_t> NavMesh::FindCorridor(const Place& from, const Place& to, std::uint32_t avoided) const
{
    std::vector<std::uint32_t> polygons(kMaxCorridorLength);
    int count = 0;
    // The polygon is closed for this one search and opened again below, whatever the result. The
    // default of 0 refers to no polygon, so nothing changes then.
    _data->mesh.setPolyFlags(avoided, 0);
    Query().findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &Filter(), polygons.data(), &count,
                     kMaxCorridorLength);
    _data->mesh.setPolyFlags(avoided, kWalkable);
    // Detour answers a partial corridor when the goal is out of reach or the chain too long for
    // the buffer, so only one that ends in the goal's polygon counts.
    polygons.resize(count > 0 && polygons[count - 1] == to.polygon ? count : 0);
    return polygons;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const
{
    const auto start = NearestPlace(from, kReachMetres);
    const auto end = NearestPlace(to, kReachMetres);
    if (!start || !end)
        return {};

    const auto polygons = FindCorridor(*start, *end);
    std::vector<Vec3> corners(kMaxCorners);
    int count = 0;
    if (!polygons.empty())
        Query().findStraightPath(&start->position.x, &end->position.x, polygons.data(),
                                 static_cast<int>(polygons.size()), &corners.front().x, nullptr, nullptr, &count,
                                 kMaxCorners);
    corners.resize(count);
    return corners;
}

bool NavMesh::IsClear(const Place& from, Vec3 to) const
{
    dtRaycastHit hit{};
    // `t` is the share of the way covered before a wall, and a huge value when there is none. At
    // 0.5 the walk is blocked halfway.
    return dtStatusSucceed(Query().raycast(from.polygon, &from.position.x, &to.x, &Filter(), 0, &hit)) && hit.t >= 1;
}

} // namespace Engine
