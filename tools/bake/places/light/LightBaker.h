#pragma once

#include "engine/render/Lighting.h"
#include "tools/bake/places/light/LightMapLayout.h"

namespace Bake::Places
{

/// Baked light is stored divided by this, so that it can be brighter than the surface's own colour.
inline constexpr float kLightScale = 2;

struct LightQuality
{
    float density = 1; ///< Scales the light map's texels to the metre.
    float rays = 1;    ///< Scales every number of rays.
};

/// Lights a place. Large flat parts get a light map; the others, and the stock, get their light in their colours.
///
/// The bounces are most of the work and hardly depend on what is on the shelves, so they are traced on their own, and
/// their result can be kept while the products change.
class LightBaker
{
public:
    /// `parts` lie in world space, and must outlive the baker.
    LightBaker(std::vector<Kit::Part>& parts, Lighting lighting, LightQuality quality);

    /// The light that arrives from the sky and from other surfaces, in the empty place.
    [[nodiscard]] std::string TraceBounces(const std::function<void(size_t, size_t)>& progress);

    /// Adds the direct light and the shadows of `stock`, and answers the light map.
    [[nodiscard]] Engine::Pixels MakeLightMap(std::string_view bounces, const std::vector<Kit::Part>& stock);

    /// After `MakeLightMap`: the light for people and loose things, over a floor.
    [[nodiscard]] Engine::LightGrid MakeGrid(const Kit::Bounds& floor) const;

    /// After `MakeLightMap`: multiplies the light into the colours of parts that stand in the place.
    void LightStock(std::vector<Kit::Part>& stock) const;

    /// Comes last: lights the place's other parts amid `stock`, and drops the faces that are buried in something.
    void Finish(const std::vector<Kit::Part>& stock);

private:
    struct Gathered
    {
        vec3 light{0};
        bool buried = false;
    };

    [[nodiscard]] int Rays(int count) const;
    [[nodiscard]] std::vector<const Kit::Part*> Casters(const std::vector<Kit::Part>& stock) const;
    [[nodiscard]] Gathered Gather(const Sample& sample, const Tracer& tracer, int rays, int seed) const;
    [[nodiscard]] std::vector<vec3> EachKnownTexel(int blur, const std::function<vec3(size_t)>& light) const;
    [[nodiscard]] Kit::Mesh LitCorners(const Kit::Part& part, const Tracer& tracer, int rays) const;

    std::vector<Kit::Part>& _parts;
    Lighting _lighting;
    LightQuality _quality;
    LightMapLayout _layout;
    std::vector<uint8_t> _known; ///< For each texel: it lies on a surface, in the open.
    std::vector<vec3> _light;
};

} // namespace Bake::Places
