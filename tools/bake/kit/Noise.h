#pragma once

#include "tools/bake/kit/Mesh.h"

#include <cmath>
#include <cstdint>

namespace Bake::Kit
{

/// A number in [0, 1) that depends only on the arguments.
[[nodiscard]] inline float Hash(int x, int y = 0, int z = 0)
{
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u + static_cast<uint32_t>(y) * 0xd8163841u +
                 static_cast<uint32_t>(z) * 0xcb1ab31fu + 0x9e3779b9u;
    h = (h ^ (h >> 16)) * 0x7feb352du;
    h = (h ^ (h >> 15)) * 0x846ca68bu;
    return static_cast<float>((h ^ (h >> 16)) >> 8) / 16777216.0f;
}

/// Smooth noise in [-1, 1] that repeats over the unit square, with `cells` bumps across and down.
/// Each further octave adds bumps of half the size.
[[nodiscard]] inline float Noise(vec2 point, glm::ivec2 cells, int octaves, int seed)
{
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight *= 0.6f)
    {
        const vec2 scaled = point * vec2(cells), corner(std::floor(scaled.x), std::floor(scaled.y));
        const vec2 f = scaled - corner, t = f * f * (3.0f - 2.0f * f);
        const auto at = [&](int dx, int dy) {
            const glm::ivec2 cell = ((glm::ivec2(corner) + glm::ivec2(dx, dy)) % cells + cells) % cells;
            return Hash(cell.x, cell.y, seed * 16 + octave) * 2 - 1;
        };
        sum += weight * std::lerp(std::lerp(at(0, 0), at(1, 0), t.x), std::lerp(at(0, 1), at(1, 1), t.x), t.y);
        total += weight;
    }
    return sum / total;
}

} // namespace Bake::Kit
