// The half of `NpcGuidance` that acts on the guest's body rather than on its route.

#include "engine/navigation/Navigation.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/Pickups.h"
#include "game/guests/Services.h"
#include "game/guests/contact/VisionController.h"
#include "game/guests/products/Product.h"
#include "game/guests/walking/AgentController.h"
#include "game/guests/walking/NpcGuidance.h"
#include "game/guests/walking/WaypointManager.h"
#include "game/player/rig/PlayerBase.h"
#include "stage/BundleNames.h"
#include "stage/loading/ResourceHelper.h"
#include "stage/navigation/ScreenFader.h"

#include <fmt/core.h>

namespace Guest
{
namespace
{

using Engine::Hands;
using Engine::Side;

constexpr float kCoveredSeconds = 1;
/// Guest and trainee come to stand a little to one side of the product, so that both can see it.
constexpr float kStandOffDegrees = 25;
constexpr float kStandOffMetres = 0.75f;
// Each of the two stands this far from the point between them, so they end up 1.5 m apart unless
// snapping to the walkable area shifts them.
constexpr float kHalfGapMetres = 0.75f;
constexpr float kSnapMetres = 5;
/// As far as a guest gets with a step and an arm.
constexpr float kReachMetres = 1.6f;

/// Where a guest without `Hands` carries the shop's own product, on its left hand bone.
Engine::Transform BareHandGrip()
{
    return {{-0.0624f, 0.0976f, 0.0054f}, Engine::FromEuler({76.927f, 18.802f, -1.981f})};
}

CheckoutManager& CheckoutOf(const Npc& npc)
{
    return Handle(npc.GetWorld().FindByTag("Checkout"))->Get<CheckoutManager>();
}

} // namespace

void NpcGuidance::RequestTeleport()
{
    // `SetTargetTypes` stores the new type only after this call, so a different type here means a
    // first request. That one stops the guest and starts the fade.
    if (_currentTargetType != TargetType::ItemTeleport)
    {
        _agent.SlowDownToPause(0, false, false);
        _teleportRequest = _npc.StartRoutine(FadeForTeleport());
    }
    else if (!_teleportTriggered && !_npc.IsRoutineRunning(_teleportRequest))
    {
        // Asked along again while the two still stand at the product.
        _state.SetIsFollowing(false);
    }
}

Base::Routine NpcGuidance::FadeForTeleport()
{
    const Handle<StageFramework::ScreenFader> fader = StageFramework::ScreenFader::Instance(_npc.GetWorld());
    // The fader is shared, so a fade that is already running has to end first.
    while (fader->CurrentState() != StageFramework::FADESTATE::INACTIVE)
        co_await Base::NextFrame();
    // Marks the coming fade as this guest's own. It is set before the fade starts, so that
    // `TeleportEvent` finds it.
    _teleportTriggered = true;
    fader->PingPong(kCoveredSeconds);
}

void NpcGuidance::TeleportEvent()
{
    _npc.GetLog().Info("Do teleport");
    // Each guest subscribes to the same fader, so this runs for fades that others asked for as
    // well. Reading the flag also clears it, which makes one request good for one teleport.
    if (!std::exchange(_teleportTriggered, false) || !_npc.IsLive())
        return;
    const auto nearest = _waypoints->GetNavMeshLocationViaTarget(_finalProduct->GetEntity());
    if (!nearest)
    {
        _npc.GetLog().Warning("NpcGuidance, @TeleportEvent: Couldn't find location near final destination");
        _state.SetIsFollowing(false);
        return;
    }

    // `away` points from the product to the nearest walkable point, without height. Turned by 25
    // degrees and lengthened, it gives the midpoint between guest and trainee: if the walkable
    // point is 1 m from the product, the midpoint lies 1.75 m from it.
    const Vec3 away = Engine::Flattened(*nearest - _finalProduct->Position());
    const Vec3 direction = Engine::AxisAngle(Engine::kUp, Engine::YawOf(away) + kStandOffDegrees) * Engine::kForward;
    const Vec3 between = *nearest - away + direction * (glm::length(away) + kStandOffMetres);
    // Both vectors have unit length and stand at right angles, so the offset is exactly
    // `kHalfGapMetres`, sideways as seen from the product.
    const Vec3 aside = glm::cross(Engine::kUp, direction) * kHalfGapMetres;
    const auto& navigation = _npc.GetWorld().Get<Engine::Navigation>();
    const Vec3 guestSpot = navigation.NearestPoint(between + aside, kSnapMetres).value_or(*nearest);
    const Vec3 playerSpot = navigation.NearestPoint(between - aside, kSnapMetres).value_or(*nearest);

    _agent.Teleport(guestSpot, playerSpot);
    // The guest is moved first, because the trainee is turned towards the position that the
    // guest's head has now.
    Handle(_npc.GetWorld().Single<Player::PlayerBase>())
        ->TeleportWithLookAt(playerSpot, _npc.VisionController().HeadTransform->Position());
    if (!_state.IsInShop())
        _state.SetIsInShop(true);

    _npc.ToggleConversationBlocker(false);
    // An earlier search could otherwise still choose another product, or keep the token that the
    // new claim waits for.
    StopSearch();
    _findingSequence = _npc.StartRoutine(ArriveByTeleport());
    OnArrived(_finalProduct->GetEntity());
    // `OnArrived` judges by `_currentTargetProduct`, which the claim started above may not have
    // set yet, so the flag is set outright.
    _state.SetIsAtTargetLocation(true);
}

Base::Routine NpcGuidance::ArriveByTeleport()
{
    // The guest counts as following until the claim is through, which can take a while if another
    // guest holds the token.
    co_await WhileBusy(ClaimFinalProduct());
    _state.SetIsFollowing(false);
}

void NpcGuidance::PickupItem()
{
    if (_state.HasTargetPickedUp())
        return;
    _state.SetHasTargetPickedUp(true);

    // A guest without `Hands` carries the shop's own product on its bone. One with `Hands` gets a
    // separate copy loaded from the bundle, and the product on the shelf is left alone.
    if (!_npc.GetEntity().Find<Hands>())
    {
        _finalProduct->GetEntity().SetParent(&_npc.Animator().BoneEntity(Engine::Bone::LeftHand));
        _finalProduct->GetEntity().SetLocal(BareHandGrip());
        return;
    }
    const std::string asset = ProductAssetName(_finalProduct->ProductItem());
    _npc.GetLog().Info(fmt::format("[NpcGuidance] PickupItem from bundle: {0}, asset: {1}",
                                   StageFramework::BundleNames::Products, asset));
    // Set before the request, so that `IsReaching` holds from the start of loading. The callback
    // clears it even when no product came.
    _isLoadingProduct = true;
    Resources(_npc.GetWorld())
        .AddPrefabToScene(StageFramework::BundleNames::Products, asset, _npc.GetEntity(), true,
                          [this](Entity* product) {
                              _isLoadingProduct = false;
                              if (product && _npc.IsLive())
                                  TakeInHand(*product);
                          });
}

void NpcGuidance::TakeInHand(Entity& product)
{
    // Within reach it is taken off the shelf. Otherwise it simply turns up in the hand.
    auto& holdable = product.Get<Engine::Holdable>();
    const Entity& onShelf = (_currentTargetProduct ? _currentTargetProduct : _finalProduct)->GetEntity();
    if (IsWithinReach(onShelf.Position()))
    {
        product.SetParent(nullptr);
        // Subtracting the rotated grip point brings the grip, not the origin of the copy, to the
        // position of the product on the shelf.
        product.Place(onShelf.Position() - onShelf.Rotation() * holdable.grip.point, onShelf.Rotation());
    }
    _lastPickedUpObject = product.Get<PickupObject>();
    _npc.GetEntity().Get<Hands>().PickUp(Side::Right, holdable);
    _state.SetRightHandOccupied(true);
    _holdingProduct = product;
}

void NpcGuidance::PlaceProductOnCounter()
{
    // The flag is touched only once there is an object, so a call that comes before the pickup
    // does not use up the one placing.
    if (!_lastPickedUpObject || std::exchange(_placedProductOnCounter, true))
        return;
    const auto drop = [this] {
        _lastPickedUpObject->Drop();
        _state.SetRightHandOccupied(false);
    };
    const Vec3 counter = CheckoutOf(_npc).CounterTop->Position();
    if (IsWithinReach(counter))
        _npc.GetEntity().Get<Hands>().ReachTo(Side::Right, counter, drop);
    else
        drop();
}

void NpcGuidance::PickUpBag()
{
    auto* hands = _npc.GetEntity().Find<Hands>();
    // The hands are tested first, so a guest without them neither spawns a bag nor sets the flag.
    if (!hands || std::exchange(_bagSpawned, true))
        return;
    Entity& bag = CheckoutOf(_npc).SpawnBag();
    hands->PickUp(Side::Right, bag.Get<Engine::Holdable>());
    _state.SetRightHandOccupied(true);
}

bool NpcGuidance::IsReaching() const
{
    const auto* hands = _npc.GetEntity().Find<Hands>();
    return _isLoadingProduct || (hands && hands->IsOutstretched(Side::Right));
}

bool NpcGuidance::IsWithinReach(Vec3 point) const
{
    // Height is ignored, so a high or low shelf counts as within reach if the guest stands close
    // enough to it.
    return glm::length(Engine::Flattened(point - _agent.Root().Position())) <= kReachMetres;
}

void NpcGuidance::LeaveStore()
{
    // The search ends before the claims are removed. Still running, it could claim a kind for a
    // guest that has left.
    StopSearch();
    _waypoints->RemoveNpcFromPayment(_npc.Id());
    _waypoints->RemoveFromOccupationSystem(_npc.Id());
    _npc.SpeechManager().AbortConversation();
    _npc.ToggleConversationBlocker(false);
    _state.SetIsInShop(false);
    _state.SetIsNpcDone(true);
    _npc.GetEntity().SetActive(false);
}

void NpcGuidance::TogglePause(bool isPaused)
{
    // The object stays remembered after it is dropped, so a product lying on the counter is paused
    // as well.
    if (_lastPickedUpObject)
        _lastPickedUpObject->SetEnabled(!isPaused);
}

} // namespace Guest
