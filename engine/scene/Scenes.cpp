/*
 * Queues scene loads by name and carries them out when the world raises its scene-load phase, so a
 * set-up does not run in the middle of a frame's updates. A request shares its state with whoever
 * asked, and that state turns from pending to loaded or failed. A successful load also records the
 * roots that its set-up made, which is what a later unload destroys.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace Engine
{

Scenes::Scenes(World& world)
    : _world(world), _onSceneLoads(world.At(Phase::SceneLoads).Subscribe([this] { LoadRequested(); }))
{
}

std::shared_ptr<const SceneLoadState> Scenes::Load(std::string name, LoadMode mode)
{
    _requests.push_back({std::move(name), mode, std::make_shared<SceneLoadState>(SceneLoadState::Pending)});
    return _requests.back().state;
}

void Scenes::Unload(const std::string& name)
{
    for (Entity* root : std::exchange(_roots[name], {}))
        if (root && !root->IsKeptAcrossScenes())
            root->Destroy();
    std::erase(_loaded, name);
}

bool Scenes::IsLoaded(const std::string& name) const
{
    return std::ranges::find(_loaded, name) != _loaded.end();
}

void Scenes::LoadRequested()
{
    // Taking the queue first leaves a load requested by a set-up or a `Loaded` listener for the
    // next frame.
    for (const Request& request : std::exchange(_requests, {}))
    {
        const bool loaded = LoadNow(request.name, request.mode);
        *request.state = loaded ? SceneLoadState::Loaded : SceneLoadState::Failed;
        if (loaded)
            _world.GetLog().Guard([&] { Loaded.Raise(request.name, request.mode); });
    }
}

bool Scenes::LoadNow(const std::string& name, LoadMode mode)
{
    const auto setUp = _setUps.find(name);
    if (setUp == _setUps.end())
    {
        _world.GetLog().Error("There is no scene named \"" + name + "\".");
        return false;
    }
    if (mode == LoadMode::Replace)
    {
        _world.ClearScene();
        _loaded.clear();
    }

    _loaded.push_back(name);
    const auto earlierRoots = std::ssize(_world.Roots());
    if (_world.GetLog().Guard([&] { _world.Assemble([&] { setUp->second(_world); }); }))
    {
        const std::vector<Entity*> roots = _world.Roots();
        // New roots stand last: with three earlier and five now, the last two belong to this
        // scene.
        _roots[name].assign(roots.begin() + std::min(earlierRoots, std::ssize(roots)), roots.end());
        return true;
    }
    _loaded.pop_back();
    return false;
}

} // namespace Engine
