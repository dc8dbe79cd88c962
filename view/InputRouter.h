#pragma once

#include "engine/input/Input.h"
#include "view/screens/ScreensView.h"

#include <QEvent>

#include <deque>

namespace View
{

/// Hands the window's input to the world, and to the items of the canvases. For a canvas in the world, the pointer is
/// moved to where that canvas's items lie, outside the window.
class InputRouter
{
public:
    /// `deliver` gives an event to Qt Quick.
    InputRouter(Engine::World& world, QQuickWindow& window, ScreensView& screens, std::function<void(QEvent&)> deliver);
    ~InputRouter();

    /// Keeps an event for `Flush`, and answers whether it was input.
    bool Take(QEvent& event);
    /// Passes on all input since the last frame.
    void Flush();

private:
    /// A press that the canvases have taken, and that stays theirs until it is let go.
    struct Press
    {
        CanvasHit hit;
        QPointF start;
        std::optional<int> finger;
    };

    /// Answers false when later input must wait until the world has dealt with this.
    bool Route(QEvent& event);
    bool RouteKey(QKeyEvent& event);
    void RouteMouse(const QMouseEvent& event);
    void RouteWheel(const QWheelEvent& event);
    void RouteFinger(const QEventPoint& finger);
    void LetGoOfAll();
    void FollowCapture();

    bool BeginPress(QPointF point, std::optional<int> finger);
    void ContinuePress(QPointF point, QEvent::Type type);
    void CancelPress();
    void Hover();
    void SendMouse(QEvent::Type type, QPointF position);
    [[nodiscard]] QPointF MousePoint() const;

    Engine::World& _world;
    Engine::Input& _input;
    QQuickWindow& _window;
    ScreensView& _screens;
    std::function<void(QEvent&)> _deliver;

    std::deque<std::unique_ptr<QEvent>> _waiting;
    std::map<quint32, Engine::Key> _heldKeys; ///< By scan code: Shift may change what a key is called while it is down.
    std::optional<QPointF> _freeMouse;
    std::optional<Press> _press;
    QPointF _sentPosition;
    bool _captured = false;
    QPoint _middle;
    bool _awaitsTab = false;
};

} // namespace View
