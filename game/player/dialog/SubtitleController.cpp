/*
 * Keeps the text of the current message and clears it after a delay, which the caller gives or the
 * length of the text decides. Both ways of opening end in `CloseMessage`, whose timer clears the
 * text and then runs the callback. The band is measured from the display size when the component
 * is enabled.
 */
#include "game/player/dialog/SubtitleController.h"

#include "base/Text.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"

#include <cmath>

namespace Dialog
{
namespace
{

constexpr float kInitSeconds = 3;
constexpr float kSecondsPerCharacter = 0.03f;
constexpr float kBandShareOfScreen = 0.1f;
constexpr float kFontShareOfBand = 0.45f;

} // namespace

void SubtitleController::OnEnable()
{
    if (GetWorld().Single<SubtitleController>() != this)
    {
        GetLog().Warning("Multiple SubtitleControllers in the scene, removing this object.");
        return Destroy();
    }
    if (dontDestroyOnLoad)
        GetEntity().KeepAcrossScenes();
    SetupGUI();
}

void SubtitleController::SetupGUI()
{
    const Engine::Vec2 screen = GetWorld().Get<Engine::Display>().size;
    const float height = screen.y * kBandShareOfScreen;
    _band = {{0, screen.y - height}, {screen.x, height}, static_cast<int>(std::lround(height * kFontShareOfBand))};
}

void SubtitleController::OpenMessage(std::string message, std::function<void()> callbackAction)
{
    // Counts UTF-16 units rather than bytes, so accented letters add no extra time: 50 plain
    // characters stay for 3 + 50 * 0.03 = 4.5 seconds.
    const float seconds = kInitSeconds + kSecondsPerCharacter * static_cast<float>(Base::ToUtf16(message).size());
    OpenMessage(std::move(message), seconds, std::move(callbackAction));
}

void SubtitleController::OpenMessage(std::string message, float aliveTime, std::function<void()> callbackAction)
{
    _displayedText = std::move(message);
    CloseMessage(aliveTime, std::move(callbackAction));
}

void SubtitleController::CloseMessage(float delay, std::function<void()> callbackAction)
{
    CallAfter(delay, [this, done = std::move(callbackAction)] {
        // Clears first, so that a callback which opens the next message doesn't have its text
        // wiped.
        _displayedText.clear();
        if (done)
            done();
    });
}

} // namespace Dialog
