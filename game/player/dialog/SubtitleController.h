#pragma once

#include "engine/scene/Entity.h"

namespace Dialog
{

/// Holds a subtitle for as long as it takes to read. Nothing draws it: trainees must listen to their guests.
class SubtitleController final : public Engine::Component
{
public:
    /// Where a subtitle would stand, in pixels from the top left.
    struct Band
    {
        Engine::Vec2 position{0};
        Engine::Vec2 size{0};
        int fontSize = 0;
    };

    bool dontDestroyOnLoad = true;

    /// Each message has its own timer, and the first to run out clears whichever is held.
    void OpenMessage(std::string message, std::function<void()> callbackAction);
    void OpenMessage(std::string message, float aliveTime, std::function<void()> callbackAction);
    void CloseMessage(float delay, std::function<void()> callbackAction);
    void SetupGUI();

    [[nodiscard]] const std::string& DisplayedText() const { return _displayedText; }
    [[nodiscard]] bool IsDisplaying() const { return false; }
    [[nodiscard]] const Band& Layout() const { return _band; }

    void OnEnable() override;

private:
    std::string _displayedText;
    Band _band;
};

} // namespace Dialog
