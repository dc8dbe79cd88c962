#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

/// The models of the products that guests take from the shelves, of their carrier bag, and of litter.
void AddProductRecipes(Recipes& recipes);

} // namespace Bake
