#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Model.h"

#include <limits>

namespace Engine
{

/// The distances from the camera at which something is drawn. The levels of detail of a thing are renderers in one
/// place whose ranges follow one another.
struct DetailRange
{
    float fromMetres = 0;
    float toMetres = std::numeric_limits<float>::infinity();

    [[nodiscard]] bool Holds(float metres) const { return metres >= fromMetres && metres < toMetres; }
    bool operator==(const DetailRange&) const = default;
};

/// Draws a mesh at its entity, once or for each of a list of instances.
class MeshRenderer : public Drawable
{
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr) : _mesh(std::move(mesh)) {}

    [[nodiscard]] const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { Change(_mesh, std::move(mesh)); }
    /// Measured to the entity's origin, or to each instance's. The quality level stretches it.
    [[nodiscard]] DetailRange Range() const { return _range; }
    void SetRange(DetailRange range) { Change(_range, range); }

    [[nodiscard]] const std::vector<Instance>& Instances() const { return _instances; }
    void SetInstances(std::vector<Instance> instances);

    /// What a surface is drawn with: this renderer's own copy of its material, if there is one.
    [[nodiscard]] const Material& MaterialOf(const Surface& surface) const;
    /// This renderer's own copy of a surface's material. Ask again for each change, so that the view hears of it.
    Material& EditMaterial(std::size_t surface = 0);
    /// Sets the colour of every surface.
    void SetColor(Color color);

    /// Below 1 the whole mesh is see-through, whatever its materials say.
    [[nodiscard]] float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { Change(_opacity, Clamp01(opacity)); }
    /// A glow over the mesh, as strong as the colour's alpha.
    [[nodiscard]] Color Highlight() const { return _highlight; }
    void SetHighlight(Color highlight) { Change(_highlight, highlight); }
    /// For markers that nothing may hide.
    [[nodiscard]] bool IsOnTop() const { return _onTop; }
    void SetOnTop(bool onTop) { Change(_onTop, onTop); }

private:
    std::shared_ptr<const Mesh> _mesh;
    DetailRange _range;
    std::vector<Instance> _instances;
    std::map<std::shared_ptr<const Material>, Material> _ownMaterials; ///< By the shared one that each stands for.
    float _opacity = 1;
    Color _highlight{1, 1, 1, 0};
    bool _onTop = false;
};

/// Highlights every mesh at and below an entity, except shadows.
void SetHighlight(Entity& entity, Color highlight);

/// A soft dark patch on the entity's own x-z plane, which stands a moving thing on the floor.
class BlobShadow final : public MeshRenderer
{
public:
    explicit BlobShadow(float radius = 0.45f, float darkness = 0.5f);
};

/// A thin unlit line. Give it an entity of its own.
class LineRenderer final : public MeshRenderer
{
public:
    explicit LineRenderer(Color color = {}, float width = 0.02f);

    /// The points are in the world. From then on the line moves with its entity.
    void SetPoints(std::vector<Vec3> points);

private:
    std::shared_ptr<const Material> _material;
    float _width;
    std::vector<Vec3> _points;
};

} // namespace Engine
