/*
 * Lets guests carry things. The `PickedUp` event of the entity's `Holdable` leads to `OnPickUp`,
 * which changes what is shown; a trait's item then also follows dialog choices until its holder
 * has been helped. Dropping differs by class: the item is destroyed, while a product or bag is
 * kept, detached and inactive.
 */
#include "game/guests/Pickups.h"

#include "backend/TrainerBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/guests/Npc.h"
#include "game/guests/Services.h"

namespace Guest
{
namespace
{

constexpr const char* kOverrideIkFlag = "OverrideIK";

} // namespace

std::string ProductAssetName(Target target)
{
    const Category category = Zel::Trainer::Backend::TrainerBackend::GetCategory(target);
    return "Product-" + Base::NameOf(category) + "-" + Base::NameOf(target);
}

void Pickup::OnCreate()
{
    _object = GetEntity().Get<Engine::Holdable>();
    // `OnPickUp` is virtual, so this one subscription also reaches the override in `PickupItem`.
    Listen(_object->PickedUp, [this] { OnPickUp(); });
}

void Pickup::OnPickUp()
{
    if (auto* renderer = OverrideMesh ? GetEntity().FindInChildren<Engine::MeshRenderer>() : nullptr)
        renderer->SetMesh(OverrideMesh);
    if (ExtraObject)
        ExtraObject->SetActive(false);
}

void Pickup::OnLateUpdate()
{
    // Set anew in each late update, so the weight drops during a pause and returns after it
    // without an event.
    _object->holdWeight = IsGamePaused(GetWorld()) ? 0 : 1;
}

void PickupItem::OnPickUp()
{
    Pickup::OnPickUp();
    _npc = _object->LastUser()->GetEntity().FindInParents<Npc>();
    if (OverrideIk)
        _npc->Animator().SetBool(kOverrideIkFlag, true);
    GetWorld().Get<Player::ObserverHandler>().Subscribe(*this, Player::ObservableType::NpcDialogSelected);
}

void PickupItem::UpdateTriggered(Player::ObservableType /*observableType*/, Npc* fromNpc)
{
    // Choices made with other guests may arrive here too, hence the comparison with the holder.
    // `_dropped` turns away events that still come after the drop.
    if (_dropped || !fromNpc || fromNpc != _npc || !fromNpc->State().IsHelped())
        return;
    fromNpc->State().SetLeftHandOccupied(false);
    Drop();
}

void PickupItem::Drop()
{
    // It leaves the event bus by being destroyed. To unsubscribe here would make the next observer miss this event.
    _dropped = true;
    if (OverrideIk && _npc)
        _npc->Animator().SetBool(kOverrideIkFlag, false);
    GetEntity().Destroy();
}

void PickupObject::Drop()
{
    _object->Release();
    GetEntity().SetParent(nullptr);
    GetEntity().SetActive(false);
}

Entity& CheckoutManager::SpawnBag()
{
    if (auto* till = GetEntity().Find<Engine::AudioSource>())
        till->Play();
    return GetWorld().Spawn("Bag", Bag, CounterTop);
}

} // namespace Guest
