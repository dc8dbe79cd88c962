/*
 * Traces a picture of a world on the processor. The world's meshes are first flattened into
 * triangles in world space, with skinned ones deformed to their pose, next to a list of what each
 * part looks like. Each ray then passes through the layers it meets from front to back, and each
 * hit is shaded by its material, with a second tracer for shadows. After construction the scene is
 * only read, so the rows of the picture can be traced in parallel.
 */
#include "tools/bake/pictures/Photograph.h"

#include "engine/assets/Images.h"
#include "engine/render/Lighting.h"
#include "engine/render/Skinning.h"
#include "engine/scene/World.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Tracer.h"

namespace Bake
{
namespace
{

using namespace Engine;

constexpr int kRaysAcrossPixel = 2;
constexpr int kMostLayers = 12;

/// A picture's linear colour at `uv`, blended from four pixels.
Vec4 Filtered(const Pixels& picture, Vec2 uv)
{
    const glm::ivec2 size(picture.width, picture.height);
    // Adding one whole picture keeps the place positive, so that the cast rounds down and the
    // remainder wraps. In a picture 4 wide, u = 0 lands at 3.5 and blends pixels 3 and 0 equally.
    const Vec2 at = (glm::fract(uv) + 1.0f) * Vec2(size) - 0.5f, share = glm::fract(at);
    const auto pixel = [&](int right, int down) {
        const glm::ivec2 place = (glm::ivec2(at) + glm::ivec2(right, down)) % size;
        const uint8_t* bytes = &picture.rgba[static_cast<size_t>(place.y * size.x + place.x) * 4];
        return Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f;
    };
    // Blends the stored sRGB values and turns only the result linear. Alpha is linear already.
    const Vec4 srgb =
        glm::mix(glm::mix(pixel(0, 0), pixel(1, 0), share.x), glm::mix(pixel(0, 1), pixel(1, 1), share.x), share.y);
    return {Kit::ToLinear(srgb), srgb.a};
}

/// Bends bright tones as the view does, so that they never clip.
Vec3 RollOff(Vec3 light)
{
    // Below the knee nothing changes; above it the curve goes on at the same slope and nears 1
    // without reaching it. A light of 1 becomes 0.7 + 0.3 * 0.3 / 0.6 = 0.85.
    constexpr float kKnee = 0.7f;
    const Vec3 over = glm::max(light - kKnee, 0.0f);
    return glm::min(light, kKnee) + (1 - kKnee) * over / (over + 1.0f - kKnee);
}

/// The meshes of a world as they stand.
class Still
{
public:
    explicit Still(const Camera& camera) : _background(LinearOf(camera.background))
    {
        World& world = camera.GetEntity().GetWorld();
        _lighting = world.Find<Lighting>();
        // Has to come before the meshes are added, so that what listeners do to a pose is in the
        // joints when they are read.
        for (SkinPose* pose : world.FindAll<SkinPose>())
            pose->AboutToBeDrawn.Raise();
        for (const MeshRenderer* renderer : world.FindAll<MeshRenderer>())
            if (renderer->GetMesh() && renderer->Range().fromMetres == 0)
                for (const Surface& surface : renderer->GetMesh()->surfaces)
                    Add(*renderer, surface);

        // The pointers are taken only once `_parts` is complete, since a growing vector would move
        // its elements.
        std::vector<const Kit::Part*> all, casters;
        for (size_t i = 0; i < _parts.size(); ++i)
        {
            all.push_back(&_parts[i]);
            // Cutout and blended parts cast no shadow, as the shadow test asks only whether
            // something is in the way, not how much light passes.
            if (_looks[i].material->shading == Shading::Lit && _looks[i].material->alphaMode == AlphaMode::Opaque)
                casters.push_back(&_parts[i]);
        }
        // The window culls the backs of a single-sided material, and a ray must pass them by in the same way.
        _tracer.emplace(all, [this](const Kit::Part& part) { return !LooksOf(part).material->doubleSided; });
        // Gets no such test, and so is told nothing of single-sided materials.
        _casters.emplace(casters);
    }

    // Each layer takes its alpha's share of what is left: one of 0.6 before an opaque wall weighs
    // 0.6 and the wall 0.4. The direction must have unit length, as the distance to the hit is
    // used to step along it.
    [[nodiscard]] Vec3 Seen(Ray ray, int seed) const
    {
        Vec3 seen(0);
        float left = 1;
        for (int layer = 0; layer < kMostLayers && left > 0.01f; ++layer)
        {
            const std::optional<Kit::Tracer::Hit> hit = _tracer->Trace(ray.origin, ray.direction);
            if (!hit)
                return seen + _background * left;
            const Vec4 colour = Shade(*hit, LooksOf(*hit->part), ray.direction, seed);
            seen += Vec3(colour) * colour.a * left;
            left *= 1 - colour.a;
            // The extra 0.1 mm keeps the ray from meeting the same surface again.
            ray.origin += ray.direction * (hit->distance + 1e-4f);
        }
        // Reached when little or no light is left, or when the layers run out. Dividing by the
        // share covered makes up for the rest, and the lower limit avoids a division by zero.
        return seen / std::max(1 - left, 0.01f);
    }

private:
    struct Looks
    {
        // Belongs to the world, which must outlive this object.
        const Material* material;
        Kit::Picture lightMap;
        LightSample light;
    };

    [[nodiscard]] const Looks& LooksOf(const Kit::Part& part) const
    {
        // The index comes from the address, so the part must be an element of `_parts` itself,
        // never a copy.
        return _looks[static_cast<size_t>(&part - _parts.data())];
    }

    Kit::Picture Decoded(const std::shared_ptr<const Image>& image)
    {
        // Images shared by several materials are decoded once. No image gives an empty picture.
        Kit::Picture& picture = _decoded[image.get()];
        if (image && !picture)
            picture = std::make_shared<const Pixels>(DecodeImage(*image));
        return picture;
    }

    void Add(const MeshRenderer& renderer, const Surface& surface)
    {
        // Copies, because a skinned mesh is deformed in place and its surface is shared.
        std::vector<Vec3> positions = surface.positions, normals = surface.normals;
        if (const auto* skinned = dynamic_cast<const SkinnedRenderer*>(&renderer))
        {
            const SkinPose& pose = *skinned->GetPose();
            Deform(surface, JointMatrices(pose.BindPoses(), pose.Joints()), pose.Morphs(), positions, normals);
        }
        const Transform& place = renderer.GetEntity().Global();
        const Material& material = renderer.MaterialOf(surface);
        const Vec4 tint(LinearOf(material.color), material.color.a);

        Kit::Part part{.mesh = Kit::Mesh(surface.indices.size() / 3), .picture = Decoded(material.albedo)};
        for (size_t i = 0; i < surface.indices.size(); ++i)
        {
            // A list that the surface lacks gives the default for every corner: normals point up
            // and colours are white.
            const auto of = [index = surface.indices[i]]<typename T>(const std::vector<T>& list, T absent) {
                return list.empty() ? absent : list[index];
            };
            part.mesh[i / 3][i % 3] = {place.Apply(of(positions, Vec3(0))), place.rotation * of(normals, kUp),
                                       of(surface.uvs, Vec2(0)), of(surface.lightUvs, Vec2(0)),
                                       tint * of(surface.colors, Vec4(1))};
        }
        _parts.push_back(std::move(part));
        // Pushed in step with `_parts`, as both share their indices. The light is sampled once, at
        // the entity's position, for the whole part.
        _looks.push_back(
            {&material, Decoded(material.lightMap), _lighting ? _lighting->At(place.position) : LightSample()});
    }

    [[nodiscard]] Vec4 Shade(const Kit::Tracer::Hit& hit, const Looks& looks, Vec3 direction, int seed) const
    {
        const Material& material = *looks.material;
        Vec4 base = hit.Blend(&Kit::Corner::colour);
        if (hit.part->picture)
            base *= Filtered(*hit.part->picture, hit.Blend(&Kit::Corner::uv));
        // A cutout's hole gets alpha 0, so the ray goes on undimmed. Opaque materials ignore the
        // alpha of their picture.
        if (material.alphaMode != AlphaMode::Blend)
            base.a = material.alphaMode == AlphaMode::Cutout && base.a < material.alphaCutoff ? 0 : 1;

        Vec3 light(material.lightScale);
        if (looks.lightMap)
            light *= Vec3(Filtered(*looks.lightMap, hit.Blend(&Kit::Corner::lightUv)));
        // Replaces the light scale and the light map, which count for unlit materials only.
        if (material.shading == Shading::Lit)
            light = LightOn(hit, looks.light, direction, seed);
        // The glow is added after the roll-off, so the sum can exceed 1.
        return {RollOff(Vec3(base) * light) + LinearOf(material.glow), base.a};
    }

    /// Like a portrait's: the key light comes from above the camera's shoulder.
    [[nodiscard]] Vec3 LightOn(const Kit::Tracer::Hit& hit, const LightSample& light, Vec3 direction, int seed) const
    {
        constexpr float kWrap = 0.3f, kSoftness = 0.7f, kLiftMetres = 0.004f;
        // A back seen through a double-sided material is lit as a front.
        const Vec3 normal = Normalized(hit.Blend(&Kit::Corner::normal)) * (hit.fromBehind ? -1.0f : 1.0f);
        // Points towards the light. For a level view along +z it is (0.5, 0.7, -1) before scaling:
        // above, to the right and on the camera's side.
        const Vec3 key = Normalized(kUp * 0.7f + glm::cross(kUp, direction) * 0.5f - direction);
        const Vec3 jitter = Vec3(Kit::Hash(seed, 1), Kit::Hash(seed, 2), Kit::Hash(seed, 3)) - 0.5f;
        // The start is lifted off the surface, which would otherwise shade itself. The jitter
        // differs from ray to ray, and their average softens the shadow's edge.
        const bool shaded =
            _casters->IsBlocked(hit.Blend(&Kit::Corner::position) + normal * kLiftMetres, key + jitter * kSoftness, 1);
        const Vec3 around = glm::mix(light.ground, light.sky, 0.5f + 0.5f * normal.y) *
                            (0.7f + 0.35f * Clamp01(-glm::dot(normal, direction)));
        // The wrap carries light past the edge: at right angles to the key, 0.3 / 1.3 = 0.23 of it
        // remains. Shadow halves the key light rather than removing it.
        return around + light.key * Clamp01((glm::dot(normal, key) + kWrap) / (1 + kWrap)) * (shaded ? 0.45f : 0.9f);
    }

    Vec3 _background;
    const Lighting* _lighting = nullptr;
    std::vector<Kit::Part> _parts;
    std::vector<Looks> _looks; ///< One for each part.
    std::map<const Image*, Kit::Picture> _decoded;
    // Optional, because it can be built only after the parts.
    std::optional<Kit::Tracer> _tracer;
    std::optional<Kit::Tracer> _casters;
};

} // namespace

Pixels Photograph(const Camera& camera, int width, int height)
{
    const Still still(camera);
    const Transform eye = camera.GetEntity().Global();
    // The size of a pixel on a plane at distance 1. It comes from the height alone, so the angle
    // is the vertical one and a wider picture shows more at the sides.
    const float perPixel = 2 * std::tan(camera.lens.fieldOfView / 2 * kRadiansPerDegree) / static_cast<float>(height);
    constexpr int kRays = kRaysAcrossPixel * kRaysAcrossPixel;

    // Filled with 255 for the alpha, as only three bytes of each pixel are written later.
    Pixels picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height) * 4, 255)};
    ParallelFor(static_cast<size_t>(height), [&](size_t y) {
        for (int x = 0; x < width; ++x)
        {
            const int pixel = static_cast<int>(y) * width + x;
            Vec3 sum(0);
            for (int i = 0; i < kRays; ++i)
            {
                const Vec2 within = (Vec2(glm::ivec2(i % kRaysAcrossPixel, i / kRaysAcrossPixel)) + 0.5f) /
                                    static_cast<float>(kRaysAcrossPixel);
                const Vec2 at = (Vec2(x, y) + within - Vec2(width, height) / 2.0f) * perPixel;
                // Rows count downwards, hence the minus, and the camera looks along +z.
                const Ray ray{eye.position, eye.rotation * glm::normalize(Vec3(at.x, -at.y, 1))};
                // Each ray is limited before averaging, so that one glowing hit cannot outweigh
                // the other three and leave a jagged edge.
                sum += glm::min(still.Seen(ray, pixel * kRays + i), 1.0f);
            }
            const Vec3 level = glm::round(Kit::ToSrgb(sum / static_cast<float>(kRays)) * 255.0f);
            std::copy_n(&level.x, 3, &picture.rgba[static_cast<size_t>(pixel) * 4]);
        }
    });
    return picture;
}

} // namespace Bake
