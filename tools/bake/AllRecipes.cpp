#include "tools/bake/AllRecipes.h"

#include "tools/bake/core/Sources.h"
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
    // Whoever is given the bundles must be given the licences of what they were made with.
    recipes.push_back({.name = "credits", .sources = {"docs/credits.md"}, .run = [](IJob& job) {
                           job.Put("credits", "credits.md", ReadSource("docs/credits.md"));
                       }});
    return recipes;
}

} // namespace Bake
