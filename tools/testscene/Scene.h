#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "engine/ui/Widgets.h"

namespace TestScene
{

/// What a test watches in the loaded room.
struct Scene
{
    Engine::Handle<Engine::Entity> walker; ///< Carries the camera. W walks; the captured mouse turns; Escape frees it.
    Engine::Handle<Engine::NavAgent> agent;
    Engine::Handle<Engine::InputField> name; ///< "NamePlate/name".
    int arrivals = 0;                        ///< Of the agent, in the trigger at the till.
    int calls = 0;                           ///< Clicks on "WallPanel/call", each of which sends the agent to the till.
};

/// Loads the room from the bundles that `BakeRoom` put below `folder`, in place of the present scene.
/// It steps the world meanwhile, and throws when the load fails.
Scene& LoadRoom(Engine::World& world, const std::string& folder);
/// Leaves an empty scene, and no bundle loaded.
void UnloadRoom(Engine::World& world);

} // namespace TestScene
