#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

/// One recipe for each speaker, such as "voices/amber". Only the clips whose line or voice changed are made anew.
void AddVoiceRecipes(Recipes& recipes);

} // namespace Bake
