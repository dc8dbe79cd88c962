/*
 * Registers one recipe that builds each product and extra as it looks in a hand, in its first
 * colour, and puts the models in a single bundle. The catalogue is loaded before the parallel loop
 * starts, and the loop only reads it.
 */
#include "tools/bake/products/ProductRecipes.h"

#include "tools/bake/core/Parallel.h"
#include "tools/bake/kit/Exporter.h"
#include "tools/bake/products/Catalogue.h"

namespace Bake
{
namespace
{

constexpr const char* kBundle = "store_bundles/store";

/// Facing forwards, like its holder, and standing on its origin.
Engine::Model LooseModel(const Catalogue& catalogue, ProductEntry entry)
{
    // Only this copy changes, so the caller still names the asset after the product on the shelf.
    entry.target = entry.held;
    Kit::Assembly thing = catalogue.Build(entry, 0, kHeldTolerance);
    Kit::Bounds bounds;
    for (const Kit::Part& part : thing.parts)
        bounds.Add(part.mesh);
    // The right-hand factor acts first: it brings the middle of the base to the origin, where the
    // half turn then leaves it. A thing from x=0.1 to 0.3 shifts by -0.2 before it turns.
    const Kit::mat4 placement = Kit::Placement(Kit::vec3(0), {0, 180, 0}) *
                                Kit::Placement(-Kit::vec3(bounds.Centre().x, bounds.min.y, bounds.Centre().z));
    for (Kit::Part& part : thing.parts)
        Transform(part.mesh, placement);
    // The only other nodes are markers, such as "Grip".
    for (size_t i = 1; i < thing.nodes.size(); ++i)
        thing.nodes[i].local = Kit::Placement(placement * thing.nodes[i].local[3]);
    return Kit::ToModel(thing);
}

void BakeProducts(IJob& job)
{
    const Catalogue catalogue;
    ParallelFor(catalogue.Entries().size(), [&](size_t i) {
        const ProductEntry& entry = catalogue.Entries()[i];
        job.PutModel(kBundle, entry.AssetName(), LooseModel(catalogue, entry));
    });
    // An extra brings its own asset name, instead of one made from its category and target.
    for (const ProductEntry& extra : catalogue.Extras())
        job.PutModel(kBundle, extra.asset, LooseModel(catalogue, extra));
}

} // namespace

void AddProductRecipes(Recipes& recipes)
{
    recipes.push_back({.name = "products", .sources = Catalogue::Sources(), .run = BakeProducts});
}

} // namespace Bake
