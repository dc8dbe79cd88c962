/*
 * Manages what a renderer draws and reports each change, so that a view knows to look again.
 * Shared meshes and materials are never altered: a renderer that needs another look keeps its own
 * copy of a material, found by the shared one it replaces. Shadows and lines are ordinary
 * renderers whose meshes are built here.
 */
#include "engine/render/MeshRenderer.h"

#include "base/Errors.h"
#include "engine/render/Shapes.h"

namespace Engine
{
namespace
{

std::shared_ptr<const Mesh> ShadowDisc(float radius, float darkness)
{
    constexpr float kLiftMetres = 0.012f;
    constexpr int kRings = 5;
    std::vector<Vec2> outline;
    // Running from the rim to the centre makes `Turned` face the disc upwards; the other order
    // would turn it to the floor.
    for (int ring = kRings; ring >= 0; --ring)
        outline.emplace_back(radius * float(ring) / kRings, kLiftMetres);

    Surface disc = Turned(outline, 14);
    // The alpha falls from 1 at the centre to 0 at the rim, and multiplies `darkness`.
    for (const Vec3& position : disc.positions)
        disc.colors.emplace_back(1, 1, 1, SmoothStep(1 - glm::length(Flattened(position)) / radius));
    return MeshOf(std::move(disc),
                  {.shading = Shading::Unlit, .color = {0, 0, 0, darkness}, .alphaMode = AlphaMode::Blend});
}

} // namespace

void MeshRenderer::SetInstances(std::vector<Instance> instances)
{
    _instances = std::move(instances);
    Report();
}

const Material& MeshRenderer::MaterialOf(const Surface& surface) const
{
    static const Material kPlain;
    if (const auto own = _ownMaterials.find(surface.material); own != _ownMaterials.end())
        return own->second;
    return surface.material ? *surface.material : kPlain;
}

Material& MeshRenderer::EditMaterial(std::size_t surface)
{
    if (!GetMesh() || surface >= GetMesh()->surfaces.size())
        throw Base::IndexOutOfRangeError("\"" + GetEntity().Name() + "\" has no surface " + std::to_string(surface));
    const Surface& edited = GetMesh()->surfaces[surface];
    Report();
    // An existing copy is kept, with its earlier edits. Surfaces that share a material also share
    // the copy, so editing one changes them all.
    return _ownMaterials.try_emplace(edited.material, MaterialOf(edited)).first->second;
}

void MeshRenderer::SetColor(Color color)
{
    // Surfaces that already have the colour are passed over, which spares a copy and a report.
    for (std::size_t i = 0; GetMesh() && i < GetMesh()->surfaces.size(); ++i)
        if (MaterialOf(GetMesh()->surfaces[i]).color != color)
            EditMaterial(i).color = color;
}

void SetHighlight(Entity& entity, Color highlight)
{
    for (MeshRenderer* renderer : entity.FindAllInChildren<MeshRenderer>(true))
        if (!dynamic_cast<BlobShadow*>(renderer))
            renderer->SetHighlight(highlight);
}

BlobShadow::BlobShadow(float radius, float darkness) : MeshRenderer(ShadowDisc(radius, darkness)) {}

LineRenderer::LineRenderer(Color color, float width)
    : _material(std::make_shared<Material>(Material{.shading = Shading::Unlit, .color = color})), _width(width)
{
}

void LineRenderer::SetPoints(std::vector<Vec3> points)
{
    // Points are compared and stored in the entity's space, so the same world points still rebuild
    // the line once the entity has moved.
    for (Vec3& point : points)
        point = GetEntity().Global().Undo(point);
    if (points == _points)
        return;
    _points = points;

    // Each rebuilt mesh uses the same `_material`, so this renderer's own copy of it stays in
    // force.
    Surface line{.material = _material};
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        // A box reaches equally far both ways along z, so it sits at the middle of its step: from
        // z = 0 to z = 2 it is 2 long, centred at 1.
        const Vec3 step = points[i] - points[i - 1];
        Append(line, Box({_width, _width, glm::length(step)}), {points[i] - step / 2.0f, Facing(step)});
    }
    SetMesh(std::make_shared<Mesh>(Mesh{.surfaces = {std::move(line)}}));
}

} // namespace Engine
