#pragma once

#include "tools/bake/products/Catalogue.h"

namespace Bake::Places
{

struct DetailLevel
{
    float tolerance;
    float toMetres; ///< Where the next level takes over.
};

inline constexpr DetailLevel kStockLevels[] = {
    {kShelfTolerances[0], 2.7f}, {kShelfTolerances[1], 5.5f}, {kShelfTolerances[2], 1000}};

/// The products on the shelves, in world space, at each of `kStockLevels`.
///
/// They are copied into meshes, a few shelves to each, rather than drawn as instances: so each copy can carry the light
/// of its own place on the shelf in its colours, and a frame needs fewer draw calls.
using Stock = std::array<std::vector<Kit::Part>, std::size(kStockLevels)>;

/// Carries out the `stock` notes. Adds to `place` the nodes that the parts belong to, and a marker for each row.
/// Price cards come from the shape `PriceCard` in `fittings`.
[[nodiscard]] Stock StockShelves(Kit::Assembly& place, const Catalogue& catalogue, const Kit::Workshop& fittings);

} // namespace Bake::Places
