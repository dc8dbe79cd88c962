/*
 * Turns walking, looking and pressing into keys and mouse moves, or into the touches of three
 * separate fingers when the world is under touch control. The keys, the stick finger and the look
 * finger stay down between calls, and the members remember them so that the next call can carry
 * on. Some touch gestures take several calls, so callers repeat Move and Turn for as long as they
 * want the motion.
 */
#include "tools/playtest/Controls.h"

#include "engine/input/TouchControls.h"
#include "engine/ui/Ui.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;

namespace Playtest
{
namespace
{

enum Finger
{
    kStickFinger,
    kLookFinger,
    kTapFinger
};

constexpr float kKeyThreshold = 0.38f; // The sine of 22.5 degrees: keys give eight directions.
constexpr float kStartDragPixels = 24;

} // namespace

bool Controls::IsTouch() const
{
    return StageFramework::IsTouchControlled(_world);
}

void Controls::Move(Vec2 direction)
{
    if (!IsTouch())
    {
        // The direction (0.71, 0.71) holds W and D, while (0.3, 0.95) holds W alone.
        SetKey(Key::W, direction.y > kKeyThreshold);
        SetKey(Key::S, direction.y < -kKeyThreshold);
        SetKey(Key::D, direction.x > kKeyThreshold);
        SetKey(Key::A, direction.x < -kKeyThreshold);
        return;
    }

    const TouchStick* stick = _world.Single<TouchStick>();
    const bool wantsStick = stick && stick->IsLive() && direction != Vec2(0);
    // Also lifts when the stick has lost the finger by itself. Such a call does no more than that,
    // and the next one touches the stick afresh.
    if (_isOnStick && (!wantsStick || !stick->IsHeld()))
    {
        _input.Lift(kStickFinger);
        _isOnStick = false;
    }
    else if (wantsStick)
    {
        // The first touch lands on the centre, and only later calls tilt. Screen y runs downwards,
        // so forward is turned round: (0, 1) on a radius of 100 ends 100 above the centre.
        const Vec2 tilt = std::exchange(_isOnStick, true) ? Vec2(direction.x, -direction.y) : Vec2(0);
        _input.TouchAt(kStickFinger, stick->Centre() + stick->Radius() * tilt);
    }
}

void Controls::Turn(Vec2 degrees)
{
    if (!IsTouch())
        return _input.MoveMouse(degrees / Input::kMouseAxisPerPixel);

    const Vec2 middle = _input.ScreenSize() / 2.0f;
    const Touch* touch = _input.FindTouch(kLookFinger);
    const Vec2 swipe = degrees * (_input.ScreenSize().y / TouchPad::kDegreesPerScreen);
    // The first call sets the finger down in the middle, and the next ones push it 24 pixels
    // sideways until the touch counts as a drag. After that it swipes by the angle asked for. If
    // the swipe would end half a screen height or more from the middle, 360 on a screen 720 high,
    // the finger is lifted and the next call starts over.
    if (!_lookFinger)
        _lookFinger = middle;
    else if (touch && !touch->isDrag)
        *_lookFinger += Vec2(std::copysign(kStartDragPixels, swipe.x), 0);
    else if (glm::distance(*_lookFinger + swipe, middle) < middle.y)
        *_lookFinger += swipe;
    else
        return LiftLookFinger();
    _input.TouchAt(kLookFinger, *_lookFinger);
}

void Controls::Interact()
{
    if (!IsTouch())
        return _input.PressAndRelease(Key::MouseLeft);
    // A finger of its own, so walking and looking go on during the tap.
    _input.TouchAt(kTapFinger, _input.ScreenSize() / 2.0f);
    _input.Lift(kTapFinger);
}

void Controls::Hold(bool isDown)
{
    if (!IsTouch())
        SetKey(Key::E, isDown);
    else if (isDown)
        Interact();
}

void Controls::ToggleMenu()
{
    if (!IsTouch())
        return _input.PressAndRelease(Key::Escape);
    // The open menu covers its button. Only one of these can be worked at a time, and the settings take two goes.
    Ui& ui = _world.Get<Ui>();
    for (const char* path : {"MenuButton/menu", "Menu/resume", "Menu/cancel"})
        if (const Widget* button = ui.Find(path); button && button->IsUsable())
            return ui.Click(path);
}

void Controls::LetGo()
{
    _input.ReleaseAll();
    // Has to go together with the release, or SetKey would take a key for held and not press it
    // again.
    _keysDown.clear();
    _lookFinger.reset();
    _isOnStick = false;
}

void Controls::SetKey(Key key, bool isDown)
{
    // A key that is not in the map yet counts as up, so letting it go sends nothing.
    if (std::exchange(_keysDown[key], isDown) != isDown)
        isDown ? _input.Press(key) : _input.Release(key);
}

void Controls::LiftLookFinger()
{
    _input.Lift(kLookFinger);
    _lookFinger.reset();
}

} // namespace Playtest
