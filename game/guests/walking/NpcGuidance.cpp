/*
 * Decides where a guest walks next and passes that choice to its `AgentController`.
 * `SetTargetTypes` picks a target, at once for the player, an exit or payment, and through a
 * search routine for wandering. `StartMoving` then hands `CurrentTarget` over, and `OnArrived`
 * records in the guest's state where it has come to stand. A search takes the shop-wide token from
 * `WaypointManager`, claims a kind of product, and gives the token back in `EndSearchWith` or
 * `StopSearch`.
 */
#include "game/guests/walking/NpcGuidance.h"

#include "base/Errors.h"
#include "game/guests/Npc.h"
#include "game/guests/Services.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/ik/IKControlManager.h"
#include "game/guests/products/ProductManager.h"
#include "game/guests/walking/AgentController.h"
#include "game/guests/walking/WaypointManager.h"
#include "stage/navigation/ScreenFader.h"

namespace Guest
{
namespace
{

using Products::Product;
using Products::ProductManager;

// At three to five kinds a department, a full fill lists at most 50 products and takes ten frames.
constexpr int kDepartmentsPerFill = 10;
/// The first product of the wander list counts as seen from this near.
constexpr float kBrowsedMetres = 1.5f;
constexpr float kTokenRetrySeconds = 1;
constexpr float kRetrySeconds = 0.5f;
/// The search near the wanted product may keep drawing the one kind that another guest holds, while it holds the token
/// that all guests need: so it ends after this many tries.
constexpr int kMaxSearchTries = 10;

Product& FindFinalProduct(const Npc& npc)
{
    const auto* shop = npc.GetWorld().Single<ProductManager>();
    Product* product = shop ? shop->GetProduct(npc.State().Target()) : nullptr;
    if (!product)
        throw Base::MissingItemError("Could not find final product target in store for " + npc.GetEntity().Name() +
                                     ", target: " + Base::NameOf(npc.State().Target()));
    return *product;
}

} // namespace

// Members are initialised in the order of the header, so `_finalProduct` is set before its
// category goes to `_wanderList`. `FindFinalProduct` throws when there is no shop, which is why
// the product manager can be dereferenced afterwards.
NpcGuidance::NpcGuidance(Npc& npc)
    : _npc(npc), _state(npc.State()), _agent(npc.AgentController()),
      _waypoints(WaypointManager::Instance(npc.GetWorld())), _finalProduct(FindFinalProduct(npc)),
      _currentExitTarget(_waypoints->GetRandomExitTarget()),
      _wanderList(npc, *npc.GetWorld().Single<ProductManager>(), _finalProduct->Category()),
      _onArrived(_agent.OnHasArrived.Subscribe([this](Entity& reached) { OnArrived(reached); }))
{
    if (auto* fader = StageFramework::ScreenFader::Instance(npc.GetWorld()))
        _onScreenCovered = fader->OnPingPongBetween.Subscribe([this] { TeleportEvent(); });
    _wanderList.Fill(kDepartmentsPerFill);
    npc.StartRoutine(StartMovingAfter(WaitToSetOut()));
}

// Lets at least one frame pass, then waits until the game runs and no search or hand-over is under
// way, so that the first walk does not start with a target that is still being chosen.
Base::Routine NpcGuidance::WaitToSetOut()
{
    do
        co_await Base::NextFrame();
    while (IsGamePaused(_npc.GetWorld()) || _isBusy);
}

void NpcGuidance::SetTargetTypes(TargetType type)
{
    if (_isBusy || type == TargetType::None)
        return;
    switch (type)
    {
    case TargetType::Wander: ChooseWanderPoint(); break;
    case TargetType::Player: CurrentTarget = _npc.PlayerTransform(); break;
    case TargetType::Exit:
        // Leaving gives up the place in the line and the claims, so that other guests can move up
        // and browse that kind.
        _waypoints->RemoveNpcFromPayment(_npc.Id());
        _waypoints->RemoveFromOccupationSystem(_npc.Id());
        _state.SetIsPaying(false);
        CurrentTarget = _currentExitTarget;
        break;
    case TargetType::Payment:
        _npc.ContactManager().SetLookAtPlayer(false, true);
        _waypoints->RemoveFromOccupationSystem(_npc.Id());
        CurrentTarget = _waypoints->GetPreQueueSpot();
        break;
    case TargetType::ItemTeleport: RequestTeleport(); break;
    case TargetType::None: break;
    }
    // Stored last, because `RequestTeleport` compares with the previous type to tell a first
    // request from a repeated one.
    _currentTargetType = type;
}

// Searching

void NpcGuidance::ChooseWanderPoint()
{
    StopSearch();
    Base::Routine search;
    if (_state.IsMinimalSearchingTimeDone())
    {
        // The flag flips with each choice, so the guest alternates: the first choice after the
        // minimal time leads to the wanted product, the next to something near it, then back
        // again. Reaching the wanted product also sets the flag, so the choice after that is a
        // nearby one.
        _state.HasFinalTargetAssigned = !_state.HasFinalTargetAssigned;
        search = _state.HasFinalTargetAssigned ? ClaimFinalProduct() : FindProductNearTarget();
    }
    else
    {
        search = FindWanderProduct();
    }
    _findingSequence = _npc.StartRoutine(WhileBusy(std::move(search)));
}

void NpcGuidance::ForceNewWanderTarget()
{
    _npc.StartRoutine(StartMovingAfter(FindWanderProduct()));
}

// A search stopped in the middle of a wait would keep the token and block the searches of all
// other guests, so it is given back here. The release does nothing if another guest holds it.
void NpcGuidance::StopSearch()
{
    _npc.StopRoutine(_findingSequence);
    _waypoints->ReleaseOccupationUpdater(_npc.Id());
}

Base::Routine NpcGuidance::WhileBusy(Base::Routine work)
{
    _isBusy = true;
    co_await work;
    _isBusy = false;
}

Base::Routine NpcGuidance::TakeToken()
{
    // Polls once a second, since a refused request is not queued anywhere.
    while (!_waypoints->TryReserveOccupationUpdater(_npc.Id()))
        co_await Base::Seconds(kTokenRetrySeconds);
}

// Each refill lists kinds of departments not seen lately, and every other guest holds at most one kind, so a claim
// comes within a refill or two.
Base::Routine NpcGuidance::FindWanderProduct()
{
    co_await TakeToken();
    Product* product = ClaimFromWanderList();
    while (!product)
    {
        // Nothing on the list could be claimed, so it starts over. The fill adds one department a
        // frame, and the pause gives it time to list something before the next try.
        _wanderList.products.clear();
        _wanderList.Fill(kDepartmentsPerFill);
        co_await Base::Seconds(kRetrySeconds);
        product = ClaimFromWanderList();
    }
    EndSearchWith(*product);
}

Product* NpcGuidance::ClaimFromWanderList()
{
    auto& products = _wanderList.products;
    // Entries without a product must go first, because the code below dereferences each one.
    std::erase(products, nullptr);
    if (!products.empty() &&
        glm::length(Engine::Flattened(products.front()->Position() - _agent.Root().Position())) <= kBrowsedMetres)
        products.erase(products.begin());

    // `_lastTargetProduct` is the product before the current one. The current one needs no test
    // here: while the guest's claim on that kind stands, `Claim` refuses it as already claimed.
    for (Product* product : products)
        if (!(_lastTargetProduct && *product == *_lastTargetProduct) && Claim(*product))
            return product;
    return nullptr;
}

Base::Routine NpcGuidance::FindProductNearTarget()
{
    co_await TakeToken();
    // Ten tries with half a second after each keep the token for about five seconds at most. After
    // that the guest settles for the wanted product itself.
    for (int tries = 0; tries < kMaxSearchTries; ++tries)
    {
        if (Product* product = _waypoints->GetWanderProduct(_npc, *_finalProduct); product && Claim(*product))
        {
            EndSearchWith(*product);
            co_return;
        }
        co_await Base::Seconds(kRetrySeconds);
    }
    Claim(*_finalProduct);
    EndSearchWith(*_finalProduct);
}

Base::Routine NpcGuidance::ClaimFinalProduct()
{
    co_await TakeToken();
    Claim(*_finalProduct);
    EndSearchWith(*_finalProduct);
}

// Claims go by kind, not by single product, so a second item of a claimed kind is refused too.
bool NpcGuidance::Claim(const Product& product)
{
    return _waypoints->UpdateOccupation({_npc.Id(), product.ProductItem()});
}

void NpcGuidance::EndSearchWith(Product& product)
{
    _waypoints->ReleaseOccupationUpdater(_npc.Id());
    // Shifts the history by one: with A as current product and C newly chosen, C becomes current
    // and A last.
    _lastTargetProduct = std::exchange(_currentTargetProduct, product);
    CurrentTarget = product.GetEntity();
}

// Moving

void NpcGuidance::StartMoving()
{
    // The arrival flags describe the old spot, so they are cleared even if there turns out to be
    // no target to walk to.
    _state.SetIsAtTargetLocation(false);
    _state.SetIsAtLocation(false);
    _state.SetIsAtTargetCategory(false);
    if (CurrentTarget && _npc.GetEntity().IsActive())
        _npc.StartRoutine(HandOver());
}

Base::Routine NpcGuidance::StartMovingAfter(Base::Routine work)
{
    co_await work;
    StartMoving();
}

Base::Routine NpcGuidance::HandOver()
{
    _isBusy = true;
    // `CurrentTarget` is read anew for each try, so a target changed during the wait is the one
    // handed over.
    while (!_agent.NewTarget(*CurrentTarget, &LookTarget(), true))
        co_await Base::Seconds(kRetrySeconds);
    _isBusy = false;
    LookAt(*CurrentTarget);

    // Sent to where it already stands, the locomotion does not report its arrival a second time.
    if (_agent.HasInvokedArrived() && _agent.HasArrived())
        OnArrived(*CurrentTarget);
}

// A guest on its way to pay faces the payment look target instead of the spot it walks to.
Entity& NpcGuidance::LookTarget() const
{
    if (_currentTargetType == TargetType::Exit)
        return *_currentExitTarget;
    return _currentTargetType == TargetType::Payment ? _waypoints->GetPaymentLookTarget() : *CurrentTarget;
}

void NpcGuidance::OnArrived(Entity& reached)
{
    // For a guest that is done, arriving ends the visit, and no arrival flags are set.
    if (_state.IsNpcDone())
    {
        LeaveStore();
        return;
    }
    const Product* product = _currentTargetProduct;
    _state.SetIsAtLocation(true);
    _state.SetIsAtTargetCategory(product && product->Category() == _finalProduct->Category());
    _state.SetIsAtTargetLocation(product && *product == *_finalProduct);
    _state.HasFinalTargetAssigned |= _state.IsAtTargetLocation();
    if (!_npc.ContactManager().InContact())
        LookAt(reached);
}

void NpcGuidance::LookAt(Entity& point)
{
    _npc.GetWorld().Get<IKControls::IKControlManager>().LookAtPoi(_npc, point);
}

void NpcGuidance::ForceNewExitTarget()
{
    // Takes the first exit that differs from the current one. With exits A, B and C, a guest bound
    // for A gets B, and one bound for B or C gets A. With a single exit the target stays the same.
    for (Entity* exit : _waypoints->ExitTargets())
    {
        if (exit == _currentExitTarget)
            continue;
        _currentExitTarget = exit;
        break;
    }
    CurrentTarget = _currentExitTarget;
    StartMoving();
}

void NpcGuidance::DoTempFallbackTarget(float duration)
{
    // A second call during the detour would store the fallback spot as the target to return to.
    if (_npc.IsRoutineRunning(_fallbackWalk))
        return;
    const auto walkOn = [this, stored = CurrentTarget] {
        // Another target or a running search means that something newer has been decided, and the
        // stored target must not overwrite it.
        if (CurrentTarget != &_waypoints->FallbackTarget() || _isBusy)
            return;
        CurrentTarget = stored;
        StartMoving();
    };
    CurrentTarget = _waypoints->FallbackTarget();
    StartMoving();
    _fallbackWalk = _npc.CallAfter(duration, walkOn);
}

void NpcGuidance::Resume()
{
    _agent.Resume();
}

void NpcGuidance::RecalculateAndMove()
{
    _agent.NavigationAgent().SetEnabled(true);
    // Without a walk target the locomotion has nothing to recalculate, so `CurrentTarget` is
    // handed over afresh.
    if (_agent.WalkTarget())
        _agent.RecalculateAndMove();
    else if (CurrentTarget)
        _npc.StartRoutine(HandOver());
}

void NpcGuidance::LookAtLastTarget()
{
    if (_currentTargetType == TargetType::Payment)
        _agent.TurnBackToPreviousTarget(_waypoints->GetPaymentLookTarget().Position());
    else if (CurrentTarget)
        _agent.TurnBackToPreviousTarget(CurrentTarget->Position());
}

} // namespace Guest
