#pragma once

#include "game/player/hud/PlayerUIManager.h"
#include "game/player/rig/PlayerBase.h"

namespace Player
{

/// What a scene's set-up goes on to wire. Whatever differs by device is found later, by `world.Single`.
struct Trainee
{
    PlayerBase& rig;
    UI::PlayerUIManager& hud;
};

/// Adds the trainee to the scene that is being set up: the HUD, and a rig each for the mouse and for touch.
Trainee AddTrainee(Engine::World& world, const Engine::Transform& place = {});

} // namespace Player
