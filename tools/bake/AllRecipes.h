#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

/// Everything that the game's bundles are made of.
[[nodiscard]] Recipes AllRecipes();

} // namespace Bake
