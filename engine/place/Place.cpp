/*
 * Builds a place out of a loaded bundle and reads the text properties of its markers. BuildPlace
 * sets the model's entities up under a new root, turns their properties into tags, layers and box
 * colliders, and adds a navigation mesh and light where the bundle has them. The property readers
 * stand on one another: NumbersOf parses what PropertyOf finds, and PropertyOf checks with
 * HasProperty.
 */
#include "engine/place/Place.h"

#include "base/Errors.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Bundles.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/PlaceModel.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine
{
namespace
{

int LayerNamed(const std::string& name)
{
    // A misspelt layer stops the load instead of falling back to layer 0.
    if (name != "Floor" && name != "Bounce")
        throw AssetError(fmt::format("There is no layer \"{}\".", name));
    return name == "Floor" ? kFloorLayer : kBounceLayer;
}

void ApplyProperties(Entity& entity)
{
    if (HasProperty(entity, "tag"))
        entity.SetTag(PropertyOf(entity, "tag"));
    if (HasProperty(entity, "layer"))
        entity.SetLayer(LayerNamed(PropertyOf(entity, "layer")));
    if (HasProperty(entity, "box"))
    {
        const Vec3 centre = HasProperty(entity, "boxCentre") ? NumbersOf(entity, "boxCentre") : Vec3(0);
        // "trigger" here and "inactive" below count by being there at all, whatever their value.
        entity.Add<BoxCollider>(NumbersOf(entity, "box"), centre).SetTrigger(HasProperty(entity, "trigger"));
    }
    if (HasProperty(entity, "inactive"))
        entity.SetActive(false);
}

} // namespace

Entity& BuildPlace(World& world, const std::string& bundle, const std::string& name)
{
    const Bundles& bundles = world.Get<Bundles>();
    const std::shared_ptr<const Model> model = bundles.Get<Model>(bundle, name);
    Entity& root = world.Create(name);
    for (Entity* entity : PlaceModel(*model, root))
        if (entity)
            ApplyProperties(*entity);

    // A place that is added to another brings neither of these.
    if (const auto mesh = bundles.Find<NavMesh>(bundle, name))
        root.Add<NavSurface>(mesh);
    if (const auto light = bundles.Find<RawFile>(bundle, name + ".light"))
    {
        std::optional<LightGrid> grid = LightGrid::FromBytes(light->bytes);
        if (!grid)
            throw AssetError(fmt::format("The light of \"{}\" is damaged.", name));
        root.Add<Lighting>(std::move(*grid));
    }
    return root;
}

std::vector<Entity*> NumberedMarkers(const Entity& root, const std::string& prefix)
{
    std::vector<Entity*> markers{&root.Child(prefix + "0")};
    // The count so far is the next number, so a gap ends the list: markers 0, 1 and 3 give two.
    while (Entity* next = root.FindChild(prefix + std::to_string(markers.size())))
        markers.push_back(next);
    return markers;
}

std::vector<Entity*> MarkersWith(const Entity& root, const std::string& property)
{
    std::vector<Entity*> markers;
    for (const NodeProperties* properties : root.FindAllInChildren<NodeProperties>(true))
        if (properties->values.contains(property))
            markers.push_back(&properties->GetEntity());
    return markers;
}

bool HasProperty(const Entity& marker, const std::string& property)
{
    const auto* properties = marker.Find<NodeProperties>();
    return properties && properties->values.contains(property);
}

const std::string& PropertyOf(const Entity& marker, const std::string& property)
{
    if (!HasProperty(marker, property))
        throw Base::MissingItemError(fmt::format("\"{}\" has no property \"{}\".", marker.Name(), property));
    // The reference points into the entity's NodeProperties and lasts no longer than that entry.
    return marker.Get<NodeProperties>().values.at(property);
}

Vec3 NumbersOf(const Entity& marker, const std::string& property)
{
    const std::string& text = PropertyOf(marker, property);
    const char* const end = text.data() + text.size();
    Vec3 numbers(0);
    const char* at = text.data();
    // "2,0.5" reads 2, steps over the comma, reads 0.5 up to the end and returns (2, 0.5, 0). A
    // fourth number, a trailing comma or a space after a comma leads to the throw.
    for (int i = 0; i < 3; ++i)
    {
        const std::from_chars_result read = std::from_chars(at, end, numbers[i]);
        if (read.ec == std::errc() && read.ptr == end)
            return numbers;
        // The error is checked first: only after a good read that stopped short does read.ptr
        // surely point at a character.
        if (read.ec != std::errc() || *read.ptr != ',')
            break;
        at = read.ptr + 1;
    }
    throw Base::NumberFormatError(
        fmt::format("The {} of \"{}\" is not one to three numbers.", property, marker.Name()));
}

} // namespace Engine
