/*
 * Drives a window with real input and reads colours back from its pictures. Mouse and key commands
 * run xdotool in a shell, touches go through Qt's test functions, and both run a few frames before
 * they return. `_fingers` holds the fingers that are down, because a touch event has to list them
 * all. Failures in the world's log fail the running test until `ExpectErrors` is called, and from
 * then on gather in `_errors`.
 */
#include "view/testing/Desk.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest/qtesttouch.h>
#include <gtest/gtest.h>

namespace View
{

Desk::Desk(Engine::World& world, Window& window) : _window(window)
{
    _onLog = world.GetLog().Written.Subscribe([this](const Engine::LogEntry& entry) {
        if (entry.IsFailure() && _errors)
            _errors->push_back(entry.text);
        else if (entry.IsFailure())
            ADD_FAILURE() << entry.text;
    });
}

void Desk::Do(const std::string& command)
{
    if (std::system(("xdotool " + command).c_str()) != 0)
        throw Base::Error("xdotool failed: " + command);
    // Twice: the server has then sent all that xdotool caused, and Qt's reader thread has queued it.
    QGuiApplication::sync();
    QGuiApplication::sync();
    RunFrames(4);
}

void Desk::MoveTo(Engine::Vec2 pixel)
{
    Do("mousemove " + std::to_string(std::lround(pixel.x)) + " " + std::to_string(std::lround(pixel.y)));
}

void Desk::Click(const std::string& path, Engine::Vec2 spot)
{
    MoveTo(Locate(path, spot));
    Do("click --delay 0 1");
}

void Desk::Touch(int finger, Engine::Vec2 pixel)
{
    // `second` is true just for a finger that was not yet down, so touching again with the same
    // finger moves it.
    SendFingers(finger, false, _fingers.insert_or_assign(finger, pixel).second);
}

void Desk::Lift(int finger)
{
    // Comes before the erase, since the release is sent at the finger's stored position.
    SendFingers(finger, true, false);
    _fingers.erase(finger);
}

void Desk::Tap(const std::string& path)
{
    constexpr int kTappingFinger = 9;
    Touch(kTappingFinger, Locate(path));
    Lift(kTappingFinger);
}

Engine::Vec2 Desk::Locate(const std::string& path, Engine::Vec2 spot)
{
    _window.Draw();
    if (const std::optional<Engine::Vec2> pixel = _window.Locate(path, spot))
        return *pixel;
    throw Base::MissingItemError("The widget " + path + " is not shown.");
}

void Desk::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        _window.Frame();
}

bool Desk::RunUntil(const std::function<bool()>& condition, int mostFrames)
{
    // The condition is tested before a frame is run, so none runs if it already holds.
    for (int frame = 0; frame < mostFrames && !condition(); ++frame)
        _window.Frame();
    return condition();
}

const std::vector<std::string>& Desk::ExpectErrors()
{
    // A further call starts again with an empty list.
    return _errors.emplace();
}

void Desk::SendFingers(int finger, bool lifts, bool isNew)
{
    if (!_touchScreen)
        _touchScreen = QTest::createTouchDevice();
    QWindow* const window = QGuiApplication::topLevelWindows().last();
    // False turns off the automatic commit; the one below sends all the fingers as a single event.
    QTest::QTouchEventSequence fingers = QTest::touchEvent(window, _touchScreen, false);
    for (const auto& down : _fingers)
    {
        const QPoint point = window->mapFromGlobal(QPointF(down.second.x, down.second.y).toPoint());
        if (down.first == finger && isNew)
            fingers.press(finger, point);
        else if (down.first == finger && lifts)
            fingers.release(finger, point);
        else
            fingers.move(down.first, point);
    }
    fingers.commit();
    RunFrames(2);
}

unsigned ColorAt(const Engine::Pixels& picture, Engine::Vec2 pixel)
{
    // Four bytes a pixel, row after row: in a picture 320 wide, pixel (10, 2) starts at 4 * (2 *
    // 320 + 10) = 2600. Fractions of a pixel are cut off.
    const std::size_t at = 4 * (std::size_t(pixel.y) * picture.width + std::size_t(pixel.x));
    return picture.rgba.at(at) << 16 | picture.rgba.at(at + 1) << 8 | picture.rgba.at(at + 2);
}

int ColorDistance(unsigned a, unsigned b)
{
    int largest = 0;
    for (const int shift : {0, 8, 16})
        largest = std::max(largest, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    // For 0x1f80d0 and 0x2080c8 the channels differ by 1, 0 and 8, which gives 8.
    return largest;
}

int CountPixels(const Engine::Pixels& picture, unsigned color, int tolerance)
{
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            count += ColorDistance(ColorAt(picture, {x, y}), color) <= tolerance;
    return count;
}

} // namespace View
