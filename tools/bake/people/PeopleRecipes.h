#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

/// "people/NAME" for each of the cast, "people/items" for what they carry in, and "portraits/NAME" for each guest.
void AddPeopleRecipes(Recipes& recipes);

} // namespace Bake
