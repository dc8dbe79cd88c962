#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

/// "portraits": each guest's picture for the feedback on the TV.
void AddPortraitRecipe(Recipes& recipes);

} // namespace Bake
