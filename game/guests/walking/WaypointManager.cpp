/*
 * Keeps the shop-wide record that guests share: the payment line, the claims on kinds of products
 * and the token for making claims. The line is one array in which a guest moves towards the front
 * without passing anyone. To claim, a guest first reserves the token, then looks for a product,
 * calls `UpdateOccupation` and releases the token, so two searches do not compete for the same
 * kind. `FinalTargets` holds the kinds reserved for the guests that came for them, and it decides
 * which claims are refused.
 */
#include "game/guests/walking/WaypointManager.h"

#include "base/Errors.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/guests/Npc.h"
#include "game/guests/Services.h"
#include "game/guests/contact/VisionController.h"
#include "game/guests/products/ProductManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace Guest
{
namespace
{

using Products::ProductList;

constexpr int kNobody = 0;
constexpr float kMeshSearchMetres = 5;
constexpr float kLookAngle = 45;
constexpr float kLookSqdistance = 70;
/// The wider search in a product's direction starts this far ahead of the guest.
constexpr float kDirectionLeadMetres = 2;

/// The products from which a ray reaches the guest.
ProductList SeeProductList(ProductList products, const Npc& npc)
{
    const VisionController& vision = npc.VisionController();
    auto& physics = npc.GetWorld().Get<Engine::Physics>();
    std::erase_if(products, [&](const Products::Product* product) {
        const Vec3 from = product->Position();
        const auto hit = physics.CastRay({from, vision.HeadTransform->Position() - from});
        // The ray runs from the product to the head, and its first hit must be the guest. A shelf
        // in between hides the product, and a ray that hits nothing counts as not seen.
        return !hit || (hit->collider != vision.MainCollider && &hit->collider->GetEntity() != vision.HeadTransform);
    });
    return products;
}

} // namespace

// Entry 0 of the line is the payment spot and entry i is queue spot i - 1, so three queue spots
// make four entries. The size is read from `_spots`, since `spots` has already been moved from.
WaypointManager::WaypointManager(ShopSpots spots) : _spots(std::move(spots)), _line(_spots.queue.size() + 1, kNobody)
{
    if (_spots.queue.empty() || _spots.exits.empty())
        throw Base::InvalidArgumentError("The shop needs at least one queue spot and one exit.");
}

WaypointManager* WaypointManager::Instance(Engine::World& world)
{
    auto* manager = world.Single<WaypointManager>();
    if (!manager)
        world.GetLog().Warning("Asked for the Waypoint Manager to early");
    return manager;
}

void WaypointManager::Reset()
{
    _occupiedTargets.clear();
    std::fill(_line.begin() + 1, _line.end(), kNobody);
    FinalTargets.clear();
}

Entity& WaypointManager::GetRandomExitTarget() const
{
    return *DrawFrom(_spots.exits, GetRandom());
}

std::optional<Vec3> WaypointManager::GetNavMeshLocationViaTarget(const Entity& target) const
{
    return GetWorld().Get<Engine::Navigation>().NearestPoint(target.Position(), kMeshSearchMetres);
}

bool WaypointManager::IsQueueSpotFree(int npcId) const
{
    // Someone who is not in the line stands just behind its end.
    const auto own = std::ranges::find(_line, npcId);
    return own != _line.begin() && *(own - 1) == kNobody;
}

WaypointManager::PaymentSpot WaypointManager::GetPaymentSpot(int npcId)
{
    // A free spot farther up is not for the taking while someone nearer to it has yet to move up.
    const auto own = std::ranges::find(_line, npcId);
    auto place = own;
    while (place != _line.begin() && *(place - 1) == kNobody)
        --place;
    // Cleared before the new place is written: for a guest that cannot move up both are the same
    // entry, and the other order would erase it from the line.
    if (own != _line.end())
        *own = kNobody;
    if (place != _line.end())
        *place = npcId;
    LogQueueState(npcId);

    if (place == _line.begin())
        return {PaymentTarget(), true};
    // A newcomer to a full line is not recorded in it and has to ask again.
    return {place == _line.end() ? GetPreQueueSpot() : *_spots.queue[place - _line.begin() - 1], false};
}

void WaypointManager::RemoveNpcFromPayment(int npcId)
{
    std::ranges::replace(_line, npcId, kNobody);
    LogQueueState(npcId);
}

void WaypointManager::LogQueueState(int currentNpc) const
{
    std::string queue;
    for (const int id : std::span(_line).subspan(1))
        queue += fmt::format(" - {}", id);
    LogInfo(fmt::format("CUR: {2} FINAL: {0} QUEUE: {1}", _line.front(), queue, currentNpc));
}

bool WaypointManager::TryReserveOccupationUpdater(int npcId)
{
    // Refuses every caller while the token is held, the holder included.
    if (_occupationUpdaterUsedBy != kNobody)
    {
        LogInfo(fmt::format("[WaypointManager] for {} - Wait for occupationUpdater, in use by {}", npcId,
                            _occupationUpdaterUsedBy));
        return false;
    }
    _occupationUpdaterUsedBy = npcId;
    return true;
}

void WaypointManager::ReleaseOccupationUpdater(int npcId)
{
    // Only the holder can free the token, so a guest may call this without knowing whether it has
    // it.
    if (_occupationUpdaterUsedBy == npcId)
        _occupationUpdaterUsedBy = kNobody;
}

bool WaypointManager::UpdateOccupation(NpcTargetData data)
{
    if (_occupationUpdaterUsedBy != kNobody && _occupationUpdaterUsedBy != data.NpcId)
        return false;

    const auto log = [&](const char* outcome) {
        LogInfo(fmt::format("[WaypointManager] Target {} for {} {}.", Base::NameOf(data.Target), data.NpcId, outcome));
    };
    const bool isWanted = std::ranges::count(FinalTargets, data.Target, &NpcTargetData::Target) > 0;
    const bool isClaimed = std::ranges::count(_occupiedTargets, data.Target, &NpcTargetData::Target) > 0;
    // A guest's own entry in `FinalTargets` wins, even over a guest already browsing that kind. If
    // guest 3 came for a kind, guest 5 is refused it, while 3 gets it in any case. Without such an
    // entry, a kind that the guest itself has claimed is refused too.
    if ((isWanted || isClaimed) && std::ranges::count(FinalTargets, data) == 0)
    {
        log(isWanted ? "in others final target" : "claimed");
        return false;
    }
    // The old claim goes only once the new one is granted, so a refused guest keeps what it had.
    // Each guest has at most one claim.
    std::erase_if(_occupiedTargets, [&](const NpcTargetData& claim) { return claim.NpcId == data.NpcId; });
    _occupiedTargets.push_back(data);
    log("found");
    return true;
}

void WaypointManager::RemoveFromOccupationSystem(int npcId)
{
    const auto isOwn = [npcId](const NpcTargetData& data) { return data.NpcId == npcId; };
    std::erase_if(_occupiedTargets, isOwn);
    // This also lifts the reservation of the wanted kind, which others may browse from then on.
    std::erase_if(FinalTargets, isOwn);
    LogInfo(fmt::format("[WaypointManager] Removed {}; Occupied left: {}", npcId, _occupiedTargets.size()));
}

Products::Product* WaypointManager::GetWanderProduct(const Npc& npc, const Products::Product& targetProduct) const
{
    const Handle<Products::ProductManager> shop = GetWorld().Single<Products::ProductManager>();
    const auto seen = [&](auto kindOrCategory) {
        return SeeProductList(shop->GetProductsInView(kindOrCategory, npc.NpcTransform(), kLookAngle, kLookSqdistance),
                              npc);
    };

    // Prefers the wanted kind, then its category, and turns to the wider search only when neither
    // is in sight.
    ProductList candidates = seen(targetProduct.ProductItem());
    if (candidates.empty())
        candidates = seen(targetProduct.Category());
    return candidates.empty() ? GetInDirectionProduct(npc, targetProduct) : DrawFrom(candidates, GetRandom());
}

Products::Product* WaypointManager::GetInDirectionProduct(const Npc& npc, const Products::Product& targetProduct) const
{
    const Handle<Products::ProductManager> shop = GetWorld().Single<Products::ProductManager>();
    const Vec3 position = npc.NpcTransform().Position();
    const Vec3 direction = Engine::Normalized(Engine::Flattened(targetProduct.Position() - position));
    // The wider search doubles both limits, to 90 and 140, and looks towards the wanted product
    // instead of where the guest faces.
    const ProductList candidates = shop->GetRandomProductsInView(position + direction * kDirectionLeadMetres, direction,
                                                                 2 * kLookAngle, 2 * kLookSqdistance);
    if (candidates.empty())
        return nullptr;
    const ProductList visible = SeeProductList(candidates, npc);
    // Products in plain sight are preferred, but a hidden one still serves to lead the guest in
    // the right direction.
    return DrawFrom(visible.empty() ? candidates : visible, GetRandom());
}

} // namespace Guest
