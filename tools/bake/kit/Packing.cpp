/*
 * Packs rectangles by keeping, for each column of the sheet, the first free row, and setting each
 * rectangle down where it rests lowest. The width is fixed beforehand from the total area, and the
 * height grows as needed.
 */
#include "tools/bake/kit/Packing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Bake::Kit
{

Packing Pack(const std::vector<glm::ivec2>& sizes)
{
    double area = 0;
    int width = 8;
    for (const glm::ivec2 size : sizes)
    {
        area += size.x * size.y;
        width = std::max(width, size.x);
    }
    // Five percent is spare for gaps, and sides are rounded up to multiples of 8: an area of 14400
    // gives 126, then 128.
    width = (std::max(width, static_cast<int>(std::sqrt(area) * 1.05)) + 7) / 8 * 8;

    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });

    // Tallest first, each as low on the skyline as it fits. Only the skyline's steps are worth trying.
    Packing packing{.size = {width, 8}, .corners = std::vector<glm::ivec2>(sizes.size())};
    std::vector<int> skyline(width);
    for (const size_t i : order)
    {
        // The width holds the widest rectangle, so x = 0 is tried and beats this start.
        glm::ivec2 best(0, 1 << 30);
        for (int x = 0; x + sizes[i].x <= width; ++x)
            if (skyline[x] < best.y && (x == 0 || skyline[x] != skyline[x - 1]))
                if (const int y = *std::max_element(&skyline[x], &skyline[x] + sizes[i].x); y < best.y)
                    best = {x, y};
        packing.corners[i] = best;
        std::fill_n(&skyline[best.x], sizes[i].x, best.y + sizes[i].y);
        packing.size.y = std::max(packing.size.y, (best.y + sizes[i].y + 7) / 8 * 8);
    }
    return packing;
}

} // namespace Bake::Kit
