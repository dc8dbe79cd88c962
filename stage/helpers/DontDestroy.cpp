/*
 * Keeps an entity alive between scenes and, if asked, destroys it when its first scene loads
 * again.
 */
#include "stage/helpers/DontDestroy.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace StageFramework
{

void DontDestroy::OnCreate()
{
    GetEntity().KeepAcrossScenes();
    if (!_checkInitialScene)
        return;
    auto& scenes = GetWorld().Get<Engine::Scenes>();
    _initialSceneName = scenes.ActiveName();
    Listen(scenes.Loaded, [this](const std::string& name, Engine::LoadMode) { OnSceneLoaded(name); });
}

void DontDestroy::OnSceneLoaded(const std::string& name)
{
    // Another scene must have loaded first; otherwise the `Loaded` event of the entity's own first
    // scene could destroy it at once.
    if (name != _initialSceneName)
        _compareInitialScene = true;
    else if (_compareInitialScene)
    {
        GetLog().Info("Scene is the same as the start-scene, Destroy this Object. @" + GetEntity().Name());
        GetEntity().Destroy();
    }
}

} // namespace StageFramework
