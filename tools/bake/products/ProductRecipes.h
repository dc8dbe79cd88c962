#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

/// The models of the products that guests take from the shelves.
void AddProductRecipes(Recipes& recipes);

} // namespace Bake
