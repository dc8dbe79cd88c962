#pragma once

#include "game/guests/walking/WanderList.h"

namespace Guest
{

class AgentController;
class Npc;
class NpcState;
class PickupObject;
class WaypointManager;

/// Works out where a guest goes next and hands that to its locomotion; when to go is for the decision graph.
/// It also has the guest take and put down its product, and leave.
class NpcGuidance
{
public:
    /// Throws `Base::MissingItemError` when the shop has nothing of the kind that the guest came for.
    explicit NpcGuidance(Npc& npc);

    /// Where the next `StartMoving` leads.
    Handle<Entity> CurrentTarget;
    /// Whether the answer to the last queue request has been copied to the guest's state, and what it was.
    bool QueueStatusChecked = false;
    bool StoredFinalPayStatus = false;

    [[nodiscard]] TargetType CurrentTargetType() const { return _currentTargetType; }
    [[nodiscard]] Products::Product& FinalProductTarget() const { return *_finalProduct; }
    /// The product chosen last, which stays when the guest turns to paying or leaving.
    [[nodiscard]] Products::Product* CurrentTargetProduct() const { return _currentTargetProduct; }
    [[nodiscard]] Entity& CurrentExitTarget() const { return *_currentExitTarget; }
    [[nodiscard]] Entity* HoldingProduct() const { return _holdingProduct; }
    [[nodiscard]] const Guest::WanderList& WanderList() const { return _wanderList; }
    /// A search or a hand-over to the locomotion is running.
    [[nodiscard]] bool IsBusy() const { return _isBusy; }

    // The route

    /// Chooses a target of that type without walking there yet. Ignored while busy.
    void SetTargetTypes(TargetType type);
    void StartMoving();
    void ForceNewWanderTarget();
    void ForceNewExitTarget();
    /// Walks towards the fallback spot for a while, then on to the old target unless a newer one has been chosen.
    void DoTempFallbackTarget(float duration);
    void Resume();
    void RecalculateAndMove();
    void LookAtLastTarget();
    void UpdateTargetState(Entity& target) { CurrentTarget = target; }

    // The body

    /// Puts guest and trainee side by side at the wanted product, if this guest asked for the running fade.
    void TeleportEvent();
    void PickupItem();
    void PlaceProductOnCounter();
    void PickUpBag();
    /// The guest is taking or putting down something, and should not walk off yet.
    [[nodiscard]] bool IsReaching() const;
    /// Ends the visit wherever the guest is, and frees all that it holds in the shop.
    void LeaveStore();
    void TogglePause(bool isPaused);

private:
    void ChooseWanderPoint();
    void StopSearch();
    Base::Routine WhileBusy(Base::Routine work);
    Base::Routine TakeToken();
    Base::Routine FindWanderProduct();
    Base::Routine FindProductNearTarget();
    Base::Routine ClaimFinalProduct();
    [[nodiscard]] Products::Product* ClaimFromWanderList();
    bool Claim(const Products::Product& product);
    void EndSearchWith(Products::Product& product);

    Base::Routine WaitToSetOut();
    Base::Routine StartMovingAfter(Base::Routine work);
    Base::Routine HandOver();
    [[nodiscard]] Entity& LookTarget() const;
    void OnArrived(Entity& reached);
    void LookAt(Entity& point);

    void RequestTeleport();
    Base::Routine FadeForTeleport();
    Base::Routine ArriveByTeleport();
    void TakeInHand(Entity& product);
    [[nodiscard]] bool IsWithinReach(Vec3 point) const;

    Npc& _npc;
    NpcState& _state;
    AgentController& _agent;
    Handle<WaypointManager> _waypoints;
    Handle<Products::Product> _finalProduct;
    Handle<Entity> _currentExitTarget;
    Guest::WanderList _wanderList;

    TargetType _currentTargetType = TargetType::None;
    Handle<Products::Product> _currentTargetProduct;
    Handle<Products::Product> _lastTargetProduct;
    bool _isBusy = false;
    Engine::RoutineId _findingSequence{};
    Engine::RoutineId _fallbackWalk{};
    Engine::RoutineId _teleportRequest{};
    bool _teleportTriggered = false;

    Handle<Entity> _holdingProduct;
    Handle<PickupObject> _lastPickedUpObject;
    bool _isLoadingProduct = false;
    bool _placedProductOnCounter = false;
    bool _bagSpawned = false;

    Base::Subscription _onArrived;
    Base::Subscription _onScreenCovered;
};

} // namespace Guest
