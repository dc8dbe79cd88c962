#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "view/Window.h"

namespace Gallery
{

/// A world with a camera and a window, whose pictures go into one folder. It prints what the world logs.
class Studio
{
public:
    explicit Studio(std::string folder, const View::WindowSettings& settings = {.takesInput = false});

    [[nodiscard]] Engine::World& GetWorld() { return _world; }
    [[nodiscard]] View::Window& GetWindow() { return _window; }
    [[nodiscard]] Engine::Camera& GetCamera() { return *_camera; }

    /// Loads one of this checkout's baked bundles, for `Bundles::Get`. Throws when it cannot.
    void Load(const std::string& bundle);
    void Aim(Engine::Vec3 from, Engine::Vec3 at, float fieldOfView = 60);

    /// Writes what the window shows as NAME.png.
    void Shoot(const std::string& name);
    /// Writes pictures of one size, such as those of `Window::Grab`, side by side as NAME.png.
    void SaveSheet(const std::string& name, const std::vector<Engine::Pixels>& pictures, int columns);
    void SaveText(const std::string& file, const std::string& text);

    [[nodiscard]] bool HasLoggedErrors() const { return _failed; }

private:
    std::string _folder;
    bool _failed = false;
    Engine::World _world;
    Base::Subscription _onLog;
    Engine::Handle<Engine::Camera> _camera;
    View::Window _window;
};

} // namespace Gallery
