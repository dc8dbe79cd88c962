/*
 * Turns touches into the tilt of a stick and into the rotation of a target. A touch that begins
 * near the stick is claimed and its finger remembered; later updates look that finger up, work out
 * the tilt from its offset, and let go once the touch is gone or no longer claimed. Drags go
 * straight to the pad's turn.
 */
#include "engine/input/TouchControls.h"

#include "engine/scene/World.h"

namespace Engine
{
namespace
{

// As shares of the screen's height.
constexpr float kStickRadius = 0.12f;
constexpr float kStickInset = 0.2f;

// In radii of the stick.
constexpr float kStickGrabRange = 1.5f;
constexpr float kStickDeadZone = 0.1f;
/// A thumb reaches full tilt well before the rim, also on a diagonal.
constexpr float kStickFullTilt = 0.7f;

float Gain(const TouchPad::Axis& axis)
{
    if (!axis.isEnabled)
        return 0;
    return axis.isInverted ? -axis.speed : axis.speed;
}

} // namespace

Vec2 TouchStick::Centre() const
{
    const Vec2 screen = GetWorld().Get<Input>().ScreenSize();
    const float inset = kStickInset * screen.y;
    return {anchor == Anchor::BottomLeft ? inset : screen.x - inset, screen.y - inset};
}

float TouchStick::Radius() const
{
    return kStickRadius * GetWorld().Get<Input>().ScreenSize().y;
}

void TouchStick::OnCreate()
{
    Listen(GetWorld().Get<Input>().TouchBegan, [this](Touch& touch) { Claim(touch); });
}

void TouchStick::Claim(Touch& touch)
{
    if (!IsLive() || IsHeld() || glm::distance(touch.position, Centre()) > kStickGrabRange * Radius())
        return;
    touch.isClaimed = true;
    _finger = touch.finger;
}

void TouchStick::OnUpdate()
{
    const Touch* touch = _finger ? GetWorld().Get<Input>().FindTouch(*_finger) : nullptr;
    if (!touch || !touch->isClaimed)
    {
        LetGo();
        return;
    }
    const Vec2 offset = (touch->position - Centre()) / Radius();
    const auto tilt = [](float value) {
        // Past the dead zone the tilt starts at 0.1 / 0.7, about 0.14; an offset of 0.35 radii
        // gives 0.5.
        return std::abs(value) < kStickDeadZone ? 0 : glm::clamp(value / kStickFullTilt, -1.0f, 1.0f);
    };
    SetTilt({tilt(offset.x), tilt(-offset.y)});
    Moved.Raise(_tilt);
}

void TouchStick::SetTilt(Vec2 tilt)
{
    _tilt = tilt;
    GetWorld().Get<Input>().SetVirtualAxis("Horizontal", tilt.x);
    GetWorld().Get<Input>().SetVirtualAxis("Vertical", tilt.y);
}

void TouchStick::LetGo()
{
    // Runs in each update without a finger, so the exchange makes sure that the axes are zeroed
    // and the event raised once per hold.
    if (!std::exchange(_finger, std::nullopt))
        return;
    SetTilt(Vec2(0));
    MoveEnded.Raise();
}

void TouchPad::OnCreate()
{
    Listen(GetWorld().Get<Input>().Dragged, [this](const Drag& drag) { Turn(drag.delta); });
}

void TouchPad::Turn(Vec2 pixels) const
{
    if (!IsLive() || !target)
        return;
    // Height scales both directions, so at speed 1 a drag of half the screen's height turns 45
    // degrees either way.
    const Vec2 degrees = pixels * kDegreesPerScreen / GetWorld().Get<Input>().ScreenSize().y;
    const Vec3 euler = ToEuler(target->Local().rotation);
    const float pitch = AngleBetween(0.0f, euler.x) - degrees.y * Gain(vertical);
    const float yaw = euler.y + degrees.x * Gain(horizontal);
    target->SetLocalRotation(FromEuler({glm::clamp(pitch, -maxUpDegrees, maxDownDegrees), yaw, 0}));
}

} // namespace Engine
