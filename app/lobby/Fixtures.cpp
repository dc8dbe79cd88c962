/*
 * Turns the markers of a place into working parts such as clickable things, canvases, standing
 * spots and doors. Sizes, focus distances and swing angles are read from properties on the
 * markers, and related markers are found by names built from the door's name. DoorParts and
 * DoorDisplay gather what a door and its sign need, and OpenOnClick then makes the finished door
 * answer clicks.
 */
#include "app/lobby/Fixtures.h"

#include "engine/physics/Physics.h"
#include "engine/place/Place.h"
#include "engine/render/Shapes.h"
#include "stage/Sounds.h"

using namespace Engine;
using StageFramework::Sound;

namespace App
{

constexpr float kSignUnitsWide = 530;
/// At full strength the glow would repaint something as large as a door.
constexpr float kDoorGlow = 0.3f;

ObjectInteraction::ObjectSimple& MakeClickable(Entity& thing, std::function<void()> onClick)
{
    auto& object = thing.Add<ObjectInteraction::ObjectSimple>();
    object.HoverColor = ObjectInteraction::InteractObject::kHouseHoverColor;
    if (onClick)
        object.Listen(object.selectEvents.OnActivated, std::move(onClick));
    return object;
}

Entity& MakeZone(Entity& trigger)
{
    trigger.SetLayer(kIgnoreRaysLayer);
    return trigger;
}

Canvas& AddScreen(Entity& marker, std::string screen, float unitsWide)
{
    // The canvas takes its proportions from the marker: one of 2 by 1 metres, laid out 500 units
    // across, gets 250 units of height. The marker's width is the divisor, so it must not be zero.
    const Vec3 metres = NumbersOf(marker, "size");
    return marker.Add<Canvas>(std::move(screen), WorldPanel{{unitsWide, unitsWide * metres.y / metres.x}, metres.x});
}

MeshRenderer& AddPlate(Entity& marker, AlphaMode alphaMode)
{
    return marker.Add<MeshRenderer>(
        MeshOf(Quad(Vec2(NumbersOf(marker, "size"))), {.shading = Shading::Unlit, .alphaMode = alphaMode}));
}

Player::PlayerSpot& AddStandingSpot(Entity& marker)
{
    auto& spot = marker.Add<Player::PlayerSpot>();
    spot.LockMovement = spot.LockHead = true;
    spot.InteracionDistance = NumbersOf(marker, "focusDistance").x;
    return spot;
}

Area::DynamicDoor::Parts DoorParts(Entity& door)
{
    World& world = door.GetWorld();
    Area::DynamicDoor::Parts parts{.audioSource = AddSound(door, Sound::DoorOpen),
                                   .openSound = ClipOf(world, Sound::DoorOpen),
                                   .closeSound = ClipOf(world, Sound::DoorClose),
                                   .lockedSound = ClipOf(world, Sound::DoorLocked)};
    // A door without openYaw keeps its sounds but gets no hinge or handle. For a swinging door
    // called Front, the handle is the child named FrontHandle.
    if (HasProperty(door, "openYaw"))
    {
        parts.hinge = door;
        parts.openYaw = NumbersOf(door, "openYaw").x;
        parts.handle = door.Child(door.Name() + "Handle").Add<Area::DoorHandle>();
    }
    return parts;
}

Area::DynamicDoorUI::Display DoorDisplay(Entity& place, const std::string& door)
{
    Area::DynamicDoorUI::Display display;
    for (Entity* border : NumberedMarkers(place, door + "Border"))
        display.borders.emplace_back(AddPlate(*border, AlphaMode::Blend));
    display.sign = AddScreen(place.Child(door + "Sign"), "DoorSign", kSignUnitsWide).Add<Text>("text");
    return display;
}

void OpenOnClick(Area::DynamicDoor& door)
{
    auto& leaf = MakeClickable(door.GetEntity(), [&door] {
        if (!door.CanOpen())
            door.PlayDoorLocked();
        door.ObjectSelected();
    });
    // MakeClickable has set the house hover colour; only its alpha changes here, so the hue
    // matches other things.
    leaf.HoverColor.a = kDoorGlow;
}

} // namespace App
