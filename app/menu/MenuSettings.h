#pragma once

#include "game/player/hud/Widgets.h"

namespace UI::Menu
{

/// The option menu's settings panel. It shows the account's preferences each time it appears, and changes nothing
/// until they are saved.
class MenuSettings final : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Handle<Engine::Slider> graphicsSettingsSlider;
        Engine::Handle<Engine::Slider> lookSpeedSettingsSlider;
        Engine::Handle<SimpleToggleUI> ToggleLook;
        Engine::Handle<SimpleToggleUI> moveControllerPosition;
        Engine::Handle<SimpleToggleUI> showTipsHints;
        Engine::Handle<Engine::Button> okButton;
        Engine::Handle<Engine::Button> cancelButton;
        Engine::Handle<Engine::Button> clearCacheButton;
        Engine::Handle<Engine::Text> header;
        Engine::Handle<Engine::Text> graphicsLabel;
        Engine::Handle<Engine::Text> graphicsPerformanceLabel;
        Engine::Handle<Engine::Text> graphicsQualityLabel;
        Engine::Handle<Engine::Text> lookSpeedLabel;
        Engine::Handle<Engine::Text> lookSpeedSlowLabel;
        Engine::Handle<Engine::Text> lookSpeedFastLabel;
        std::vector<Engine::Handle<Engine::Widget>> touchOnlySettings;
    };

    explicit MenuSettings(Parts parts) : _parts(std::move(parts)) {}

    void RevertSettings();
    void SaveSettingsAndReturn();
    /// Deletes the downloaded bundles and goes to the login scene, which fetches them anew.
    void OnClearCacheClicked() { StartRoutine(ClearCache()); }

    /// Raised after saving.
    Base::Event<> SettingsUpdated;

    void OnEnable() override;
    void OnStart() override { StartRoutine(Start()); }

private:
    Base::Routine Start();
    Base::Routine ClearCache();
    void SetCaptions();

    Parts _parts;
    int _qualityLevel = -1;
    bool _invertLook = false;
    bool _teleportMode = false; ///< It has no control, and is written back as it was read.
    bool _moveControllerPositionRight = false;
    bool _hideTipsHints = false;
    float _lookSpeed = 0;
};

} // namespace UI::Menu
