/*
 * Builds a guest's browsing route one department a frame. Each step draws a department, lists a
 * few kinds from it and measures the next distances from the last product added. A drawn
 * department leaves the pool. When the pool is empty, it is refilled from the shop without the
 * avoided category, and the kinds listed so far may come up again.
 */
#include "game/guests/walking/WanderList.h"

#include "game/guests/Services.h"
#include "game/guests/products/ProductManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace Guest
{
namespace
{

using Products::ProductZone;

/// The next department is one of this many nearest.
constexpr std::size_t kMaxRandomClosest = 3;
constexpr int kFewestProductsPerZone = 3;
constexpr int kMostProductsPerZone = 5;

} // namespace

WanderList::WanderList(Engine::Component& guest, Products::ProductManager& shop, Category avoided)
    : _guest(guest), _shop(shop), _avoided(avoided)
{
}

void WanderList::Fill(int departments)
{
    if (!_guest.IsRoutineRunning(_fill))
        _fill = _guest.StartRoutine(FillRoutine(departments));
}

Base::Routine WanderList::FillRoutine(int departments)
{
    Vec3 trackPoint = _guest.GetEntity().Position();
    for (int i = 0; i < departments; ++i)
    {
        const std::size_t before = products.size();
        if (const ProductZone* zone = TakeNextZone(trackPoint))
            AddProductsOf(zone->Category());
        // A department that added nothing leaves the starting point where it was.
        if (products.size() > before)
            trackPoint = products.back()->Position();
        co_await Base::NextFrame();
    }
    _guest.GetLog().Info(fmt::format("Got {} wander positions filled.", products.size()));
}

const ProductZone* WanderList::TakeNextZone(Vec3 trackPoint)
{
    // A newly filled pool is drawn from as a whole, wherever the guest is. Later draws are limited
    // to the nearest three while more than three remain.
    auto candidates = _availableProductZones;
    if (candidates.empty())
    {
        _availableProductZones = _shop->ProductZones;
        std::erase_if(_availableProductZones, [this](const ProductZone* zone) { return zone->Category() == _avoided; });
        _visitedTargets.clear();
        candidates = _availableProductZones;
    }
    else if (candidates.size() > kMaxRandomClosest)
    {
        const auto distance = [&](const ProductZone* zone) {
            return glm::distance(zone->Point().Position(), trackPoint);
        };
        std::ranges::stable_sort(candidates, {}, distance);
        candidates.resize(kMaxRandomClosest);
    }
    // Still empty after the refill means that the shop has no department but the avoided one.
    if (candidates.empty())
        return nullptr;

    const ProductZone* zone = DrawFrom(candidates, _guest.GetRandom());
    std::erase(_availableProductZones, zone);
    return zone;
}

void WanderList::AddProductsOf(Category category)
{
    Engine::Random& random = _guest.GetRandom();
    std::vector<Target> kinds = _shop->Products().GetTargetsInCategory(category);
    // Kinds already listed do not use up the count, so the loop ends when enough new ones are
    // found or the department has no more.
    for (int left = random.Integer(kFewestProductsPerZone, kMostProductsPerZone + 1); left > 0 && !kinds.empty();)
    {
        const Target kind = TakeFrom(kinds, random);
        if (std::ranges::count(_visitedTargets, kind) > 0)
            continue;
        _visitedTargets.push_back(kind);
        products.emplace_back(_shop->GetProduct(kind));
        --left;
    }
}

} // namespace Guest
