#pragma once

#include "tools/bake/core/Recipe.h"

namespace Bake
{

/// The pictures for the courses and the intro slides, staged in the places with the cast. See assets/pictures.shape.
/// The recipes of the places, the people and the products must have been added.
void AddPictureRecipes(Recipes& recipes);

} // namespace Bake
