#pragma once

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace Playtest
{

/// A trainee's hands, on a mouse and keyboard or on a touch screen, whichever the game is set up for.
/// Everything goes in as input, and takes effect in the next frame.
class Controls
{
public:
    explicit Controls(Engine::World& world) : _world(world), _input(world.Get<Engine::Input>()) {}

    /// Right and forward, each from -1 to 1. It holds until it is changed.
    void Move(Engine::Vec2 direction);
    /// Right and down, in degrees at the default look speed.
    void Turn(Engine::Vec2 degrees);
    /// Clicks or taps what the crosshair is on.
    void Interact();
    /// Keeps the interaction input down, or lets it go. A finger cannot hold, so it taps.
    void Hold(bool isDown);
    /// Escape, or the buttons that open and leave the menu.
    void ToggleMenu();
    void LetGo();

    [[nodiscard]] bool IsTouch() const;

private:
    void SetKey(Engine::Key key, bool isDown);
    void LiftLookFinger();

    Engine::World& _world;
    Engine::Input& _input;
    std::map<Engine::Key, bool> _keysDown;
    std::optional<Engine::Vec2> _lookFinger;
    bool _isOnStick = false;
};

} // namespace Playtest
