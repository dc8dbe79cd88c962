#pragma once

#include "engine/scene/World.h"

namespace App
{

/// Defines the templates of the guests, of what they carry and of the conversation blocker.
void DefineGuestTemplates(Engine::World& world);

/// Turns the markers of the shop that is being set up into its spots, products, departments, checkout and side
/// tasks, and adds the `StoreManager`. The trainee and the object tagged "GameController" are the caller's to add.
void AddGuestSide(Engine::Entity& shop);

} // namespace App
