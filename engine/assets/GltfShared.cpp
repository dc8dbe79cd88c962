/*
 * Proves that a model is consistent before other code indexes into it, and converts whole lists
 * between engine space and file space. Validate checks the skins first, then walks the nodes in
 * order, and the first broken rule ends it with an AssetError. The helpers each test one condition
 * through Require, so a fault always carries a name and a short reason.
 */
#include "engine/assets/GltfShared.h"

#include "engine/assets/AssetError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine::Gltf
{
namespace
{

void Require(bool holds, const std::string& name, const char* fault)
{
    if (!holds)
        throw AssetError(fmt::format("\"{}\" {}.", name, fault));
}

template <typename Vector>
bool IsFinite(const Vector& vector)
{
    for (int i = 0; i < Vector::length(); ++i)
        if (!std::isfinite(vector[i]))
            return false;
    return true;
}

bool IsFinite(const Transform& place)
{
    return IsFinite(place.position) && IsFinite(place.rotation) && IsFinite(place.scale);
}

// An empty list means that the surface lacks this attribute. With 4 positions, 0 or 4 finite
// normals pass, and 3 fail.
template <typename Vector>
bool FitsVertices(const std::vector<Vector>& values, const Surface& surface)
{
    return (values.empty() || values.size() == surface.positions.size()) &&
           std::ranges::all_of(values, [](const Vector& value) { return IsFinite(value); });
}

void ValidateSurface(const Surface& s, const std::string& name)
{
    // The positions are compared with themselves, so only the test for finite numbers can fail
    // here.
    Require(FitsVertices(s.positions, s), name, "has a position that is not a number");
    Require(FitsVertices(s.normals, s), name, "has bad normals");
    Require(FitsVertices(s.uvs, s) && FitsVertices(s.lightUvs, s), name, "has bad texture coordinates");
    Require(FitsVertices(s.colors, s), name, "has bad vertex colours");
    // The joints must match the weights even when there are none, so neither list can come without
    // the other.
    Require(FitsVertices(s.weights, s) && s.joints.size() == s.weights.size(), name, "has bad joints or weights");
    Require(s.indices.size() % 3 == 0, name, "has an unfinished triangle");
    Require(std::ranges::all_of(s.indices, [&](std::uint32_t index) { return index < s.positions.size(); }), name,
            "has a triangle with a corner that does not exist");
    // Position offsets must cover each vertex, while normal offsets may be left out.
    for (const Morph& morph : s.morphs)
        Require(morph.positionOffsets.size() == s.positions.size() && FitsVertices(morph.positionOffsets, s) &&
                    FitsVertices(morph.normalOffsets, s),
                name, "has a bad morph");
}

// The caller must have made sure that the node has a mesh. The largest joint of each vertex is
// enough to test, whatever its weight.
void ValidateSkinning(const ModelNode& node, const Skin& skin)
{
    for (const Surface& surface : node.mesh->surfaces)
        for (const auto& joints : surface.joints)
            Require(std::ranges::max(joints) < skin.jointNodes.size(), node.name, "is bound to a joint its skin lacks");
}

} // namespace

std::vector<Vec3> Mirrored(std::vector<Vec3> vectors)
{
    for (Vec3& vector : vectors)
        vector = Mirrored(vector);
    return vectors;
}

std::vector<std::uint32_t> Rewound(std::vector<std::uint32_t> indices)
{
    // Adding to i, not subtracting from the size, keeps an empty list from wrapping round. The
    // corners 0, 1, 2 become 0, 2, 1.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

void Validate(const Model& model)
{
    const auto nodeCount = std::ssize(model.nodes);
    for (const Skin& skin : model.skins)
    {
        Require(skin.bindPoses.size() == skin.jointNodes.size(), "skin", "lacks a bind pose for a joint");
        for (std::size_t i = 0; i < skin.jointNodes.size(); ++i)
            Require(skin.jointNodes[i] >= 0 && skin.jointNodes[i] < nodeCount && IsFinite(skin.bindPoses[i]), "skin",
                    "has a bad joint");
    }

    std::set<const Mesh*> checked;
    for (int i = 0; i < nodeCount; ++i)
    {
        const ModelNode& node = model.nodes[i];
        // A parent must come earlier, which also rules out cycles and lets the writer attach a
        // node as soon as it is stored. -1 stands for no parent.
        Require(node.parent >= -1 && node.parent < i, node.name, "comes before its parent");
        Require(IsFinite(node.local), node.name, "has a transform that is not a number");
        Require(node.skin >= -1 && node.skin < std::ssize(model.skins), node.name, "has a skin that does not exist");
        for (const Instance& instance : node.instances)
            Require(IsFinite(instance.place) && IsFinite(instance.tint), node.name, "has a bad instance");
        if (node.mesh && checked.insert(node.mesh.get()).second)
            for (const Surface& surface : node.mesh->surfaces)
                ValidateSurface(surface, node.name);
        // This runs for each node, even if its mesh was checked before, because another node may
        // bind the same mesh to a skin with fewer joints.
        if (node.mesh && node.skin >= 0)
            ValidateSkinning(node, model.skins[node.skin]);
    }
}

} // namespace Engine::Gltf
