#pragma once

#include "tools/bake/places/light/Lighting.h"

namespace Bake::Places
{

/// One nearly flat face of a part, and the rectangle of the light map that it has to itself.
struct Chart
{
    Kit::Part* part = nullptr;
    std::vector<size_t> triangles;
    ivec2 corner{0};
    ivec2 size{0};
};

/// Which point of which surface each texel of a light map stands for.
struct LightMapLayout
{
    /// Sets the parts' `lightUv`. A part's `density` style says how many texels it gets to the metre.
    LightMapLayout(const std::vector<Kit::Part*>& parts, float densityScale);

    [[nodiscard]] size_t IndexOf(ivec2 texel) const { return static_cast<size_t>(texel.y * size.x + texel.x); }

    ivec2 size{0};
    std::vector<Chart> charts;
    std::vector<Sample> samples; ///< Row by row.
};

/// Gives the texels that are not `known` the light of the nearest ones in their chart that are, and blurs the chart
/// over `radius` texels. Nothing crosses from one chart to another.
void FillAndBlur(const LightMapLayout& layout, std::vector<vec3>& light, const std::vector<uint8_t>& known, int radius);

} // namespace Bake::Places
