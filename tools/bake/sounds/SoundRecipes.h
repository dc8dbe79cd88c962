#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

/// The recipe "sounds", which makes every `StageFramework::Sound`.
void AddSoundRecipes(Recipes& recipes);

} // namespace Bake
