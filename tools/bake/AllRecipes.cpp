#include "tools/bake/AllRecipes.h"

#include "tools/bake/people/PeopleRecipes.h"
#include "tools/bake/pictures/PictureRecipes.h"
#include "tools/bake/pictures/Portraits.h"
#include "tools/bake/places/PlaceRecipes.h"
#include "tools/bake/products/ProductRecipes.h"
#include "tools/bake/sounds/SoundRecipes.h"
#include "tools/bake/voices/VoiceRecipes.h"

namespace Bake
{

Recipes AllRecipes()
{
    Recipes recipes;
    AddVoiceRecipes(recipes);
    AddPeopleRecipes(recipes);
    AddSoundRecipes(recipes);
    AddPlaceRecipes(recipes);
    AddProductRecipes(recipes);
    AddPictureRecipes(recipes);
    AddPortraitRecipe(recipes);
    return recipes;
}

} // namespace Bake
