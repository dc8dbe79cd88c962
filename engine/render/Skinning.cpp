/*
 * Poses skinned meshes on the processor. A pose holds joints and morph weights and raises a
 * revision number when they may have changed. Its joints, paired with the bind poses, become
 * matrices, which shape a surface together with the morph weights: morphs move the vertices while
 * they are still in the bind pose, then the matrices bend the result.
 */
#include "engine/render/Skinning.h"

namespace Engine
{
namespace
{

constexpr float kFaintestMorph = 0.004f;

void AddOffsets(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float weight)
{
    for (std::size_t i = 0, count = std::min(values.size(), offsets.size()); i < count; ++i)
        values[i] += offsets[i] * weight;
}

} // namespace

std::span<Transform> SkinPose::EditJoints()
{
    // Counted when the span is handed out, so writes through one kept from earlier go unnoticed.
    ++_revision;
    return _joints;
}

void SkinPose::SetMorph(std::string_view name, float weight)
{
    auto known = _morphs.find(name);
    if (known == _morphs.end())
        known = _morphs.emplace(name, 0.0f).first;
    // A new name starts at 0, so setting an absent morph to 0 leaves the revision alone.
    if (std::exchange(known->second, weight) != weight)
        ++_revision;
}

std::vector<JointMatrix> JointMatrices(std::span<const Transform> bindPoses, std::span<const Transform> joints)
{
    std::vector<JointMatrix> matrices(std::min(bindPoses.size(), joints.size()));
    for (std::size_t i = 0; i < matrices.size(); ++i)
    {
        const auto posed = [&](Vec3 point) { return Vec4(joints[i].Apply(bindPoses[i].Undo(point)), 0); };
        // Subtracting the moved origin leaves pure directions. A joint bound at height 1 and posed
        // at 3, unturned and unscaled, gives the origin (0, 2, 0) and leaves the axes as they
        // were.
        const Vec4 origin = posed(Vec3(0));
        matrices[i] = {posed(kRight) - origin, posed(kUp) - origin, posed(kForward) - origin, origin};
    }
    return matrices;
}

void Deform(const Surface& surface, std::span<const JointMatrix> joints, const MorphWeights& morphs,
            std::vector<Vec3>& positions, std::vector<Vec3>& normals)
{
    positions = surface.positions;
    normals = surface.normals;
    normals.resize(positions.size(), kUp);
    for (const Morph& morph : surface.morphs)
    {
        const auto weight = morphs.find(morph.name);
        if (weight == morphs.end() || std::abs(weight->second) < kFaintestMorph)
            continue;
        AddOffsets(positions, morph.positionOffsets, weight->second);
        AddOffsets(normals, morph.normalOffsets, weight->second);
    }

    // Vertices without joint data keep their morphed place.
    const std::size_t bound = std::min({positions.size(), surface.joints.size(), surface.weights.size()});
    for (std::size_t i = 0; i < bound; ++i)
    {
        Vec4 x(0), y(0), z(0), origin(0);
        for (int influence = 0; influence < 4; ++influence)
        {
            // Weights are used as given and must add up to 1: with unmoved joints, a total of 0.5
            // would halve the position.
            const float weight = surface.weights[i][influence];
            const std::size_t joint = surface.joints[i][influence];
            if (weight == 0 || joint >= joints.size())
                continue;
            x += joints[joint][0] * weight;
            y += joints[joint][1] * weight;
            z += joints[joint][2] * weight;
            origin += joints[joint][3] * weight;
        }
        positions[i] = x * positions[i].x + y * positions[i].y + z * positions[i].z + origin;
        // Directions take no origin, or moving a joint would tilt them.
        normals[i] = x * normals[i].x + y * normals[i].y + z * normals[i].z;
    }
}

} // namespace Engine
