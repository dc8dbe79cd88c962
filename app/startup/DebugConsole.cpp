/*
 * Collects log lines in a short queue and shows them in a window on demand. Lines arrive from the
 * component's own log and through `Add`, whether the window is open or not, and `OnUpdate` passes
 * them on at most once a frame.
 */
#include "app/startup/DebugConsole.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace App
{

constexpr std::size_t kLinesKept = 24;

void DebugConsole::OnCreate()
{
    Listen(GetLog().Written, [this](const Engine::LogEntry& entry) { Add(entry); });
}

void DebugConsole::Add(const Engine::LogEntry& entry)
{
    const char* level = entry.IsFailure() ? "error" : entry.level == Engine::LogLevel::Warning ? "warning" : "info";
    // Only the first line of an entry is kept. Without a line break `find` gives `npos`, and the
    // whole text stays.
    _lines.push_back({level, entry.text.substr(0, entry.text.find('\n'))});
    if (_lines.size() > kLinesKept)
        _lines.pop_front();
    _hasNewLines = true;
}

void DebugConsole::AllowOpening(bool isAllowed)
{
    _isOpeningAllowed = isAllowed;
    if (!isAllowed && _holder)
        _holder->Destroy();
}

void DebugConsole::OnUpdate()
{
    if (_isOpeningAllowed && GetWorld().Get<Engine::Input>().WentDown(Engine::Key::BackQuote))
    {
        if (_holder)
            return _holder->Destroy();
        _holder = GetEntity().AddChild("Console");
        _window = Engine::DeveloperWindow::Open(*_holder, "Console");
        _window->SetLayout(1000, 18, 0.93f);
        _window->SetOffset({12, 12});
        // Makes the new window show the lines that were collected before it opened.
        _hasNewLines = true;
    }
    // The flag is cleared only when there is a window to fill.
    if (_window && std::exchange(_hasNewLines, false))
        _window->SetLines({_lines.begin(), _lines.end()});
}

} // namespace App
