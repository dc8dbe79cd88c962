#include "tools/bake/products/ProductRecipes.h"

#include "tools/bake/core/Parallel.h"
#include "tools/bake/kit/Exporter.h"
#include "tools/bake/products/Catalogue.h"

namespace Bake
{
namespace
{

constexpr const char* kBundle = "store_bundles/store";
constexpr float kHeldTolerance = 0.0006f;

void BakeProducts(IJob& job)
{
    const Catalogue catalogue;
    ParallelFor(catalogue.Entries().size(), [&](size_t i) {
        const ProductEntry& entry = catalogue.Entries()[i];
        Kit::Assembly product = catalogue.Build(entry, 0, kHeldTolerance);
        // What is held faces forwards, like its holder.
        product.nodes[0].local = Kit::Placement(Kit::vec3(0), {0, 180, 0});
        job.PutModel(kBundle, entry.AssetName(), Kit::ToModel(product));
    });
}

} // namespace

void AddProductRecipes(Recipes& recipes)
{
    recipes.push_back({.name = "products", .sources = Catalogue::Sources(), .run = BakeProducts});
}

} // namespace Bake
