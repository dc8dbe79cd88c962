#include "tools/bake/AllRecipes.h"

namespace Bake
{

Recipes AllRecipes()
{
    Recipes recipes;
    return recipes;
}

} // namespace Bake
