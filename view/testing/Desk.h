#pragma once

#include "engine/scene/World.h"
#include "view/Window.h"

class QPointingDevice;

namespace View
{

/// A person at a real window, for tests. Keys and mouse come through the X server, from xdotool.
/// Each action runs the few frames that it takes to arrive, and every error in the world's log fails the test.
class Desk
{
public:
    Desk(Engine::World& world, Window& window);

    /// An xdotool command, such as "keydown w" or "mousemove_relative -- -40 0".
    void Do(const std::string& command);
    void MoveTo(Engine::Vec2 pixel);
    /// Widgets are named as for `Ui::Find`.
    void Click(const std::string& path, Engine::Vec2 spot = {0.5f, 0.5f});
    /// No single quotes.
    void Type(const std::string& text) { Do("type --delay 0 -- '" + text + "'"); }

    // A virtual display has no touch screen, so fingers enter where the platform's would: at Qt's window system layer.
    void Touch(int finger, Engine::Vec2 pixel);
    void Lift(int finger);
    void Tap(const std::string& path);

    /// Throws when the widget is not shown.
    [[nodiscard]] Engine::Vec2 Locate(const std::string& path, Engine::Vec2 spot = {0.5f, 0.5f});
    void RunFrames(int count);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int mostFrames = 300);
    /// For a test that expects errors: they are collected here, and no longer fail it.
    const std::vector<std::string>& ExpectErrors();

private:
    void SendFingers(int finger, bool lifts, bool isNew);

    Window& _window;
    std::map<int, Engine::Vec2> _fingers;
    QPointingDevice* _touchScreen = nullptr;
    std::optional<std::vector<std::string>> _errors;
    Base::Subscription _onLog;
};

/// The sRGB colour at a pixel, as 0xRRGGBB.
[[nodiscard]] unsigned ColorAt(const Engine::Pixels& picture, Engine::Vec2 pixel);
/// The largest difference in any channel.
[[nodiscard]] int ColorDistance(unsigned a, unsigned b);
[[nodiscard]] int CountPixels(const Engine::Pixels& picture, unsigned color, int tolerance = 6);

} // namespace View
