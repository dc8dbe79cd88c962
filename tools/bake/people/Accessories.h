#pragma once

#include "tools/bake/people/Figure.h"

namespace Bake::People
{

/// What accessories are fitted by: see docs/people.md.
[[nodiscard]] Kit::Values MeasuresOf(const Figure& figure, const Piece& skin);

/// Builds a description's nodes and bands, and lays them on `dressed`, which is skin and clothes as one.
/// There is a piece for each material.
[[nodiscard]] std::vector<Piece> MakeAccessories(const Description& description, const Figure& figure,
                                                 const Piece& dressed);

} // namespace Bake::People
