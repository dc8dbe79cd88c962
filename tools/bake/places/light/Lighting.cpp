/*
 * Reads a place's lamps, sun and sky from its notes, and works out how much of their light reaches
 * a point. Soft shadows come from several rays, spread by `OnDisc` over the face of a lamp or of
 * the sun; `GatherDirection` bends the same pattern into a half sphere for light from all round.
 * `fill` is only read here, and neither `Sky` nor `Direct` adds it.
 */
#include "tools/bake/places/light/Lighting.h"

#include "tools/bake/kit/Noise.h"

namespace Bake::Places
{
namespace
{

constexpr float kSunRadius = 0.035f; ///< In radians: a hazy sun, as a light map cannot hold a sharp edge.
constexpr float kGoldenTurn = 0.618034f;

/// Point `index` of `count` that are spread evenly over the unit disc across `axis`.
vec3 OnDisc(vec3 axis, int index, int count, int seed)
{
    // Any helper that is not parallel to `axis` will do, since a cross product of zero could not
    // be normalized. `axis` itself must have length 1, or the disc becomes an ellipse.
    const vec3 across = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0)));
    // The root gives each ring the same area; without it the points would crowd in the middle.
    // With 4 points and a hash of 0.5, the radii are 0.35, 0.61, 0.79 and 0.94.
    const float radius = std::sqrt((static_cast<float>(index) + Kit::Hash(seed, 1)) / static_cast<float>(count));
    const float angle = (static_cast<float>(index) * kGoldenTurn + Kit::Hash(seed, 2)) * 2 * Engine::kPi;
    return (across * std::cos(angle) + glm::cross(axis, across) * std::sin(angle)) * radius;
}

// The share of a lamp's `power` that would arrive with nothing in between: the beam, times the
// cosine at the surface, over the squared distance. The lamp's size in the divisor keeps a very
// close surface from becoming endlessly bright.
float Unshadowed(const Lamp& lamp, const Sample& sample)
{
    const vec3 offset = lamp.position - sample.position;
    const float facing = glm::dot(offset, sample.normal);
    if (facing <= 0)
        return 0;
    const float square = glm::dot(offset, offset), inverse = 1 / std::sqrt(square);
    const float inCone = (-glm::dot(offset, lamp.aim) * inverse - lamp.edge) / (1 - lamp.edge);
    // `inCone` is 1 along the aim and 0 at the edge. Narrow cones stay at full strength over their
    // inner part; the default of 90.001 degrees has an edge just below 0 and so fades with the
    // plain cosine, like a flat panel.
    const float beam = lamp.edge <= -1 ? 1 : (lamp.edge > 0 ? glm::smoothstep(0.0f, 0.8f, inCone) : inCone);
    return std::max(beam, 0.0f) * facing * inverse / (square + lamp.size * lamp.size);
}

vec3 LightOf(const Kit::Value& colour, const Kit::Value& strength)
{
    return Kit::ToLinear(colour.Vec3()) * strength.Number();
}

} // namespace

Lighting Lighting::Of(const Kit::Assembly& place)
{
    Lighting lighting;
    for (const Kit::Note& note : place.notes)
    {
        const Kit::Arguments& a = note.arguments;
        const mat4 world = place.WorldOf(note);
        // The 0 leaves out the note's position, as this is a direction, and normalizing removes
        // its scale.
        const auto aim = [&] { return glm::normalize(vec3(world * vec4(a.Get("aim", vec3(0, -1, 0)).Vec3(), 0))); };
        // Lamps add up, whereas a later `sun` or `sky` replaces an earlier one.
        if (note.command == "lamp")
            lighting.lamps.push_back({vec3(world[3]), aim(), LightOf(note.style.Get("colour"), a[0]),
                                      std::cos(a.Number("cone", 90.001f) * Engine::kRadiansPerDegree),
                                      a.Number("size", 0.1f)});
        else if (note.command == "sun")
        {
            lighting.towardsSun = -aim();
            lighting.sun = LightOf(note.style.Get("colour"), a[0]);
        }
        else if (note.command == "sky")
        {
            lighting.zenith = LightOf(a.Get("zenith"), a[0]);
            lighting.horizon = LightOf(a.Get("horizon"), a[0]);
            lighting.fill = vec3(a.Number("fill"));
        }
    }
    return lighting;
}

vec3 Lighting::Sky(vec3 direction) const
{
    // The root makes the colour change fastest near the horizon: a height of 0.25 is already
    // halfway to the zenith. Directions below the horizon get its colour.
    return glm::mix(horizon, zenith, std::sqrt(std::max(direction.y, 0.0f)));
}

vec3 Lighting::Direct(const Sample& sample, const Tracer& shadows, int rays, int seed) const
{
    // Kept between calls to save an allocation for each sample, and separate for each thread.
    thread_local std::vector<float> shares;
    shares.clear();
    float total = 0;
    for (const Lamp& lamp : lamps)
        total += shares.emplace_back(Unshadowed(lamp, sample) * lamp.power.g);

    // The rays are dealt out to the lamps by how much each could give.
    vec3 light(0);
    const float perRay = total / static_cast<float>(rays);
    float owed = Kit::Hash(seed, 3);
    for (size_t i = 0; i < lamps.size() && total > 1e-3f; ++i)
    {
        // The fraction left over passes to the next lamp. With 10 rays, shares of 3 and 1 and a
        // start of 0.2, the lamps get 7 (of 7.7) and 3 (of 3.2). The random start gives a weak
        // lamp a ray in some samples instead of in none.
        owed += shares[i] / perRay;
        const int count = static_cast<int>(owed);
        owed -= static_cast<float>(count);
        for (int ray = 0; ray < count; ++ray)
        {
            const Lamp& lamp = lamps[i];
            const vec3 offset =
                lamp.position + OnDisc(lamp.aim, ray, count, seed + static_cast<int>(i)) * lamp.size - sample.position;
            const float distance = glm::length(offset);
            // Each ray carries the same green light, `perRay`, in the lamp's own colour, so a
            // blocked ray takes away its exact part of the total.
            if (!shadows.IsBlocked(sample.position, offset / distance, distance))
                light += lamp.power * (perRay / lamp.power.g);
        }
    }

    const float facing = glm::dot(sample.normal, towardsSun);
    // These come on top of the lamps' rays: a quarter as many, but at least one if the sun can
    // shine on this side.
    const int sunRays = facing > 0 && sun.g > 0 ? std::max(rays / 4, 1) : 0;
    for (int ray = 0; ray < sunRays; ++ray)
        if (!shadows.IsBlocked(sample.position, towardsSun + OnDisc(towardsSun, ray, sunRays, seed) * kSunRadius, 1e9f))
            light += sun * (facing / static_cast<float>(sunRays));
    return light;
}

vec3 GatherDirection(vec3 normal, int index, int count, int seed)
{
    // Points spread evenly over the disc and lifted onto the sphere follow the cosine, so rays can
    // be averaged without weighting. The factor keeps the outermost ones about 0.045 above the
    // surface, and the root below away from negative numbers.
    const vec3 sideways = OnDisc(normal, index, count, seed) * 0.999f;
    return sideways + normal * std::sqrt(1 - glm::dot(sideways, sideways));
}

} // namespace Bake::Places
