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
    /// Whether a skinned mesh has yet to take its pose's latest change. If so, it takes it in three steps:
    /// `StartBending`, then `Bend` for each part, and `ShowBent`.
    [[nodiscard]] bool LagsBehindPose() const;
    /// Returns how many parts there are to bend.
    std::size_t StartBending();
    /// Works out the shape of one part. It changes nothing else, so parts may be bent side by side on several threads.
    void Bend(std::size_t part);
    void ShowBent();

    /// A live picture in place of the materials, from the next `Restyle` on.
    void SetFeed(QQuickItem* feed) { _feed = feed; }

private:
    struct Part
    {
        const Engine::Surface* surface = nullptr;
        std::unique_ptr<Piece> piece;
        Bounds bounds;                                ///< In the world.
        std::vector<Engine::Vec3> positions, normals; ///< Kept from one pose to the next, so as not to allocate.
        QByteArray bent;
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
    std::vector<Engine::JointMatrix> _joints;
    Bounds _meshBounds;
    std::vector<PlacedInstance> _instances;
    QQuickItem* _feed = nullptr;
    std::uint64_t _poseRevision = 0;
    bool _instanced = false;
    bool _new = true;
    bool _seen = false;
};

} // namespace View
