#pragma once

#include "base/Event.h"
#include "engine/scene/Math.h"

#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine
{

class World;

/// Keys and mouse buttons. The letters, the digits and the function keys each follow one another.
// clang-format off
enum class Key
{
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, Home, End, PageUp, PageDown,
    Space, Return, KeypadEnter, Escape, Tab, Backspace, Delete, Shift, Control, Alt,
    LeftBracket, RightBracket, BackQuote,
    MouseLeft, MouseRight, MouseMiddle,
    Count
};
// clang-format on

/// A short touch that did not move.
struct Tap
{
    Vec2 position{0};
};

/// One frame's movement of a finger that is down.
struct Drag
{
    Vec2 position{0};
    Vec2 delta{0};
};

struct Touch
{
    int finger = 0;
    Vec2 start{0};
    Vec2 position{0};
    /// Since the previous frame.
    Vec2 delta{0};
    double startSeconds = 0;
    /// Has been too far from its start to end as a tap.
    bool isDrag = false;
    /// Belongs to an on-screen control, and makes no taps or drags.
    bool isClaimed = false;
    bool isNew = true;
};

/// Keyboard, mouse and touch as they stand in this frame. A world service.
///
/// The window and the tests report through the same calls. A report takes effect when the next frame begins.
/// Positions are in pixels from the top left corner.
class Input
{
public:
    explicit Input(World& world);

    // Reports

    void Press(Key key) { _reports.emplace_back(KeyReport{key, true}); }
    void Release(Key key) { _reports.emplace_back(KeyReport{key, false}); }
    /// Down in the next frame and up in the one after.
    void PressAndRelease(Key key);
    /// Relative movement, which is reported whether the cursor is captured or free.
    void MoveMouse(Vec2 pixels) { _reports.emplace_back(MouseReport{pixels, std::nullopt}); }
    /// Where the free cursor is. It does not count as movement.
    void PlaceMouse(Vec2 position) { _reports.emplace_back(MouseReport{Vec2(0), position}); }
    /// Puts a finger down, or moves one that is down.
    void TouchAt(int finger, Vec2 position) { _reports.emplace_back(TouchReport{finger, position}); }
    void Lift(int finger) { _reports.emplace_back(TouchReport{finger, std::nullopt}); }
    /// Lets go of all keys and fingers without a tap, as when the window loses focus.
    void ReleaseAll() { _reports.emplace_back(ReleaseAllReport{}); }
    void SetScreenSize(Vec2 pixels) { _screenSize = glm::max(pixels, Vec2(1)); }

    // Keys and buttons

    [[nodiscard]] bool IsHeld(Key key) const { return _held[Index(key)]; }
    [[nodiscard]] bool WentDown(Key key) const { return _wentDown[Index(key)]; }
    [[nodiscard]] bool WentUp(Key key) const { return _wentUp[Index(key)]; }

    // Mouse and screen

    static constexpr float kMouseAxisPerPixel = 0.1f;

    /// The middle of the screen while the cursor is captured.
    [[nodiscard]] Vec2 MousePosition() const { return _isCursorCaptured ? _screenSize / 2.0f : _mousePosition; }
    [[nodiscard]] Vec2 ScreenSize() const { return _screenSize; }
    /// A captured cursor is hidden and held in the window. The window follows this wish.
    [[nodiscard]] bool IsCursorCaptured() const { return _isCursorCaptured; }
    void SetCursorCaptured(bool isCaptured) { _isCursorCaptured = isCaptured; }

    /// "Mouse X" and "Mouse Y" are this frame's movement, right and up. Other names are virtual axes, 0 until set.
    [[nodiscard]] float Axis(std::string_view name) const;
    void SetVirtualAxis(const std::string& name, float value) { _virtualAxes[name] = value; }

    // Touch

    /// The fingers that are down, oldest first.
    [[nodiscard]] const std::vector<Touch>& Touches() const { return _touches; }
    [[nodiscard]] const Touch* FindTouch(int finger) const;
    /// The tap that ended in this frame.
    [[nodiscard]] const std::optional<Tap>& CurrentTap() const { return _tap; }

    /// Lets an on-screen control claim a finger as it comes down.
    Base::Event<Touch&> TouchBegan;
    Base::Event<const Tap&> Tapped;
    Base::Event<const Drag&> Dragged;

private:
    struct KeyReport
    {
        Key key;
        bool isDown;
    };
    struct MouseReport
    {
        Vec2 movement;
        std::optional<Vec2> position;
    };
    struct TouchReport
    {
        int finger;
        std::optional<Vec2> position;
    };
    struct ReleaseAllReport
    {
    };
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void BeginFrame();
    /// Each answers false for a report that must wait a frame, so that the one before it is seen.
    bool Apply(const KeyReport& report);
    bool Apply(const MouseReport& report);
    bool Apply(const TouchReport& report);
    bool Apply(const ReleaseAllReport& report);

    World& _world;
    std::vector<std::variant<KeyReport, MouseReport, TouchReport, ReleaseAllReport>> _reports;
    Keys _held;
    Keys _wentDown;
    Keys _wentUp;
    Vec2 _screenSize{1280, 720};
    Vec2 _mousePosition{0};
    Vec2 _mouseMovement{0};
    bool _isCursorCaptured = false;
    std::map<std::string, float, std::less<>> _virtualAxes;
    std::vector<Touch> _touches;
    std::optional<Tap> _tap;
    Base::Subscription _onFrame;
};

} // namespace Engine
