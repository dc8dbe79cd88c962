#pragma once

#include "tools/bake/kit/Tracer.h"

/// Amounts of light are scaled so that a surface in light 1 shows its own colour.
namespace Bake::Places
{

using glm::ivec2;
using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;
using Kit::Tracer;

/// A point on a surface. Its normal is zero where there is no surface.
struct Sample
{
    vec3 position{0};
    vec3 normal{0};
};

struct Lamp
{
    vec3 position{0};
    vec3 aim{0, -1, 0};
    vec3 power{1};     ///< The light on a surface one metre straight ahead.
    float edge = 0;    ///< The cosine of the angle from `aim` at which the light has faded out; -1 shines all round.
    float size = 0.1f; ///< Its radius, which softens its shadows.
};

struct Lighting
{
    std::vector<Lamp> lamps;
    vec3 towardsSun{0, 1, 0};
    vec3 sun{0};
    vec3 zenith{0};
    vec3 horizon{0};
    vec3 fill{0}; ///< Reaches everywhere, as the bounces that are not traced would.

    /// Reads the `lamp`, `sun` and `sky` notes.
    [[nodiscard]] static Lighting Of(const Kit::Assembly& place);

    [[nodiscard]] vec3 Sky(vec3 direction) const;
    /// The light that comes straight from the lamps and the sun. `seed` varies the rays from sample to sample.
    [[nodiscard]] vec3 Direct(const Sample& sample, const Tracer& shadows, int rays, int seed) const;
};

/// Ray `index` of `count` that cover the half sphere about `normal`, denser where light counts for more.
[[nodiscard]] vec3 GatherDirection(vec3 normal, int index, int count, int seed);

} // namespace Bake::Places
