#include "tools/bake/AllRecipes.h"

#include "tools/bake/voices/VoiceRecipes.h"

namespace Bake
{

Recipes AllRecipes()
{
    Recipes recipes;
    AddVoiceRecipes(recipes);
    return recipes;
}

} // namespace Bake
