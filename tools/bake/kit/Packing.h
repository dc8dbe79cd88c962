#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Bake::Kit
{

struct Packing
{
    glm::ivec2 size{0};
    std::vector<glm::ivec2> corners; ///< One for each rectangle, in the order given.
};

/// Lays rectangles side by side on a sheet that is about square.
[[nodiscard]] Packing Pack(const std::vector<glm::ivec2>& sizes);

} // namespace Bake::Kit
