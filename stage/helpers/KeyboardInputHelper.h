#pragma once

#include <functional>

namespace Engine
{
class World;
}

namespace StageFramework
{

/// Tab, Shift+Tab and Enter for a form.
class KeyboardInputHelper
{
public:
    KeyboardInputHelper(std::function<void()> enterAction, Engine::World& world)
        : _enterAction(std::move(enterAction)), _world(world)
    {
    }

    /// For the form to call once a frame. The action runs when the main Return key comes up.
    void Update() const;

    bool BlockInput = false;

private:
    std::function<void()> _enterAction;
    Engine::World& _world;
};

} // namespace StageFramework
