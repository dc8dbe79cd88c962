#pragma once

#include "engine/render/Drawable.h"

#include <optional>

namespace Engine
{

/// The light at one place, in linear colour. White facing up looks as bright as `sky`, plus `key` times its cosine.
struct LightSample
{
    Vec3 sky{0.62f, 0.63f, 0.66f};
    Vec3 ground{0.34f, 0.31f, 0.28f};
    Vec3 key{0.66f, 0.62f, 0.56f};
    Vec3 towardsKey{-0.35f, 0.75f, -0.56f};
};

/// Light baked at the corners of a lattice, x fastest and z slowest.
struct LightGrid
{
    Vec3 origin{0};
    Vec3 spacing{1};
    std::array<std::int32_t, 3> counts{};
    std::vector<LightSample> samples;

    /// Blends the nearest samples. Outside the lattice its edge holds.
    [[nodiscard]] LightSample At(Vec3 position) const;

    [[nodiscard]] std::string ToBytes() const;
    /// None for bytes that are no grid.
    [[nodiscard]] static std::optional<LightGrid> FromBytes(std::string_view bytes);
};

/// A scene's light for everything that is not baked. The one enabled last counts; with none, a neutral light does.
class Lighting final : public Drawable
{
public:
    explicit Lighting(LightSample everywhere = {}) : _grid{.counts = {1, 1, 1}, .samples = {everywhere}} {}
    explicit Lighting(LightGrid grid) : _grid(std::move(grid)) {}

    [[nodiscard]] LightSample At(Vec3 position) const { return _grid.At(position); }

private:
    LightGrid _grid;
};

} // namespace Engine
