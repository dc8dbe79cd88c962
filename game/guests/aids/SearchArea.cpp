/*
 * Chooses where a wandering guest goes next. Each pick raises the count of the chosen waypoint,
 * and a draw from a connected point takes only the neighbours with the lowest count, so walkers
 * spread over the graph.
 */
#include "game/guests/aids/SearchArea.h"

#include "engine/render/MeshRenderer.h"
#include "game/guests/Services.h"

#include <algorithm>

namespace Guest
{

void WayPoint::Choose()
{
    ++_chosen;
    Recolour();
}

void WayPoint::Recolour() const
{
    constexpr Engine::Color kColours[] = {{0, 1, 0},     {0.33f, 1, 0}, {0.66f, 1, 0}, {1, 1, 0},
                                          {1, 0.66f, 0}, {1, 0.33f, 0}, {1, 0, 0}};
    if (auto* renderer = GetEntity().Find<Engine::MeshRenderer>())
        renderer->SetColor(kColours[std::min<std::size_t>(_chosen, std::size(kColours) - 1)]);
}

Entity* SearchArea::GetWanderTarget(const Entity* point) const
{
    const WayPoint* from = point ? point->Find<WayPoint>() : nullptr;
    if (!from || from->Connected.empty())
    {
        const auto spots = GetEntity().Children();
        return spots.empty() ? nullptr : spots.front();
    }

    auto candidates = from->Connected;
    const int fewest = std::ranges::min(candidates, {}, &WayPoint::Chosen)->Chosen();
    // Thins out a copy, so the links stay whole. Counts of 2, 1 and 1 leave the last two for the
    // draw.
    std::erase_if(candidates, [fewest](const WayPoint* next) { return next->Chosen() != fewest; });
    WayPoint& next = *DrawFrom(candidates, GetRandom());
    next.Choose();
    return &next.GetEntity();
}

} // namespace Guest
