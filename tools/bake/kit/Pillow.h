#pragma once

#include "tools/bake/kit/Mesh.h"

namespace Bake::Kit
{

/// Blows an outline in x and y up like a cushion. It is `depth` thick wherever it is further than `rounding` from its
/// rim, and thinner where the outline is narrow. Centred in z, and without texture coordinates.
[[nodiscard]] Mesh Pillow(const std::vector<vec2>& outline, float depth, float rounding);

} // namespace Bake::Kit
