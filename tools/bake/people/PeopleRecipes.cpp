/*
 * Turns the cast's description files and the file of carried items into bake recipes. Each cast
 * file yields a CastMember, named after the file and sent to a bundle that depends on whether the
 * file has a staff line. Descriptions are read while the recipes are listed, but models are built
 * when a recipe's job runs.
 */
#include "tools/bake/people/PeopleRecipes.h"
#include "stage/BundleNames.h"

#include "base/Text.h"
#include "tools/bake/core/Sources.h"
#include "tools/bake/kit/Exporter.h"
#include "tools/bake/people/Description.h"
#include "tools/bake/people/Package.h"
#include "tools/bake/people/PersonModel.h"

namespace Bake
{
namespace
{

using People::Description;

constexpr const char* kItemsFile = "assets/people/items.shape";

void BakeItems(IJob& job)
{
    Kit::Workshop workshop;
    workshop.ReadSources({kItemsFile});
    for (const char* item : {"Item_Bag_Guest", "Item_Umbrella", "Item_Sodacan"})
        job.PutModel("store_bundles/guest_products", item, Kit::ToModel(workshop.Build(item, {0.0005f})));
}

} // namespace

std::vector<CastMember> ListCast()
{
    std::vector<CastMember> cast;
    for (const std::string& file : ListSources({Description::kCastFolder}))
    {
        // "cast/Baker.shape" leaves "Baker". Without a slash, npos + 1 wraps to 0, so the name
        // starts at the front.
        const std::size_t start = file.rfind('/') + 1;
        const std::string name = file.substr(start, file.rfind('.') - start);
        const bool isStaff = !Description(name).Lines("staff").empty();
        // A guest "Baker" goes into "guests/baker_model", while all staff share one bundle.
        cast.push_back({name, "people/" + Base::ToLower(name),
                        isStaff ? "tutorial_bundles" : "guests/" + Base::ToLower(name) + "_model", isStaff});
    }
    return cast;
}

void AddPeopleRecipes(Recipes& recipes)
{
    // The list lives as long as this loop, so each job captures its own copy of `person`.
    for (const CastMember& person : ListCast())
        recipes.push_back({.name = person.recipe,
                           .sources = {Description::FileOf(person.name), Description::kBrandFile,
                                       Description::kWardrobeFolder, People::kPackage, "tools/bake/people",
                                       "tools/bake/kit", "engine/animation/Skeleton.h", "engine/animation/Controls.h"},
                           .run = [=](IJob& job) {
                               job.PutModel(person.bundle, person.name + "_Prefab", People::MakePerson(person.name));
                               if (person.isStaff)
                                   job.AddDependency(StageFramework::BundleNames::TutorialScene, person.bundle);
                           }});
    recipes.push_back({.name = "people/items",
                       .sources = {kItemsFile, "tools/bake/people/PeopleRecipes.cpp", "tools/bake/kit"},
                       .run = BakeItems});
}

} // namespace Bake
