/*
 * Keeps the title, rows and layout of a developer window itself and copies them all to the widget
 * after a change, so they can be set before the widget exists.
 */
#include "app/developer/GUILogWindow.h"

namespace GUILogger
{

void GUILogWindow::SetWindowSizes(GUILogWindowSize windowSize)
{
    _windowSize = windowSize;
    Refresh();
}

void GUILogWindow::CreateWindow(std::string title, LogValues logValues, int id, Engine::Vec2 startPosition,
                                bool isDraggable)
{
    _title = std::move(title);
    _windowId = id;
    _startPosition = startPosition;
    _isDraggable = isDraggable;
    UpdateWindowValues(std::move(logValues));
}

void GUILogWindow::UpdateWindowValues(LogValues logValues)
{
    _logValues = std::move(logValues);
    Refresh();
}

void GUILogWindow::Toggle(bool isActive)
{
    _isActive = isActive;
    // The widget is opened at the first showing and then kept. Hiding it only changes its shown
    // state.
    if (isActive && !_window)
    {
        _window = Engine::DeveloperWindow::Open(GetEntity(), _title);
        _window->SetState("log");
    }
    Refresh();
}

void GUILogWindow::Refresh()
{
    // Nothing is lost here, as Toggle refreshes right after opening the widget.
    if (!_window)
        return;
    _window->SetShown(_isActive);
    _window->SetText(_title);
    _window->SetOffset(_startPosition);
    _window->SetDraggable(_isDraggable);
    _window->SetLayout(_windowSize.WindowWidth, _windowSize.LineHeight, _windowSize.ValueRelativeWidth);
    _window->SetLines(_logValues);
}

} // namespace GUILogger
