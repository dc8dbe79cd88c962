/*
 * Computes the light of a place with traced rays, and stores it in a light map, a grid of samples
 * and the colours of corners. `TraceBounces` finds the bounced light without the stock, as bytes
 * that can be kept; `MakeLightMap` adds direct light and shadows to them, stock included. It
 * leaves its result in `_light`, which `Gather` reads for the grid, the stock and the remaining
 * parts, so it must run before those. `Finish` rewrites the meshes and must come last.
 */
#include "tools/bake/places/light/LightBaker.h"

#include "base/Errors.h"
#include "tools/bake/core/Parallel.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <cstring>
#include <utility>

namespace Bake::Places
{
namespace
{

// These counts are for full quality; `Rays` scales them.
constexpr int kShadowRays = 28;
constexpr int kContactRays = 16;
constexpr int kCornerRays = 8;
/// Each bounce gathers from the one before, so only the last needs to be fine.
constexpr int kBounceRays[] = {8, 8, 12, 48};
/// What stands this near darkens a surface a little more than is true, which settles things in their place.
constexpr float kContactMetres = 0.55f;
constexpr float kContactDepth = 0.5f;
/// How much of the bounced light a product takes from what lies behind it.
constexpr float kStockShadowDepth = 0.7f;
/// An eye adapts to the colour of a room and a picture cannot, so bounced light takes on only part of it.
constexpr float kColourBleed = 0.4f;
/// The light assumed on surfaces that have no light map to tell.
constexpr float kUsualLight = 0.6f;
constexpr float kSmallestMappedMetres = 0.3f;

bool Glows(const Kit::Part& part)
{
    return part.style.Get("glow").IsTrue();
}

bool IsGlass(const Kit::Part& part)
{
    return part.style.Number("opacity", 1) < 1;
}

bool CastsShadow(const Kit::Part& part)
{
    return !IsGlass(part) && part.style.Get("shadow", 1.0f).IsTrue();
}

// Decides between the two ways of storing light: a mapped part has texels in the light map, any
// other gets its light in the colours of its corners. Glowing parts and glass are never mapped.
// Otherwise the style `light` decides, and without it only flat parts with a diagonal of more than
// 0.3 m are.
bool IsMapped(const Kit::Part& part)
{
    if (Glows(part) || IsGlass(part))
        return false;
    if (part.style.Has("light"))
        return part.style.Text("light") == "Map";
    return part.flat && glm::length(BoundsOf(part.mesh).Size()) > kSmallestMappedMetres;
}

std::vector<Kit::Part*> Mapped(std::vector<Kit::Part>& parts)
{
    std::vector<Kit::Part*> mapped;
    for (Kit::Part& part : parts)
        if (IsMapped(part))
            mapped.push_back(&part);
    return mapped;
}

// Mixes the colour with a grey of the same brightness. Pure red has a grey of 0.3, and so reflects
// (0.58, 0.18, 0.18).
vec3 Reflected(vec3 albedo)
{
    return glm::mix(vec3(glm::dot(albedo, vec3(0.3f, 0.55f, 0.15f))), albedo, kColourBleed);
}

/// Eases bright light into the range that can be stored, as an eye would, and divides it by that range.
vec3 Stored(vec3 light)
{
    // Up to the knee, light is only divided. Above it, the brightest channel nears `kLightScale`
    // but never passes it, so the result stays within 1. All channels shrink by the same factor,
    // which keeps the hue.
    constexpr float kKnee = 0.9f, kHeadroom = kLightScale - kKnee;
    const float peak = std::max({light.r, light.g, light.b});
    if (peak > kKnee)
        light *= (kKnee + kHeadroom * (1 - std::exp((kKnee - peak) / kHeadroom))) / peak;
    return light / kLightScale;
}

} // namespace

// The layout points into `parts`, so they must not be added to or moved while the baker is in use.
LightBaker::LightBaker(std::vector<Kit::Part>& parts, Lighting lighting, LightQuality quality)
    : _parts(parts), _lighting(std::move(lighting)), _quality(quality), _layout(Mapped(parts), quality.density),
      _light(_layout.samples.size(), vec3(0))
{
}

// Never fewer than 4: at a quality of 0.4, 28 rays become 11, but 8 become 4 rather than 3.
int LightBaker::Rays(int count) const
{
    return std::max(static_cast<int>(static_cast<float>(count) * _quality.rays), 4);
}

std::vector<const Kit::Part*> LightBaker::Casters(const std::vector<Kit::Part>& stock) const
{
    std::vector<const Kit::Part*> casters;
    for (const std::vector<Kit::Part>* parts : {&std::as_const(_parts), &stock})
        for (const Kit::Part& part : *parts)
            if (CastsShadow(part))
                casters.push_back(&part);
    return casters;
}

// Averages the light that arrives at a point from around its normal. A ray that escapes brings the
// sky, and one that hits a surface brings what that reflects of the light in `_light`. Rays that
// meet the back of a surface are left out of the average; if at least half do, the point counts as
// buried inside something.
LightBaker::Gathered LightBaker::Gather(const Sample& sample, const Tracer& tracer, int rays, int seed) const
{
    vec3 sum(0);
    int fromBehind = 0;
    for (int ray = 0; ray < rays; ++ray)
    {
        const vec3 direction = GatherDirection(sample.normal, ray, rays, seed);
        const std::optional<Tracer::Hit> hit = tracer.Trace(sample.position, direction);
        if (!hit)
            sum += _lighting.Sky(direction);
        else if (hit->fromBehind)
            ++fromBehind;
        else if ((*hit->triangle)[0].lightUv == vec2(0))
            sum += Reflected(hit->albedo) * kUsualLight;
        else
            sum += Reflected(hit->albedo) *
                   _light[_layout.IndexOf(hit->Blend(&Kit::Corner::lightUv) * vec2(_layout.size))];
    }
    return {sum / static_cast<float>(std::max(rays - fromBehind, 1)), fromBehind * 2 >= rays};
}

// Works out `light` for the known texels only, then lets `FillAndBlur` deal with the rest. Rows
// run in parallel, each writing only its own texels, so `light` must not change anything shared.
std::vector<vec3> LightBaker::EachKnownTexel(int blur, const std::function<vec3(size_t)>& light) const
{
    std::vector<vec3> texels(_layout.samples.size(), vec3(0));
    ParallelFor(static_cast<size_t>(_layout.size.y), [&](size_t row) {
        for (int x = 0; x < _layout.size.x; ++x)
            if (const size_t i = _layout.IndexOf({x, row}); _known[i])
                texels[i] = light(i);
    });
    FillAndBlur(_layout, texels, _known, blur);
    return texels;
}

std::string LightBaker::TraceBounces(const std::function<void(size_t, size_t)>& progress)
{
    const Tracer tracer(Casters({}));
    const std::vector<Sample>& samples = _layout.samples;
    _known.assign(samples.size(), 0);
    ParallelFor(static_cast<size_t>(_layout.size.y), [&](size_t row) {
        // A texel without a normal belongs to no surface. The 8 rays are not scaled by the
        // quality, so a draft judges a texel by as many as a full bake.
        for (int x = 0; x < _layout.size.x; ++x)
            if (const size_t i = _layout.IndexOf({x, row}); samples[i].normal != vec3(0))
                _known[i] = !Gather(samples[i], tracer, 8, static_cast<int>(i)).buried;
    });

    // This direct light only feeds the bounces, so few rays do. `MakeLightMap` traces it again
    // more finely.
    const std::vector<vec3> direct =
        EachKnownTexel(1, [&](size_t i) { return _lighting.Direct(samples[i], tracer, Rays(8), static_cast<int>(i)); });
    std::vector<vec3> bounced(samples.size(), vec3(0));
    for (size_t bounce = 0; bounce < std::size(kBounceRays); ++bounce)
    {
        progress(bounce, std::size(kBounceRays));
        // Each pass gathers from direct light plus the previous bounces, and the first from direct
        // light alone. `_light` stays unchanged during a pass, so the order of the texels does not
        // matter.
        std::transform(direct.begin(), direct.end(), bounced.begin(), _light.begin(), std::plus());
        // The seeds differ for each texel and pass: texel 5 uses 20 to 23. With more than 4 passes
        // they would run into those of the next texel.
        bounced = EachKnownTexel(3, [&](size_t i) {
            return Gather(samples[i], tracer, Rays(kBounceRays[bounce]), static_cast<int>(i * 4 + bounce)).light;
        });
    }

    // Four half floats for each texel: the bounced light without the direct, and 1 or 0 for
    // whether the texel is known.
    std::vector<uint64_t> packed;
    for (size_t i = 0; i < samples.size(); ++i)
        packed.push_back(glm::packHalf4x16(vec4(bounced[i], _known[i])));
    return {reinterpret_cast<const char*>(packed.data()), packed.size() * sizeof(uint64_t)};
}

Engine::Pixels LightBaker::MakeLightMap(std::string_view bounces, const std::vector<Kit::Part>& stock)
{
    const std::vector<Sample>& samples = _layout.samples;
    std::vector<uint64_t> packed(samples.size());
    if (bounces.size() != packed.size() * sizeof(uint64_t))
        throw Base::InvalidArgumentError("The bounced light was traced for another place.");
    std::memcpy(packed.data(), bounces.data(), bounces.size());
    // The bytes may come from a cache, with `TraceBounces` never run on this baker, so the known
    // texels are read from them.
    _known.clear();
    for (const uint64_t texel : packed)
        _known.push_back(glm::unpackHalf4x16(texel).w > 0);

    const Tracer tracer(Casters(stock));
    // `std::less` orders pointers into different arrays too, which the plain operator does not
    // promise.
    const auto isStock = [&](const Kit::Part* part) {
        return !std::less()(part, stock.data()) && std::less()(part, stock.data() + stock.size());
    };
    _light = EachKnownTexel(1, [&](size_t i) {
        const Sample& sample = samples[i];
        const int seed = static_cast<int>(i), rays = Rays(kContactRays);
        float nearness = 0, stocked = 0;
        for (int ray = 0; ray < rays; ++ray)
            if (const auto hit =
                    tracer.Trace(sample.position, GatherDirection(sample.normal, ray, rays, seed), kContactMetres))
            {
                // Nearer things weigh more. If all rays hit at 0.275 m, the shares add up to 0.5,
                // and the surface keeps 75% of its light. If all of that is stock, the bounced
                // light has first been cut to 65%. The direct light needs no such cut, as its rays
                // already meet the stock.
                const float share = (1 - hit->distance / kContactMetres) / static_cast<float>(rays);
                nearness += share;
                stocked += isStock(hit->part) ? share : 0;
            }
        const vec3 bounced =
            (vec3(glm::unpackHalf4x16(packed[i])) + _lighting.fill) * (1 - kStockShadowDepth * stocked);
        return (bounced + _lighting.Direct(sample, tracer, Rays(kShadowRays), seed)) * (1 - kContactDepth * nearness);
    });

    Engine::Pixels map{_layout.size.x, _layout.size.y, std::vector<uint8_t>(samples.size() * 4, 255)};
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const vec3 level = glm::round(Kit::ToSrgb(Stored(_light[i])) * 255.0f);
        std::copy_n(&level.x, 3, &map.rgba[i * 4]);
    }
    return map;
}

Engine::LightGrid LightBaker::MakeGrid(const Kit::Bounds& floor) const
{
    constexpr float kSpacing = 1, kHeight = 1.6f;
    constexpr int kRays = 128;
    // A face must be readable wherever its owner stands, so the shade is lifted and the pools of light are evened out.
    constexpr float kLikeNeutral = 0.5f;

    // A floor of 6.5 by 4 m gets 7 by 5 samples, the first half a metre in from the corner. They
    // are stored with x running fastest.
    const ivec2 counts = ivec2(vec2(floor.Size().x, floor.Size().z) / kSpacing) + 1;
    Engine::LightGrid grid{.origin = {floor.min.x + kSpacing / 2, kHeight, floor.min.z + kSpacing / 2},
                           .spacing = vec3(kSpacing),
                           .counts = {counts.x, 1, counts.y}};
    grid.samples.resize(static_cast<size_t>(counts.x * counts.y));
    const Tracer tracer(Casters({}));
    ParallelFor(grid.samples.size(), [&](size_t i) {
        const int seed = static_cast<int>(i);
        const vec3 position = grid.origin + vec3(glm::ivec3(seed % counts.x, 0, seed / counts.x)) * kSpacing;
        const Gathered above = Gather({position, Engine::kUp}, tracer, kRays, seed);
        const Gathered below = Gather({position, -Engine::kUp}, tracer, kRays, seed);
        // A sample inside a wall or a piece of furniture keeps the default light.
        if (above.buried || below.buried)
            return;
        // Eased like the map, but brought back to the scale of the light it is mixed with.
        const vec3 direct = Stored(_lighting.Direct({position, Engine::kUp}, tracer, kRays, seed)) * kLightScale;
        Engine::LightSample& sample = grid.samples[i];
        sample.sky = glm::mix(above.light + _lighting.fill + direct * 0.25f, sample.sky, kLikeNeutral);
        sample.ground = glm::mix(below.light + _lighting.fill, sample.ground, kLikeNeutral);
        sample.key = glm::mix(direct * 0.55f, sample.key, kLikeNeutral);
    });
    return grid;
}

Kit::Mesh LightBaker::LitCorners(const Kit::Part& part, const Tracer& tracer, int rays) const
{
    // A corner itself is often buried in the next part, so each triangle is sampled a little way in from it, and
    // those that meet there pool what they found.
    using Key = std::array<int, 6>;
    // Corners pool their light if they agree to about 0.2 mm in position and 0.05 in their normal,
    // so the two sides of a hard edge stay apart.
    const auto keyOf = [](const Kit::Corner& corner) {
        const glm::ivec3 p(glm::round(corner.position * 5e3f)), n(glm::round(corner.normal * 20.0f));
        return Key{p.x, p.y, p.z, n.x, n.y, n.z};
    };
    const bool twoSided = part.style.Get("twoSided").IsTrue(), unlit = Glows(part) || IsGlass(part);
    std::map<Key, vec4> pooled;
    // The tiny weight prevents a division by zero: if every sample is buried, the mean is
    // `kUsualLight`, while otherwise it does not show.
    vec4 whole(vec3(kUsualLight) * 1e-12f, 1e-12f);
    int seed = 0;
    for (const Kit::Triangle& t : unlit ? Kit::Mesh() : part.mesh)
        for (const Kit::Corner& corner : t)
        {
            const vec3 inside = glm::mix(corner.position, (t[0].position + t[1].position + t[2].position) / 3.0f, 0.5f);
            // A face with two sides that looks down is lit as if seen from above. The sample is
            // lifted 3 mm off the face, so that its rays do not start on it.
            const float side = twoSided && FaceNormal(t).y < 0 ? -1 : 1;
            const Sample sample{inside + FaceNormal(t) * side * 0.003f,
                                glm::normalize(corner.normal + FaceNormal(t) * 0.3f) * side};
            const Gathered around = Gather(sample, tracer, rays, ++seed);
            // The entry is made even for a buried sample, as the second loop expects one for each
            // corner.
            vec4& pool = pooled.try_emplace(keyOf(corner), 0).first->second;
            if (around.buried)
                continue;
            const vec3 light = around.light + _lighting.fill + _lighting.Direct(sample, tracer, rays, seed);
            // Large triangles count for more where several meet.
            pool += vec4(light, 1) * Area(t);
            whole += vec4(light, 1) * Area(t);
        }

    Kit::Mesh mesh = part.mesh;
    for (Kit::Triangle& t : mesh)
        for (Kit::Corner& corner : t)
        {
            // Glowing parts and glass trace no rays: their light is the style's `glow`, or 1, in
            // the same range as the stored light.
            vec3 light(part.style.Number("glow", 1) / kLightScale);
            if (!unlit)
            {
                // A little of the part's mean light calms the noise, and stands in where all was buried.
                const vec4 pool = pooled.at(keyOf(corner));
                const vec3 mean = vec3(whole) / whole.w;
                light = Stored(pool.w > 0 ? glm::mix(vec3(pool) / pool.w, mean, 0.15f) : mean * 0.7f);
            }
            corner.colour = vec4(glm::min(vec3(corner.colour) * light, 1.0f), corner.colour.a);
        }
    return mesh;
}

void LightBaker::LightStock(std::vector<Kit::Part>& stock) const
{
    // The new meshes are kept aside until the tracer is gone, since all threads trace against the
    // old ones.
    std::vector<Kit::Mesh> lit(stock.size());
    {
        const Tracer tracer(Casters(stock));
        ParallelFor(stock.size(), [&](size_t i) {
            // Few corners must carry the light of a whole face, so they get more rays.
            lit[i] = LitCorners(stock[i], tracer, Rays(kCornerRays * (stock[i].mesh.size() < 40 ? 2 : 1)));
        });
    }
    for (size_t i = 0; i < stock.size(); ++i)
        stock[i].mesh = std::move(lit[i]);
}

// Unmapped parts get light in their corners. Mapped parts are put together again from their
// charts, and a chart without a single known texel is dropped, as it is buried and cannot be seen.
void LightBaker::Finish(const std::vector<Kit::Part>& stock)
{
    std::vector<Kit::Mesh> finished(_parts.size());
    {
        const Tracer tracer(Casters(stock));
        ParallelFor(_parts.size(), [&](size_t i) {
            if (!IsMapped(_parts[i]))
                finished[i] = LitCorners(_parts[i], tracer, Rays(kCornerRays * 4));
        });
    }
    for (const Chart& chart : _layout.charts)
    {
        bool seen = false;
        for (int i = 0; i < chart.size.x * chart.size.y && !seen; ++i)
            seen = _known[_layout.IndexOf(chart.corner + ivec2(i % chart.size.x, i / chart.size.x))];
        for (size_t i = 0; seen && i < chart.triangles.size(); ++i)
            finished[static_cast<size_t>(chart.part - _parts.data())].push_back(chart.part->mesh[chart.triangles[i]]);
    }
    // The charts refer to triangles by their index in the old meshes, so these are replaced only
    // at the very end. Afterwards the indices no longer fit.
    for (size_t i = 0; i < _parts.size(); ++i)
        _parts[i].mesh = std::move(finished[i]);
}

} // namespace Bake::Places
