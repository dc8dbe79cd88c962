#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// What a model's node tells the scene's set-up. Only entities of nodes that have properties carry one.
class NodeProperties final : public Component
{
public:
    explicit NodeProperties(std::map<std::string, std::string> properties) : values(std::move(properties)) {}

    std::map<std::string, std::string> values;
};

/// These properties give a mesh's `DetailRange`, in metres.
inline constexpr const char* kDetailFromProperty = "lodFrom";
inline constexpr const char* kDetailToProperty = "lodTo";
/// The mesh of a node with this property is not drawn: it is there for collisions or the like.
inline constexpr const char* kUnseenProperty = "unseen";

/// Makes an entity below `root` for each node of a model, with a renderer for each mesh.
/// A skin becomes a `SkinPose` on `root`, and its meshes become children of `root`. Joints, and whatever hangs from
/// them, become no entities. Returns each node's entity, or null.
std::vector<Entity*> PlaceModel(const Model& model, Entity& root);

} // namespace Engine
