/*
 * Turns queued reports into the input state of one frame. BeginFrame clears what lasted a single
 * frame, then applies reports in order until one answers false; that one and all behind it wait
 * for the next frame. Drags and the tap are raised last, when the state is complete.
 */
#include "engine/input/Input.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr double kLongestTapSeconds = 0.5;
/// As a share of the screen's height.
constexpr float kTapSlack = 0.02f;

} // namespace

Input::Input(World& world) : _world(world), _onFrame(world.At(Phase::Input).Subscribe([this] { BeginFrame(); })) {}

void Input::PressAndRelease(Key key)
{
    Press(key);
    Release(key);
}

float Input::Axis(std::string_view name) const
{
    if (name == "Mouse X")
        return _mouseMovement.x * kMouseAxisPerPixel;
    if (name == "Mouse Y")
        return -_mouseMovement.y * kMouseAxisPerPixel;
    const auto found = _virtualAxes.find(name);
    return found == _virtualAxes.end() ? 0 : found->second;
}

const Touch* Input::FindTouch(int finger) const
{
    const auto found = std::ranges::find(_touches, finger, &Touch::finger);
    return found == _touches.end() ? nullptr : &*found;
}

void Input::BeginFrame()
{
    _wentDown.reset();
    _wentUp.reset();
    _mouseMovement = Vec2(0);
    _tap.reset();
    for (Touch& touch : _touches)
    {
        touch.delta = Vec2(0);
        touch.isNew = false;
    }

    auto next = _reports.begin();
    while (next != _reports.end() && std::visit([this](const auto& report) { return Apply(report); }, *next))
        ++next;
    _reports.erase(_reports.begin(), next);

    // Raised in every frame from the moment the finger counts as a drag, even when it rests and
    // delta is 0.
    for (const Touch& touch : _touches)
        if (touch.isDrag && !touch.isClaimed)
            _world.GetLog().Guard([&] { Dragged.Raise({touch.position, touch.delta}); });
    if (_tap)
        _world.GetLog().Guard([this] { Tapped.Raise(*_tap); });
}

bool Input::Apply(const KeyReport& report)
{
    const std::size_t key = Index(report.key);
    if (_held[key] == report.isDown)
        return true;
    // A second change of one key in a frame would hide the first. After PressAndRelease the press
    // applies now, and the release waits until BeginFrame has cleared these flags.
    if (_wentDown[key] || _wentUp[key])
        return false;
    _held[key] = report.isDown;
    (report.isDown ? _wentDown : _wentUp).set(key);
    return true;
}

bool Input::Apply(const MouseReport& report)
{
    _mouseMovement += report.movement;
    _mousePosition = report.position.value_or(_mousePosition);
    return true;
}

bool Input::Apply(const TouchReport& report)
{
    const double now = _world.GetTime().RealSeconds();
    const auto touch = std::ranges::find(_touches, report.finger, &Touch::finger);
    if (touch == _touches.end())
    {
        if (report.position)
        {
            _touches.push_back({report.finger, *report.position, *report.position, Vec2(0), now});
            // Raised before any drag or tap of this finger, so a handler can still claim it.
            TouchBegan.Raise(_touches.back());
        }
    }
    else if (report.position)
    {
        touch->delta += *report.position - touch->position;
        touch->position = *report.position;
        // Once set it stays, even if the finger returns. On a screen 720 pixels high the slack is
        // 14.4 pixels.
        touch->isDrag |= glm::distance(touch->position, touch->start) > kTapSlack * _screenSize.y;
    }
    else
    {
        // A finger that came down or moved in this frame stays for the rest of it, so that its
        // touch is seen before it goes.
        if (touch->isNew || touch->delta != Vec2(0))
            return false;
        if (!touch->isDrag && !touch->isClaimed && now - touch->startSeconds <= kLongestTapSeconds)
            _tap = Tap{touch->position};
        _touches.erase(touch);
    }
    return true;
}

bool Input::Apply(const ReleaseAllReport& /*report*/)
{
    // Keys held until now count as having gone up. Touches vanish without passing the tap test.
    _wentUp |= _held;
    _held.reset();
    _touches.clear();
    return true;
}

} // namespace Engine
