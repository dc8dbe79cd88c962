/*
 * Tracks a walker in a Detour corridor, the row of polygons from where it stands to its goal. The
 * corridor alone holds the position; corners and length are worked out from it again after each
 * new plan and each move along a way. Empty corners stand for having no goal, and `MoveTo` relies
 * on that.
 */
#include "engine/navigation/NavPath.h"

#include <DetourPathCorridor.h>
#include <array>

namespace Engine
{
namespace
{

constexpr float kShortcutRangeMetres = 10;

} // namespace

NavPath::NavPath(std::shared_ptr<const NavMesh> mesh, const NavMesh::Place& start)
    : _mesh(std::move(mesh)), _corridor(std::make_unique<dtPathCorridor>())
{
    // Moving may put polygons in front of a corridor that is already as long as a search can make it.
    _corridor->init(2 * NavMesh::kMaxCorridorLength);
    _corridor->reset(start.polygon, &start.position.x);
}

NavPath::~NavPath() = default;

NavMesh::Place NavPath::Place() const
{
    const float* position = _corridor->getPos();
    return {{position[0], position[1], position[2]}, _corridor->getFirstPoly()};
}

bool NavPath::PlanTo(const NavMesh::Place& goal)
{
    const NavMesh::Place start = Place();
    const auto polygons = _mesh->FindCorridor(start, goal);
    if (polygons.empty())
    {
        _corridor->reset(start.polygon, &start.position.x);
        _corners.clear();
        _length = 0;
        return false;
    }
    _goal = goal;
    Follow(polygons);
    return true;
}

bool NavPath::PlanRound(const NavMesh::Place& blocked)
{
    // No way can stay off the polygon the walker stands on or the one it must reach, so the
    // present way is kept.
    if (blocked.polygon == Place().polygon || blocked.polygon == _goal.polygon)
        return false;
    const auto polygons = _mesh->FindCorridor(Place(), _goal, blocked.polygon);
    if (!polygons.empty())
        Follow(polygons);
    return !polygons.empty();
}

void NavPath::Follow(const std::vector<std::uint32_t>& polygons)
{
    // This replaces the polygons and the target but not the position, so the first polygon must be
    // the walker's.
    _corridor->setCorridor(&_goal.position.x, polygons.data(), static_cast<int>(polygons.size()));
    FindCorners();
}

void NavPath::MoveTo(Vec3 position)
{
    _corridor->movePosition(&position.x, &_mesh->Query(), &_mesh->Filter());
    if (_corners.empty())
    {
        // Without a goal the corridor would collect the polygons walked through and keep its old
        // target.
        const NavMesh::Place place = Place();
        _corridor->reset(place.polygon, &place.position.x);
        return;
    }
    // A corridor picked by the middles of polygon sides bends round corners that stand in the open.
    if (_corners.size() > 2)
        _corridor->optimizePathVisibility(&_corners[2].x, kShortcutRangeMetres, &_mesh->Query(), &_mesh->Filter());
    FindCorners();
}

void NavPath::FindCorners()
{
    std::array<Vec3, NavMesh::kMaxCorners> found;
    int count = 0;
    _mesh->Query().findStraightPath(_corridor->getPos(), _corridor->getTarget(), _corridor->getPath(),
                                    _corridor->getPathCount(), &found.front().x, nullptr, nullptr, &count,
                                    NavMesh::kMaxCorners);
    _corners.assign(found.begin(), found.begin() + count);
    _length = 0;
    // Corners (0, 0, 0), (3, 0, 4) and (3, 0, 10) give 5 + 6 = 11; fewer than two give 0.
    for (int i = 1; i < count; ++i)
        _length += glm::distance(found[i - 1], found[i]);
}

} // namespace Engine
