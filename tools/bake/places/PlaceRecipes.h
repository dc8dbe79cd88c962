#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

/// The shop, the staff room and the alley. With KESTROW_DRAFT set, their light is rough but quick.
void AddPlaceRecipes(Recipes& recipes);

} // namespace Bake
