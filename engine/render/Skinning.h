#pragma once

#include "engine/render/MeshRenderer.h"

#include <span>

namespace Engine
{

using MorphWeights = std::map<std::string, float, std::less<>>;

/// How a figure stands and what its face does: written by animation, and shared by all its skinned meshes.
/// Joints are no entities, so a pose costs a headless run no more than storing it.
class SkinPose final : public Component
{
public:
    /// Starts in the bind pose.
    explicit SkinPose(std::vector<Transform> bindPoses) : _bindPoses(std::move(bindPoses)), _joints(_bindPoses) {}

    [[nodiscard]] std::span<const Transform> BindPoses() const { return _bindPoses; }
    /// In the order of the skin, and in model space: relative to this entity, not to the parent joint.
    [[nodiscard]] std::span<const Transform> Joints() const { return _joints; }
    /// Ask again for each new pose, so that the view hears of it.
    [[nodiscard]] std::span<Transform> EditJoints();

    [[nodiscard]] const MorphWeights& Morphs() const { return _morphs; }
    /// Moves every surface that has a morph of this name.
    void SetMorph(std::string_view name, float weight);

    /// Raised before a picture is drawn in which the figure is seen: the moment for posing that only shows.
    Base::Event<> AboutToBeDrawn;

    /// Differs after every change.
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }

private:
    std::vector<Transform> _bindPoses;
    std::vector<Transform> _joints;
    MorphWeights _morphs;
    std::uint64_t _revision = 1;
};

/// Draws a mesh bent by a pose. Its entity stands where the pose's does.
class SkinnedRenderer final : public MeshRenderer
{
public:
    SkinnedRenderer(std::shared_ptr<const Mesh> mesh, SkinPose& pose) : MeshRenderer(std::move(mesh)), _pose(pose) {}

    [[nodiscard]] SkinPose* GetPose() const { return _pose; }

private:
    Handle<SkinPose> _pose;
};

/// Takes a bound point to its posed place: the images of the three axes, then of the origin.
using JointMatrix = std::array<Vec4, 4>;

[[nodiscard]] std::vector<JointMatrix> JointMatrices(std::span<const Transform> bindPoses,
                                                     std::span<const Transform> joints);

/// Blends a surface's morphs and then bends it, into `positions` and `normals`. The normals are not of unit length.
void Deform(const Surface& surface, std::span<const JointMatrix> joints, const MorphWeights& morphs,
            std::vector<Vec3>& positions, std::vector<Vec3>& normals);

} // namespace Engine
