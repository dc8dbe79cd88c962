#pragma once

#include "game/guests/Vocabulary.h"

#include <optional>

namespace Products
{
class Product;
}

namespace Guest
{

class Npc;

/// A kind of product that one guest browses or came for.
struct NpcTargetData
{
    int NpcId = 0;
    Guest::Target Target{};

    bool operator==(const NpcTargetData&) const = default;
};

/// The shop's fixed spots. There is at least one exit and one queue spot.
struct ShopSpots
{
    Handle<Entity> enter;
    Handle<Entity> payment;
    /// What guests face while they queue and pay.
    Handle<Entity> paymentLook;
    /// Where guests come to join the queue.
    Handle<Entity> preQueue;
    Handle<Entity> fallback;
    /// From the front of the queue to its back.
    std::vector<Handle<Entity>> queue;
    std::vector<Handle<Entity>> exits;
};

/// The shop's register of where guests may go and of who has what. Guests are known by id; 0 is nobody.
class WaypointManager final : public Engine::Component
{
public:
    explicit WaypointManager(ShopSpots spots);

    /// Warns and answers null outside the shop.
    [[nodiscard]] static WaypointManager* Instance(Engine::World& world);

    /// What each guest of the lesson came for. Nobody else may browse it.
    std::vector<NpcTargetData> FinalTargets;

    /// Forgets claims, wanted kinds and the queue, but not who pays or who holds the token.
    void Reset();

    // Spots

    [[nodiscard]] Entity& EnterTarget() const { return *_spots.enter; }
    [[nodiscard]] Entity& PaymentTarget() const { return *_spots.payment; }
    [[nodiscard]] Entity& FallbackTarget() const { return *_spots.fallback; }
    [[nodiscard]] Entity& GetPaymentLookTarget() const { return *_spots.paymentLook; }
    [[nodiscard]] Entity& GetPreQueueSpot() const { return *_spots.preQueue; }
    [[nodiscard]] const std::vector<Handle<Entity>>& ExitTargets() const { return _spots.exits; }
    [[nodiscard]] Entity& GetRandomExitTarget() const;
    /// The nearest walkable point within 5 m.
    [[nodiscard]] std::optional<Vec3> GetNavMeshLocationViaTarget(const Entity& target) const;

    // The queue

    struct PaymentSpot
    {
        Entity& spot;
        bool isFinalPayment = false;
    };

    /// Whether the guest can join the queue, or move up in it.
    [[nodiscard]] bool IsQueueSpotFree(int npcId) const;
    /// Moves the guest up as far as it gets without passing anyone. A full queue leaves it at the pre-queue spot.
    PaymentSpot GetPaymentSpot(int npcId);
    void RemoveNpcFromPayment(int npcId);
    /// Who is at the payment spot, then who is on each queue spot.
    [[nodiscard]] const std::vector<int>& Line() const { return _line; }
    void LogQueueState(int currentNpc) const;

    // Claims. Guests make them one at a time, while they hold the token.

    bool TryReserveOccupationUpdater(int npcId);
    void ReleaseOccupationUpdater(int npcId);
    /// Grants the guest's own wanted kind, or a kind that nobody browses or came for. It replaces the guest's claim.
    bool UpdateOccupation(NpcTargetData data);
    void RemoveFromOccupationSystem(int npcId);

    /// Something like `targetProduct` that the guest sees ahead, or else anything in its direction. Null for nothing.
    [[nodiscard]] Products::Product* GetWanderProduct(const Npc& npc, const Products::Product& targetProduct) const;

private:
    [[nodiscard]] Products::Product* GetInDirectionProduct(const Npc& npc,
                                                           const Products::Product& targetProduct) const;

    ShopSpots _spots;
    std::vector<int> _line;
    std::vector<NpcTargetData> _occupiedTargets;
    int _occupationUpdaterUsedBy = 0;
};

} // namespace Guest
