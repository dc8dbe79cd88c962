#pragma once

#include "engine/ui/Widgets.h"

namespace GUILogger
{

/// Rows of a label and a value.
using LogValues = std::vector<std::array<std::string, 2>>;

/// In canvas units.
struct GUILogWindowSize
{
    float WindowWidth = 200;
    float LineHeight = 10;
    /// The share of the width that the values get.
    float ValueRelativeWidth = 0.2f;
};

/// A titled window of labelled values over the game, as high as its rows. It costs nothing until it is first shown.
class GUILogWindow final : public Engine::Component
{
public:
    void SetWindowSizes(GUILogWindowSize windowSize);
    void CreateWindow(std::string title, LogValues logValues, int id, Engine::Vec2 startPosition, bool isDraggable);
    void UpdateWindowValues(LogValues logValues);
    void Toggle(bool isActive);

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] int WindowID() const { return _windowId; }
    /// Where it stands until somebody drags it.
    [[nodiscard]] Engine::Vec2 StartPosition() const { return _startPosition; }

private:
    void Refresh();

    bool _isActive = false;
    bool _isDraggable = false;
    std::string _title;
    int _windowId = 0;
    GUILogWindowSize _windowSize;
    LogValues _logValues;
    Engine::Vec2 _startPosition{0};
    Engine::Handle<Engine::DeveloperWindow> _window;
};

} // namespace GUILogger
