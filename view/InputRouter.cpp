/*
 * Queues copies of the window's input events as they arrive and replays them once a frame, as
 * presses, moves and touches for the world and as mouse events for the items of the canvases.
 * `Take` fills the queue and `Flush` empties it, unless an event has to be dealt with by the world
 * first; the rest then waits for a later frame. A press on a canvas is held in `_press` until it
 * is released or cancelled, one at a time, from the mouse or a finger.
 */
#include "view/InputRouter.h"

#include "engine/ui/Ui.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace View
{
namespace
{

using Engine::Key;

constexpr QPointF kNowhere(-1000, -1000);
constexpr double kLookDragPixels = 30;

Engine::Vec2 ToEngine(QPointF point)
{
    return {point.x(), point.y()};
}

// Looks a key up by its meaning first, and by its place on the keyboard after that. Within a run
// both enums must count up in the same order: F5 lies 4 above `Qt::Key_F1`, which gives `Key::F1`
// + 4.
std::optional<Key> KeyOf(const QKeyEvent& event)
{
    struct Run
    {
        int first;
        Key key;
        int length = 1;
    };
    constexpr Run kRuns[] = {
        {Qt::Key_A, Key::A, 26},
        {Qt::Key_0, Key::Digit0, 10},
        {Qt::Key_F1, Key::F1, 12},
        {Qt::Key_Up, Key::Up},
        {Qt::Key_Down, Key::Down},
        {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},
        {Qt::Key_Home, Key::Home},
        {Qt::Key_End, Key::End},
        {Qt::Key_PageUp, Key::PageUp},
        {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_Space, Key::Space},
        {Qt::Key_Return, Key::Return},
        {Qt::Key_Enter, Key::KeypadEnter},
        {Qt::Key_Escape, Key::Escape},
        {Qt::Key_Tab, Key::Tab},
        {Qt::Key_Backtab, Key::Tab},
        {Qt::Key_Backspace, Key::Backspace},
        {Qt::Key_Delete, Key::Delete},
        {Qt::Key_Shift, Key::Shift},
        {Qt::Key_Control, Key::Control},
        {Qt::Key_Alt, Key::Alt},
        {Qt::Key_BracketLeft, Key::LeftBracket},
        {Qt::Key_BracketRight, Key::RightBracket},
        {Qt::Key_QuoteLeft, Key::BackQuote},
    };
    for (const Run& run : kRuns)
        if (event.key() >= run.first && event.key() < run.first + run.length)
            return Key(int(run.key) + event.key() - run.first);

    // A layout without Latin letters still walks with the keys in these places.
    constexpr Run kPlaces[] = {{25, Key::W}, {26, Key::E}, {38, Key::A}, {39, Key::S}, {40, Key::D}};
    // Reached when no run fits: on a Russian layout the key at scan code 25 gives a Cyrillic
    // letter, and becomes W. A Latin letter has been found above and keeps its meaning wherever it
    // lies.
    for (const Run& place : kPlaces)
        if (int(event.nativeScanCode()) == place.first)
            return place.key;
    return std::nullopt;
}

std::optional<Key> KeyOf(Qt::MouseButton button)
{
    switch (button)
    {
    case Qt::LeftButton: return Key::MouseLeft;
    case Qt::RightButton: return Key::MouseRight;
    case Qt::MiddleButton: return Key::MouseMiddle;
    default: return std::nullopt;
    }
}

xcb_connection_t* XConnection()
{
    const auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

/// Where the pointer is over a window, in the display's own pixels. A mouse moves the pointer by those, and at a
/// display scale above 1 Qt's positions round them away.
std::optional<QPoint> PointerOn(const QWindow& window)
{
    xcb_connection_t* const x = XConnection();
    if (!x)
        return std::nullopt;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(x, xcb_query_pointer(x, xcb_window_t(window.winId())), nullptr), &std::free);
    return reply && reply->same_screen ? std::optional(QPoint(reply->win_x, reply->win_y)) : std::nullopt;
}

void PutPointer(const QWindow& window, QPoint pixel)
{
    if (xcb_connection_t* const x = XConnection())
    {
        xcb_warp_pointer(x, XCB_NONE, xcb_window_t(window.winId()), 0, 0, 0, 0, std::int16_t(pixel.x()),
                         std::int16_t(pixel.y()));
        xcb_flush(x);
    }
}

/// A finger's state at one moment. Qt's own touch events share their points with later ones, so they cannot be kept.
struct FingerEvent final : QEvent
{
    // The type is `TouchUpdate` for a press and a lift too, as that is the one `Route` looks for;
    // the point's state tells them apart.
    explicit FingerEvent(const QEventPoint& point)
        : QEvent(TouchUpdate), finger(point.id(), point.state(), point.scenePosition(), point.globalPosition())
    {
    }

    QEventPoint finger;
};

} // namespace

InputRouter::InputRouter(Engine::World& world, QQuickWindow& window, ScreensView& screens,
                         std::function<void(QEvent&)> deliver)
    : _world(world), _input(world.Get<Engine::Input>()), _window(window), _screens(screens),
      _deliver(std::move(deliver))
{
}

InputRouter::~InputRouter()
{
    if (_captured)
        QGuiApplication::restoreOverrideCursor();
}

bool InputRouter::Take(QEvent& event)
{
    switch (event.type())
    {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        // Mouse events that were made from touches are dropped, since the fingers arrive as touch
        // events themselves and would count twice.
        if (mouse.source() == Qt::MouseEventNotSynthesized)
            _waiting.push_back(std::make_unique<QMouseEvent>(mouse.type(), mouse.position(), mouse.globalPosition(),
                                                             mouse.button(), mouse.buttons(), mouse.modifiers()));
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : static_cast<QTouchEvent&>(event).points())
            _waiting.push_back(std::make_unique<FingerEvent>(point));
        event.accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel: _waiting.emplace_back(event.clone()); return true;
    case QEvent::TouchCancel:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    // Queued by type alone, as `Route` needs nothing more of them, and answered with false so that
    // Qt handles them as well.
    case QEvent::Leave: _waiting.push_back(std::make_unique<QEvent>(event.type())); return false;
    default: return false;
    }
}

void InputRouter::Flush()
{
    // After a press of Tab the queue stands still until the input reports Tab as held.
    _awaitsTab &= !_input.IsHeld(Key::Tab);
    // The event that stops the loop is still removed, since it has been routed. With a release of
    // the mouse and a key press waiting, the release goes out now and the key in a later frame.
    for (bool goOn = !_awaitsTab; goOn && !_waiting.empty(); _waiting.pop_front())
        goOn = Route(*_waiting.front());
    FollowCapture();
    // Also without a move of the mouse: the camera may have turned a panel under it.
    if (!_press)
        Hover();
    else if (!_press->finger)
        ContinuePress(MousePoint(), QEvent::MouseMove);
}

bool InputRouter::Route(QEvent& event)
{
    switch (event.type())
    {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return RouteKey(static_cast<QKeyEvent&>(event));
    case QEvent::Wheel: RouteWheel(static_cast<QWheelEvent&>(event)); break;
    case QEvent::TouchUpdate: RouteFinger(static_cast<FingerEvent&>(event).finger); break;
    case QEvent::TouchCancel: LetGoOfAll(); break;
    case QEvent::FocusOut:
        LetGoOfAll();
        _world.SetFocus(false);
        break;
    case QEvent::FocusIn: _world.SetFocus(true); break;
    case QEvent::Leave:
        // A drag may go on outside the window and needs the last position: without it `MousePoint`
        // would answer `kNowhere`.
        if (!_press)
            _freeMouse.reset();
        break;
    default:
        RouteMouse(static_cast<QMouseEvent&>(event));
        // A click may open a form, which the keys after it are meant for.
        return event.type() != QEvent::MouseButtonRelease;
    }
    return true;
}

bool InputRouter::RouteKey(QKeyEvent& event)
{
    const bool down = event.type() == QEvent::KeyPress;
    const std::optional<Key> key = KeyOf(event);
    // The world hears of a key once, while repeats go on to the items, so that a held Backspace
    // keeps deleting.
    if (down && key && !event.isAutoRepeat())
    {
        _heldKeys[event.nativeScanCode()] = *key;
        _input.Press(*key);
    }
    else if (!down && !event.isAutoRepeat())
    {
        // Lets go of the key that was pressed, whatever the event calls it now: if [ goes down and
        // then Shift, the release may say {, which `KeyOf` does not know. A release without a
        // recorded press does not reach the world.
        if (const auto held = _heldKeys.extract(event.nativeScanCode()))
            _input.Release(held.mapped());
    }

    // The world moves the caret on Tab, and what is typed next belongs in the field that it moves to.
    if (key == Key::Tab)
        _awaitsTab = down && !event.isAutoRepeat();
    else
        _deliver(event);
    return !_awaitsTab;
}

void InputRouter::RouteMouse(const QMouseEvent& event)
{
    if (!_captured)
    {
        // The first position after a reset has nothing to be compared with, and moves nothing.
        // Later ones are scaled to the display's pixels: 10 units at a scale of 1.5 count as 15.
        if (_freeMouse)
            _input.MoveMouse(ToEngine((event.position() - *_freeMouse) * _window.devicePixelRatio()));
        _freeMouse = event.position();
        _input.PlaceMouse(ToEngine(event.position()));
    }

    const std::optional<Key> key = KeyOf(event.button());
    if (key && event.type() == QEvent::MouseButtonPress)
        _input.Press(*key);
    else if (key && event.type() == QEvent::MouseButtonRelease)
        _input.Release(*key);

    // Moves end here too, having no button: `Flush` passes on where the mouse ended up, after the
    // queue.
    if (key != Key::MouseLeft)
        return;
    if (event.type() == QEvent::MouseButtonPress)
        BeginPress(MousePoint(), std::nullopt);
    else if (_press && !_press->finger)
        ContinuePress(MousePoint(), event.type());
}

void InputRouter::RouteWheel(const QWheelEvent& event)
{
    if (const std::optional<CanvasHit> hit = _screens.HitAt(MousePoint(), _captured))
    {
        QWheelEvent moved(hit->position, _window.mapToGlobal(hit->position), event.pixelDelta(), event.angleDelta(),
                          Qt::NoButton, event.modifiers(), event.phase(), event.inverted());
        moved.setTimestamp(event.timestamp());
        _deliver(moved);
    }
}

void InputRouter::RouteFinger(const QEventPoint& finger)
{
    const QPointF point = finger.scenePosition();
    const bool lifted = finger.state() == QEventPoint::Released;
    _freeMouse.reset();
    if (finger.state() == QEventPoint::Pressed && BeginPress(point, finger.id()))
        return;

    if (_press && _press->finger == finger.id())
    {
        ContinuePress(point, lifted ? QEvent::MouseButtonRelease : QEvent::MouseMove);
        // A drag across a panel looks around, unless something on the panel slides or scrolls with it.
        const QQuickItem* holder = _window.mouseGrabberItem();
        // From (100, 100), a finger at (120, 120) has gone 28 and still presses; at (122, 122) it
        // has gone 31 and starts to look around. A canvas without a panel keeps the press at any
        // distance.
        if (lifted || !_press->hit.panel || QLineF(_press->start, point).length() < kLookDragPixels ||
            (holder && holder->keepMouseGrab()))
            return;
        // The touch begins where the press did, so that the distance already covered counts. This
        // has to come before the press, which holds that point, is cancelled.
        _input.TouchAt(finger.id(), ToEngine(_press->start));
        CancelPress();
    }
    _input.TouchAt(finger.id(), ToEngine(point));
    if (lifted)
        _input.Lift(finger.id());
}

void InputRouter::LetGoOfAll()
{
    _input.ReleaseAll();
    _heldKeys.clear();
    CancelPress();
}

void InputRouter::FollowCapture()
{
    const bool wanted = _input.IsCursorCaptured() && _window.isActive();
    const QPoint middle = _window.mapToGlobal(QPoint(_window.width() / 2, _window.height() / 2));
    const bool hasMiddleMoved = std::exchange(_middle, middle) != middle;
    // Movement is counted in the display's pixels, as the mouse makes it, so that it turns as far at any display scale.
    const QPoint pixelMiddle = (QPointF(_window.width(), _window.height()) * _window.devicePixelRatio() / 2).toPoint();
    if (wanted != _captured)
    {
        _captured = wanted;
        _freeMouse.reset();
        _window.setMouseGrabEnabled(wanted);
        if (!wanted)
            return QGuiApplication::restoreOverrideCursor();
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
        // The jump to the middle is not counted as movement; what the hand does from there is read
        // in a later frame.
        PutPointer(_window, pixelMiddle);
    }
    else if (_captured && hasMiddleMoved)
    {
        // The window was moved or resized under the cursor, which is no move of the hand.
        PutPointer(_window, pixelMiddle);
    }
    else if (_captured)
    {
        // Asking for the position, rather than adding up move events, cannot mistake our own warp for the hand's move.
        const std::optional<QPoint> pointer = PointerOn(_window);
        const QPoint movement = pointer ? *pointer - pixelMiddle : QPoint();
        if (movement.isNull())
            return;
        // Back to the middle, so that the pointer does not run into the window's edge. At (970,
        // 535), with the middle at (960, 540), the movement is (10, -5).
        PutPointer(_window, pixelMiddle);
        _input.MoveMouse(ToEngine(movement));
    }
}

bool InputRouter::BeginPress(QPointF point, std::optional<int> finger)
{
    const std::optional<CanvasHit> hit = _press ? std::nullopt : _screens.HitAt(point, _captured && !finger);
    // A stick that lies over a panel gets the finger; a canvas without a panel goes before the
    // stick.
    if (!hit || (finger && hit->panel && _screens.IsOnStick(point)))
        return false;
    // The items see the pointer arrive before the button goes down. `_press` is set between the
    // two, because `SendMouse` reads from it whether the button is held.
    SendMouse(QEvent::MouseMove, hit->position);
    _press = {*hit, point, finger};
    SendMouse(QEvent::MouseButtonPress, hit->position);
    return true;
}

void InputRouter::ContinuePress(QPointF point, QEvent::Type type)
{
    const Engine::Canvas* panel = _press->hit.panel;
    // Needs a press. Where the point misses the panel, the last position that was sent is used
    // again.
    const QPointF position = panel ? _screens.PointOnPanel(*panel, point).value_or(_sentPosition) : point;
    SendMouse(QEvent::MouseMove, position);
    // Cleared before the release is sent, so that the event reports no button as held, while the
    // move before it still does.
    if (type == QEvent::MouseButtonRelease)
        _press.reset();
    if (type != QEvent::MouseMove)
        SendMouse(type, position);
}

void InputRouter::CancelPress()
{
    if (!std::exchange(_press, std::nullopt))
        return;
    // The item that holds the mouse is made to give it up first, so that the release does not
    // count as a click.
    if (QQuickItem* holder = _window.mouseGrabberItem())
        holder->ungrabMouse();
    SendMouse(QEvent::MouseButtonRelease, kNowhere);
}

void InputRouter::Hover()
{
    const std::optional<CanvasHit> hit =
        _captured || _freeMouse ? _screens.HitAt(MousePoint(), _captured) : std::nullopt;
    _world.Get<Engine::Ui>().pointerOnCanvas = hit.has_value();
    SendMouse(QEvent::MouseMove, hit ? hit->position : kNowhere);
}

void InputRouter::SendMouse(QEvent::Type type, QPointF position)
{
    // A move to the same place is dropped, since `Flush` repeats them frame after frame; presses
    // and releases go out regardless.
    if (std::exchange(_sentPosition, position) == position && type == QEvent::MouseMove)
        return;
    QMouseEvent event(type, position, _window.mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, _press ? Qt::LeftButton : Qt::NoButton,
                      QGuiApplication::keyboardModifiers());
    // Flicking works out its speed from this.
    event.setTimestamp(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
    _deliver(event);
}

QPointF InputRouter::MousePoint() const
{
    // Captured, the mouse aims with the middle of the window. A free mouse that has not moved
    // since the last reset is nowhere.
    return _captured ? QPointF(_window.width(), _window.height()) / 2 : _freeMouse.value_or(kNowhere);
}

} // namespace View
