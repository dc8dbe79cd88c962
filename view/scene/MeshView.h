#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Skinning.h"
#include "view/scene/Piece.h"

namespace View
{

/// What the cameras of one frame see.
struct Sight
{
    std::vector<Engine::Frustum> frustums;
    Engine::Vec3 eye{0};
    float detailReach = 1;

    [[nodiscard]] bool Sees(const Bounds& bounds) const;
    [[nodiscard]] bool IsInRange(Engine::Vec3 position, Engine::DetailRange range) const;
};

/// Draws one `MeshRenderer`, as a piece for each surface.
class MeshView
{
public:
    MeshView(Resources& resources, Engine::MeshRenderer& renderer) : _resources(resources), _renderer(renderer) {}

    void Restyle(const Engine::QualityLevel& quality);
    /// Follows the entity. It is due after `Restyle` too.
    void Move(const Engine::Lighting* lighting);
    /// Shows just the surfaces and instances that are in sight. What is new is shown once wherever it stands, so that
    /// its shaders and textures are ready before the head turns; then this answers that it must be called again.
    bool Cull(const Sight& sight);
    [[nodiscard]] bool IsSeen() const { return _seen; }

    /// The pose of a skinned mesh, or null.
    [[nodiscard]] Engine::SkinPose* Pose() const { return _pose; }
    void FollowPose();

    /// A live picture in place of the materials, from the next `Restyle` on.
    void SetFeed(QQuickItem* feed) { _feed = feed; }

private:
    struct Part
    {
        const Engine::Surface* surface = nullptr;
        std::unique_ptr<Piece> piece;
        Bounds bounds; ///< In the world.
    };
    struct PlacedInstance
    {
        Engine::Vec3 position;
        Bounds bounds;
        InstanceTable::Entry entry;
    };

    void MakeParts();
    void CullInstances(const Sight& sight);

    Resources& _resources;
    Engine::MeshRenderer& _renderer;
    Engine::Handle<Engine::SkinPose> _pose;
    std::shared_ptr<const Engine::Mesh> _mesh;
    std::vector<Part> _parts;
    Bounds _meshBounds;
    std::vector<PlacedInstance> _instances;
    QQuickItem* _feed = nullptr;
    std::uint64_t _poseRevision = 0;
    bool _instanced = false;
    bool _new = true;
    bool _seen = false;
};

} // namespace View
