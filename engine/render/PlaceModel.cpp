/*
 * Turns a model's node list into entities in one pass, which works because parents precede their
 * children. Poses are added to the root first, so that skinned renderers can refer to them.
 */
#include "engine/render/PlaceModel.h"

#include "base/Errors.h"
#include "engine/render/Skinning.h"

#include <charconv>

namespace Engine
{
namespace
{

void ReadMetres(const ModelNode& node, const char* property, float& metres)
{
    // A missing property leaves `metres` as it was, so the defaults of `DetailRange` stand.
    const auto found = node.properties.find(property);
    if (found == node.properties.end())
        return;
    const std::string& text = found->second;
    if (std::from_chars(text.data(), text.data() + text.size(), metres).ec != std::errc())
        throw Base::NumberFormatError("The " + found->first + " of \"" + node.name + "\" is no number.");
}

DetailRange RangeOf(const ModelNode& node)
{
    DetailRange range;
    ReadMetres(node, kDetailFromProperty, range.fromMetres);
    ReadMetres(node, kDetailToProperty, range.toMetres);
    return range;
}

} // namespace

std::vector<Entity*> PlaceModel(const Model& model, Entity& root)
{
    std::vector<SkinPose*> poses;
    std::vector<bool> isJoint(model.nodes.size());
    for (const Skin& skin : model.skins)
    {
        // One pose for each skin, in the same order, so that `node.skin` can index them.
        poses.push_back(&root.Add<SkinPose>(skin.bindPoses));
        for (const int joint : skin.jointNodes)
            isJoint.at(joint) = true;
    }

    std::vector<Entity*> entities;
    for (const ModelNode& node : model.nodes)
    {
        // The parent may be null, for a joint or something below one; the node then gets null as
        // well, and so the whole branch is left out.
        Entity* const parent = node.parent < 0 ? &root : entities.at(node.parent);
        const bool skinned = node.mesh && node.skin >= 0;
        Entity* entity = nullptr;
        // This comes before the joint test, so a skinned mesh below a joint still gets an entity.
        // `node.local` is left out here.
        if (skinned)
            entity = &root.AddChild(node.name);
        else if (parent && !isJoint[entities.size()])
            entity = &parent->AddChild(node.name, node.local);
        // Nulls are stored too: the list's length serves as the current node's index above, and
        // parents are looked up by index.
        entities.push_back(entity);
        if (!entity)
            continue;

        // Added before the check for unseen meshes, so those nodes still carry their properties.
        if (!node.properties.empty())
            entity->Add<NodeProperties>(node.properties);
        if (!node.mesh || node.properties.contains(kUnseenProperty))
            continue;
        MeshRenderer& renderer = skinned ? entity->Add<SkinnedRenderer>(node.mesh, *poses.at(node.skin))
                                         : entity->Add<MeshRenderer>(node.mesh);
        renderer.SetInstances(node.instances);
        renderer.SetRange(RangeOf(node));
    }
    return entities;
}

} // namespace Engine
