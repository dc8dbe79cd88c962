#pragma once

#include "engine/ui/Widgets.h"

#include <deque>

namespace App
{

/// The latest lines of both logs, in a window that the key ` opens and closes.
class DebugConsole final : public Engine::Component
{
public:
    void Add(const Engine::LogEntry& entry);
    /// The key does nothing until this allows it.
    void AllowOpening(bool isAllowed);

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::deque<std::array<std::string, 2>> _lines;
    bool _hasNewLines = false;
    bool _isOpeningAllowed = false;
    Engine::Handle<Engine::DeveloperWindow> _window;
    Engine::Handle<Engine::Entity> _holder;
};

} // namespace App
