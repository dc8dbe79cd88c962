#pragma once

#include "engine/animation/Hands.h"
#include "engine/scene/World.h"
#include "game/guests/Vocabulary.h"
#include "game/player/events/ObserverHandler.h"

namespace Engine
{
struct Mesh;
}

namespace Guest
{

/// The thing that a guest with a trait carries, by its name in the bundle of items.
struct TraitItem
{
    Characteristic trait;
    const char* name;
};
inline constexpr TraitItem kTraitItems[] = {{Characteristic::Bags, "Item_Bag_Guest"},
                                            {Characteristic::Umbrella, "Item_Umbrella"},
                                            {Characteristic::Sodacan, "Item_Sodacan"}};

/// The name of the product that a guest takes from the shelf, in the bundle of products.
[[nodiscard]] std::string ProductAssetName(Target target);

/// Something that a guest holds. Its entity needs a `Holdable`.
class Pickup : public Engine::Component
{
public:
    /// Shown in place of the entity's own mesh once it is held.
    std::shared_ptr<const Engine::Mesh> OverrideMesh;
    /// Hidden once it is held.
    Handle<Entity> ExtraObject;

    /// The holder's hand has reached it.
    virtual void OnPickUp();

    void OnCreate() override;
    void OnLateUpdate() override;

protected:
    Handle<Engine::Holdable> _object;
};

/// The item that goes with a guest's trait. The guest is rid of it as it answers the trainee who has helped.
class PickupItem final : public Pickup, public Player::IObserver
{
public:
    /// Raises the holder's animator flag "OverrideIK" while it is held.
    bool OverrideIk = false;

    void OnPickUp() override;
    void Drop();

    void UpdateTriggered(Player::ObservableType observableType, Npc* fromNpc) override;

private:
    Handle<Npc> _npc;
    bool _dropped = false;
};

/// A product or a carrier bag in a guest's hand.
class PickupObject final : public Pickup
{
public:
    /// Lets go of it and hides it.
    void Drop();
};

/// The counter, which hands out carrier bags. Its entity has the tag "Checkout".
class CheckoutManager final : public Engine::Component
{
public:
    CheckoutManager(Engine::Template bag, Entity& counterTop) : Bag(std::move(bag)), CounterTop(counterTop) {}

    Engine::Template Bag;
    /// Where products are put down and bags are handed over.
    Handle<Entity> CounterTop;

    /// Also rings the till, if the entity has an audio source.
    Entity& SpawnBag();
};

} // namespace Guest
