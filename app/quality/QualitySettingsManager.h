#pragma once

#include "engine/ui/Widgets.h"

namespace Quality
{

/// A panel with the device's scores and a slider over the quality levels. It applies no level itself.
class QualitySettingsManager final : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Handle<Engine::Slider> LevelSlider;
        Engine::Handle<Engine::Button> ConfirmButton;
        Engine::Handle<Engine::Button> CancelButton;
        Engine::Handle<Engine::Text> TotalScoreText;
        Engine::Handle<Engine::Text> AverageScoreText;
        Engine::Handle<Engine::Text> SelectedLevel; ///< The level's name.
        Engine::Handle<Engine::Text> LevelText;     ///< Its number.
    };

    explicit QualitySettingsManager(Parts parts) : _parts(std::move(parts)) {}

    /// Shows the level that is in use.
    void InitSlider();
    /// Shows the level that is nearest to the slider.
    void OnSliderDown();

    void OnCreate() override;
    void OnEnable() override;

private:
    void SetLevelValue(int qualityLevel) const;

    Parts _parts;
};

} // namespace Quality
