/*
 * Builds simple shapes as plain triangle data. `Box` and `Cone` are put together with `Append`,
 * while `Sphere` and `Cone` get their surfaces from `Turned`, which spins an outline around the y
 * axis. `MeshOf` then wraps a surface with a material, ready to share.
 */
#include "engine/render/Shapes.h"

#include <cmath>

namespace Engine
{

Surface Quad(Vec2 size)
{
    // The front faces -z, and the corners run clockwise from the top left as seen from there.
    const Vec2 half = size / 2.0f;
    return {.positions = {{-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0}},
            .normals = std::vector<Vec3>(4, -kForward),
            .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
            .indices = {0, 1, 2, 0, 2, 3}};
}

Surface Box(Vec3 size)
{
    const Vec3 turns[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}};
    Surface box;
    // Six unit quads, each pushed half a metre out along its own normal, make a unit cube. Scaling
    // it afterwards leaves the normals right, since each lies along an axis.
    for (const Vec3 turn : turns)
        Append(box, Quad({1, 1}), {FromEuler(turn) * kForward * -0.5f, FromEuler(turn)});
    for (Vec3& position : box.positions)
        position *= size;
    return box;
}

Surface Sphere(float radius, int sides)
{
    const int rings = sides / 2;
    std::vector<Vec2> outline;
    for (int ring = 0; ring <= rings; ++ring)
    {
        const float angle = kPi * float(ring) / float(rings);
        outline.push_back(radius * Vec2(std::sin(angle), -std::cos(angle)));
    }
    // The outline climbs from the bottom pole to the top, which makes the faces point outwards.
    // The normals from `Turned` follow the straight pieces of the outline, so exact ones replace
    // them.
    Surface sphere = Turned(outline, sides);
    for (std::size_t i = 0; i < sphere.positions.size(); ++i)
        sphere.normals[i] = Normalized(sphere.positions[i]);
    return sphere;
}

Surface Cone(float radius, float height)
{
    Surface cone = Turned({{radius, -height / 2}, {0, height / 2}});
    // The base is a separate part, so its rim has its own normals and the edge stays sharp. Its
    // outline runs outwards from the centre, which faces it down.
    Append(cone, Turned({{0, -height / 2}, {radius, -height / 2}}));
    return cone;
}

// An outline that climbs gives faces pointing away from the axis. It needs two points or more,
// since v divides by their number less one.
Surface Turned(const std::vector<Vec2>& outline, int sides)
{
    Surface shape;
    for (std::size_t ring = 0; ring < outline.size(); ++ring)
    {
        // The direction at a point runs between its neighbours, which smooths the normals; an end
        // point uses itself and its one neighbour.
        const Vec2 along = outline[std::min(ring + 1, outline.size() - 1)] - outline[ring ? ring - 1 : 0];
        // Each ring repeats its first vertex at the end, so that u can reach 1 there. With 14
        // sides a ring has 15 vertices, and `above` is `here` plus 15.
        for (int side = 0; side <= sides; ++side)
        {
            const float share = float(side) / float(sides);
            const Vec3 out(std::cos(2 * kPi * share), 0, std::sin(2 * kPi * share));
            const auto here = static_cast<std::uint32_t>(shape.positions.size());
            const std::uint32_t above = here + sides + 1;
            shape.positions.push_back(out * outline[ring].x + kUp * outline[ring].y);
            shape.normals.push_back(Normalized(out * along.y - kUp * along.x));
            shape.uvs.emplace_back(share, 1 - float(ring) / float(outline.size() - 1));
            if (side < sides && ring + 1 < outline.size())
                shape.indices.insert(shape.indices.end(), {here, above, here + 1, here + 1, above, above + 1});
        }
    }
    return shape;
}

void Append(Surface& whole, const Surface& part, const Transform& place)
{
    // Indices go first, while the size of `positions` is still the offset: a second quad's start
    // at 4. Colours, joints, weights and morphs are not carried over.
    for (const std::uint32_t index : part.indices)
        whole.indices.push_back(static_cast<std::uint32_t>(whole.positions.size()) + index);
    for (const Vec3& position : part.positions)
        whole.positions.push_back(place.Apply(position));
    // Dividing by the scale keeps normals upright on a stretched surface: a scale of (2, 1, 1)
    // turns (1, 1, 0) towards (0.5, 1, 0).
    for (const Vec3& normal : part.normals)
        whole.normals.push_back(Normalized(place.rotation * (normal / place.scale)));
    whole.uvs.insert(whole.uvs.end(), part.uvs.begin(), part.uvs.end());
}

std::shared_ptr<const Mesh> MeshOf(Surface surface, Material material)
{
    auto mesh = std::make_shared<Mesh>();
    // Replaces whatever material the surface already had.
    surface.material = std::make_shared<Material>(std::move(material));
    mesh->surfaces.push_back(std::move(surface));
    return mesh;
}

} // namespace Engine
