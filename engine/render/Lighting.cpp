/*
 * Looks up baked light by blending the eight lattice samples around a point, and turns a grid into
 * bytes and back. The bytes are the header followed by the raw samples in memory order, so
 * changing the layout of `GridHeader` or `LightSample` makes stored grids unreadable.
 */
#include "engine/render/Lighting.h"

#include <cstring>

namespace Engine
{
namespace
{

struct GridHeader
{
    Vec3 origin;
    Vec3 spacing;
    std::array<std::int32_t, 3> counts;
};

} // namespace

LightSample LightGrid::At(Vec3 position) const
{
    if (samples.empty())
        return {};
    const Vec3 last(counts[0] - 1, counts[1] - 1, counts[2] - 1);
    // In this order a position that is not a number lands on the first sample.
    const Vec3 cell = glm::min(last, glm::max(Vec3(0), (position - origin) / spacing));
    const Vec3 within = glm::fract(cell);

    // The zeros are needed because a default `LightSample` is a neutral light, which would be
    // added to the sum.
    LightSample blend{Vec3(0), Vec3(0), Vec3(0), Vec3(0)};
    for (int corner = 0; corner < 8; ++corner)
    {
        // The bits of `corner` choose the lower or upper neighbour on x, y and z. With spacing 2
        // and origin 0, x = 3 is cell 1.5, so samples 1 and 2 get half each.
        const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 shares = glm::mix(1.0f - within, within, side);
        // On the last sample the upper neighbour would lie outside the lattice; it has no weight
        // there, and this keeps its index valid.
        const Vec3 at = glm::min(glm::floor(cell) + side, last);
        const LightSample& sample = samples.at((std::size_t(at.z) * counts[1] + int(at.y)) * counts[0] + int(at.x));
        const float weight = shares.x * shares.y * shares.z;
        blend.sky += sample.sky * weight;
        blend.ground += sample.ground * weight;
        blend.key += sample.key * weight;
        blend.towardsKey += sample.towardsKey * weight;
    }
    blend.towardsKey = Normalized(blend.towardsKey);
    return blend;
}

std::string LightGrid::ToBytes() const
{
    const GridHeader header{origin, spacing, counts};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(LightSample));
}

std::optional<LightGrid> LightGrid::FromBytes(std::string_view bytes)
{
    constexpr int kMostPerAxis = 4096;
    GridHeader header{};
    if (bytes.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);

    std::size_t count = 1;
    for (int axis = 0; axis < 3; ++axis)
    {
        // Written as a negation so that a spacing that is not a number fails too. The limit on
        // counts keeps the product within 2^36.
        if (header.counts[axis] < 1 || header.counts[axis] > kMostPerAxis || !(header.spacing[axis] > 0))
            return std::nullopt;
        count *= header.counts[axis];
    }
    // The exact size is checked before anything is allocated, so a header cannot ask for more
    // samples than the bytes hold.
    if (bytes.size() != count * sizeof(LightSample))
        return std::nullopt;

    LightGrid grid{header.origin, header.spacing, header.counts, std::vector<LightSample>(count)};
    std::memcpy(grid.samples.data(), bytes.data(), bytes.size());
    return grid;
}

} // namespace Engine
