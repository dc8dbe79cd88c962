#pragma once

#include "engine/ui/Canvas.h"

namespace Engine
{

/// The service that takes a person's doings to the widgets, and knows which of them has the keyboard.
/// While one has it, Tab and Shift+Tab move on, Enter presses or submits, and the arrow keys nudge.
class Ui
{
public:
    explicit Ui(World& world);

    /// Takes effect in the next frame, before the updates, and only if the widget is usable then.
    void Send(WidgetEvent event) { _pending.push_back(std::move(event)); }
    void Click(std::string path) { Send({std::move(path)}); }
    void Type(std::string path, std::string text) { Send({std::move(path), WidgetAction::Type, std::move(text)}); }

    /// A path is a shown canvas's screen, then names as `Widget::Find` takes them: "Login/password", "Options/list/2".
    [[nodiscard]] Widget* Find(std::string_view path) const;
    /// All that a person could work now.
    [[nodiscard]] std::vector<Widget*> UsableWidgets() const;
    /// Those that are shown.
    [[nodiscard]] const std::vector<Canvas*>& Canvases() const { return _canvases; }

    [[nodiscard]] Widget* Selected() const { return _selected; }
    void Select(Widget* widget);
    /// Moves to the next usable widget of the same canvas. It moves once in a frame, however often it is asked.
    void SelectNext(bool backwards = false);

    /// Mirrors the layout of every screen. Text finds its own direction.
    bool rightToLeft = false;
    /// Kept by the view: the mouse, or the crosshair while the mouse is captured, is on a part of a canvas that
    /// takes clicks.
    bool pointerOnCanvas = false;

private:
    friend class Canvas;

    void Dispatch();
    void ReadKeys();
    void Deliver(Widget* widget, const WidgetEvent& event);

    World& _world;
    std::vector<Canvas*> _canvases;
    std::vector<WidgetEvent> _pending;
    Handle<Widget> _selected;
    std::int64_t _lastMoveFrame = -1;
    Base::Subscription _onInterface;
};

} // namespace Engine
