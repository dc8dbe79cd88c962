#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/lobby/doors/DynamicDoor.h"
#include "game/player/objects/InteractObject.h"
#include "game/player/rig/PlayerSpot.h"

// These turn a place's markers into things that work. See docs/places.md.
namespace App
{

/// Makes a thing glow under the crosshair, and answer a click or a tap if there is an answer.
ObjectInteraction::ObjectSimple& MakeClickable(Engine::Entity& thing, std::function<void()> onClick = {});
/// Lets the crosshair and taps through a trigger that is only there to be walked into.
Engine::Entity& MakeZone(Engine::Entity& trigger);

/// A canvas that fills a screen marker, and is laid out `unitsWide` across.
Engine::Canvas& AddScreen(Engine::Entity& marker, std::string screen, float unitsWide);
/// An unlit rectangle that fills a screen marker.
Engine::MeshRenderer& AddPlate(Engine::Entity& marker, Engine::AlphaMode alphaMode);
/// Where the trainee stands to work a screen.
Player::PlayerSpot& AddStandingSpot(Engine::Entity& marker);

/// The sounds of a door, and its hinge and handle if the marker swings.
[[nodiscard]] Area::DynamicDoor::Parts DoorParts(Engine::Entity& door);
/// The sign and the strips of light of the door of that name.
[[nodiscard]] Area::DynamicDoorUI::Display DoorDisplay(Engine::Entity& place, const std::string& door);
/// A click opens the door, or rattles it when it will not open.
void OpenOnClick(Area::DynamicDoor& door);

} // namespace App
