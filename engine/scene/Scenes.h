#pragma once

#include "base/Event.h"
#include "engine/scene/Handle.h"

#include <map>
#include <string>

namespace Engine
{

class Entity;
class World;

enum class LoadMode
{
    Replace, ///< First destroys everything that is not kept across scenes.
    Add
};

enum class SceneLoadState
{
    Pending,
    Loaded,
    Failed
};

/// The service that knows the game's scenes by name and loads them between frames.
class Scenes
{
public:
    /// Makes a scene's entities and wires their components. Their creation calls follow when it has returned.
    using SetUp = std::function<void(World&)>;

    explicit Scenes(World& world);

    void Define(const std::string& name, SetUp setUp) { _setUps[name] = std::move(setUp); }

    /// Loads at the end of the frame. An unknown name, or a set-up that throws, logs an error and fails.
    std::shared_ptr<const SceneLoadState> Load(std::string name, LoadMode mode = LoadMode::Replace);

    /// Destroys, at the end of the frame, the roots that a scene's set-up made.
    void Unload(const std::string& name);

    /// The scene of the last replacing load, then those that were added to it.
    [[nodiscard]] const std::vector<std::string>& LoadedNames() const { return _loaded; }
    /// The scene that was loaded last; empty before the first.
    [[nodiscard]] std::string ActiveName() const { return _loaded.empty() ? "" : _loaded.back(); }
    [[nodiscard]] bool IsLoaded(const std::string& name) const;

    /// Raised after a scene's creation calls and before its start calls.
    Base::Event<const std::string&, LoadMode> Loaded;

private:
    struct Request
    {
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoadState> state;
    };

    void LoadRequested();
    bool LoadNow(const std::string& name, LoadMode mode);

    World& _world;
    std::map<std::string, SetUp> _setUps;
    std::vector<Request> _requests;
    std::vector<std::string> _loaded;
    std::map<std::string, std::vector<Handle<Entity>>> _roots;
    Base::Subscription _onSceneLoads;
};

} // namespace Engine
