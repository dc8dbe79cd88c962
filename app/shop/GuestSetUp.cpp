/*
 * Defines how guests, the things they carry and the shop's litter are made, and fits out the shop
 * with products, waypoints, a checkout and the store manager. DefineGuestTemplates registers
 * recipes under a bundle and a name; these fetch their model only when something is built, so no
 * model is needed at definition. AddGuestSide works on a built shop and reads its markers: named
 * children for single places, numbered ones for rows, and properties for products and zones. A
 * marker with an unknown product or zone name stops the set-up with an error.
 */
#include "app/shop/GuestSetUp.h"

#include "app/shop/StoreManager.h"
#include "backend/ConfigDatabase.h"
#include "backend/TrainerBackend.h"
#include "base/Errors.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/place/Place.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PlaceModel.h"
#include "game/guests/GuestTemplates.h"
#include "game/guests/Pickups.h"
#include "game/guests/products/ProductManager.h"
#include "game/guests/walking/WaypointManager.h"
#include "game/people/Person.h"
#include "game/player/objects/UsableObjects.h"
#include "stage/BundleNames.h"
#include "stage/Sounds.h"

#include <algorithm>
#include <optional>

namespace App
{
namespace
{

using namespace Engine;
using namespace ObjectInteraction;
namespace BundleNames = StageFramework::BundleNames;

constexpr const char* kLitter[] = {"Litter-Can", "Litter-Cup",    "Litter-Paper",
                                   "Litter-Box", "Litter-Bottle", "Litter-Wrapper"};
/// Litter is small, so the crosshair is given more to hit than there is to see.
constexpr float kLitterRadiusMetres = 0.25f;
/// A shadow fades out towards its rim, so it reaches somewhat beyond what casts it.
constexpr float kLitterShadowSpread = 1.5f, kLitterShadowDarkness = 0.7f;

std::shared_ptr<const Model> ModelFor(const Entity& entity, const std::string& bundle, const std::string& name)
{
    return entity.GetWorld().Get<Bundles>().Get<Model>(bundle, name);
}

/// The model of what the shop makes again and again, found once and then held for as long as the template is.
class KeptModel
{
public:
    KeptModel(std::string bundle, std::string name) : _bundle(std::move(bundle)), _name(std::move(name)) {}

    std::shared_ptr<const Model> operator()(const Entity& entity) const
    {
        // The model is looked up at the first call and not on construction, so a template can be
        // defined before its bundle is there.
        if (!*_model)
            *_model = ModelFor(entity, _bundle, _name);
        return *_model;
    }

private:
    std::string _bundle, _name;
    // The outer pointer is shared by all copies of this object, so a template that is copied still
    // looks its model up once. It also lets the const call operator fill the slot.
    std::shared_ptr<std::shared_ptr<const Model>> _model = std::make_shared<std::shared_ptr<const Model>>();
};

/// One that `keepsModel` holds its model, as for what the shop makes again and again; others are placed through the
/// resource loader, which holds the model while it builds them.
template <typename PickupKind>
Template CarriedThing(const std::string& bundle, const std::string& name, bool keepsModel = false)
{
    // Without keepsModel the optional stays empty, and each new thing looks its model up again and
    // holds it just while it is being built.
    return [bundle, name,
            kept = keepsModel ? std::optional<KeptModel>(std::in_place, bundle, name) : std::nullopt](Entity& thing) {
        const auto model = kept ? (*kept)(thing) : ModelFor(thing, bundle, name);
        PlaceModel(*model, thing);
        thing.Add<Holdable>(People::GripFor(*model));
        thing.Add<PickupKind>();
    };
}

/// How far a thing reaches from its own upright axis, seen from above.
float ReachOverTheFloor(const Entity& thing)
{
    float reach = 0;
    for (const MeshRenderer* renderer : thing.FindAllInChildren<MeshRenderer>(true))
    {
        // A renderer without a mesh adds nothing, and a thing with no mesh at all has a reach of
        // 0.
        if (!renderer->GetMesh())
            continue;
        for (const Surface& surface : renderer->GetMesh()->surfaces)
            for (const Vec3 position : surface.positions)
                reach = std::max(
                    reach, glm::length(Flattened(thing.Global().Undo(renderer->GetEntity().Global().Apply(position)))));
    }
    return reach;
}

Template Litter(const std::string& name)
{
    return [name, model = KeptModel(BundleNames::Store, name)](Entity& litter) {
        // The model has to be placed first, since the shadow below is measured from the meshes
        // that it brings. A reach of 0.2 metres gives a shadow of 0.3.
        PlaceModel(*model(litter), litter);
        // The light of the shop was baked without it, so it brings its own shadow.
        litter.AddChild("Shadow").Add<BlobShadow>(ReachOverTheFloor(litter) * kLitterShadowSpread,
                                                  kLitterShadowDarkness);
        litter.SetTag("CleanTask");
        // As a trigger it can be aimed at without blocking whoever walks there.
        litter.Add<SphereCollider>(kLitterRadiusMetres).SetTrigger(true);
        litter.Add<ObjectPickup>().HoverColor = InteractObject::kHouseHoverColor;
    };
}

template <typename Enum>
Enum NamedBy(const Entity& marker, const std::string& property)
{
    const std::string& name = PropertyOf(marker, property);
    // The text has to match a name of the enum; otherwise the error gives the marker, the property
    // and the value, so that the entry can be found in the place.
    if (const auto value = Base::EnumNamed<Enum>(name))
        return *value;
    throw Base::MissingItemError("The marker " + marker.Name() + " names the unknown " + property + " " + name + ".");
}

std::vector<Handle<Entity>> Numbered(const Entity& shop, const std::string& prefix)
{
    const auto markers = NumberedMarkers(shop, prefix);
    return {markers.begin(), markers.end()};
}

void AddProduct(Entity& marker)
{
    using Products::ProductDynamic;
    const auto kind = NamedBy<Products::Target>(marker, "target");
    // Only the presence of the property counts, not its value. Without it the marker becomes a
    // plain product that cannot be picked up here.
    if (!HasProperty(marker, "order"))
    {
        marker.Add<Products::Product>(kind);
        return;
    }
    auto& handling = marker.Add<ObjectSimple>(SELECTTYPE::HOLD);
    handling.HoverColor = InteractObject::kHouseHoverColor;
    // A product to order can be taken hold of once, and then stops reacting. The switch-off is put
    // off with a delay of 0, so that it does not happen in the middle of the activation that
    // caused it.
    handling.Listen(handling.selectEvents.OnActivated,
                    [&handling] { handling.CallAfter(0, [&handling] { handling.ToggleInteractable(false); }); });
    marker.Add<ProductDynamic>(kind, ProductDynamic::ProductInteractionType::Order, handling);
}

void AddProducts(Entity& shop)
{
    auto& manager = shop.Add<Products::ProductManager>();
    // Products and zones are found by separate properties, so a marker that has both becomes both.
    for (Entity* marker : MarkersWith(shop, "target"))
        AddProduct(*marker);
    for (Entity* marker : MarkersWith(shop, "zone"))
        manager.ProductZones.emplace_back(
            marker->Add<Products::ProductZone>(NamedBy<Products::Category>(*marker, "zone")));

    manager.CleanPoints = Numbered(shop, "CleanPoint");
    manager.randomRotation = true;
    // Each kind of litter is listed with its name and its own template, and each template keeps
    // its own model.
    for (const char* name : kLitter)
        manager.CleanObjects.push_back({name, Litter(name)});
}

} // namespace

void DefineGuestTemplates(World& world)
{
    auto& templates = world.Get<Templates>();
    // The guests come from the database's tables, so these must be available when the scenes are
    // defined.
    for (const auto& guest : Zel::Trainer::Backend::TrainerBackend::Database()->Tables().Guests)
    {
        const std::string bundle = BundleNames::GuestModel(guest.Guest);
        const std::string name = GuestPrefabName(guest.Guest);
        // The names are captured by value, because the loop's variables are gone by the time a
        // guest is built.
        templates.Define(bundle, name, [bundle, name](Entity& root) {
            // The temporary pointer holds the model until AssembleGuest returns; the function gets
            // only a raw pointer.
            Guest::AssembleGuest(root, ModelFor(root, bundle, name).get());
        });
    }
    for (const Guest::TraitItem& item : Guest::kTraitItems)
        templates.Define(BundleNames::Items, item.name, CarriedThing<Guest::PickupItem>(BundleNames::Items, item.name));
    // Goes through the values of the enum, so a new kind of product gets a template without a
    // change here, but needs an asset name and a model in the bundle.
    for (const Guest::Target kind : Base::ValuesOf<Guest::Target>())
    {
        const std::string name = Guest::ProductAssetName(kind);
        templates.Define(BundleNames::Products, name, CarriedThing<Guest::PickupObject>(BundleNames::Products, name));
    }
    // This one is put together by code alone and captures no model name.
    templates.DefineBuiltIn(BundleNames::PlayerGeneral, "NavObstacle", Guest::AssembleNavObstacle);
}

void AddGuestSide(Entity& shop)
{
    AddProducts(shop);
    // Single places are looked up by their exact name, while the queue and the exits are rows of
    // numbered markers and can differ in length from shop to shop.
    shop.Add<Guest::WaypointManager>(Guest::ShopSpots{.enter = shop.Child("Enter"),
                                                      .payment = shop.Child("Payment"),
                                                      .paymentLook = shop.Child("PaymentLook"),
                                                      .preQueue = shop.Child("PreQueue"),
                                                      .fallback = shop.Child("Fallback"),
                                                      .queue = Numbered(shop, "Queue"),
                                                      .exits = Numbered(shop, "Exit")});
    Entity& checkout = shop.Child("Checkout");
    StageFramework::AddSound(checkout, StageFramework::Sound::Till);
    // The bag's template keeps its model, because the checkout makes bags again and again.
    checkout.Add<Guest::CheckoutManager>(CarriedThing<Guest::PickupObject>(BundleNames::Store, "CarrierBag", true),
                                         checkout.Child("Bag"));
    shop.Add<StoreManager>(Numbered(shop, "Spawn"), shop.Child("GuestLoadPoint"));
}

} // namespace App
