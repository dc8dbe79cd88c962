#pragma once

#include "engine/input/Input.h"
#include "engine/render/Drawable.h"

namespace Engine
{

/// The on-screen joystick. It is shown, and takes the finger that lands on it, while it is live.
/// Its tilt is also published as the virtual axes "Horizontal" and "Vertical".
class TouchStick final : public Drawable
{
public:
    enum class Anchor
    {
        BottomLeft,
        BottomRight
    };

    Anchor anchor = Anchor::BottomLeft;

    /// In pixels.
    [[nodiscard]] Vec2 Centre() const;
    [[nodiscard]] float Radius() const;
    /// Right and up, each from -1 to 1.
    [[nodiscard]] Vec2 Tilt() const { return _tilt; }
    [[nodiscard]] bool IsHeld() const { return _finger.has_value(); }

    /// Every frame in which it is held.
    Base::Event<Vec2> Moved;
    Base::Event<> MoveEnded;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { LetGo(); }

private:
    void Claim(Touch& touch);
    void SetTilt(Vec2 tilt);
    void LetGo();

    std::optional<int> _finger;
    Vec2 _tilt{0};
};

/// The look pad: while it is live, a drag anywhere that no other control has claimed turns `target`.
class TouchPad final : public Component
{
public:
    struct Axis
    {
        bool isEnabled = true;
        bool isInverted = false;
        float speed = 1;
    };

    /// How far a drag as long as the screen is high turns at speed 1.
    static constexpr float kDegreesPerScreen = 90;

    Handle<Entity> target;
    /// Dragging right turns right.
    Axis horizontal;
    /// Dragging up adds pitch, which looks down, unless inverted.
    Axis vertical;
    /// The limits of the pitch, both as positive degrees.
    float maxUpDegrees = 90;
    float maxDownDegrees = 90;

    void OnCreate() override;

private:
    void Turn(Vec2 pixels) const;
};

} // namespace Engine
