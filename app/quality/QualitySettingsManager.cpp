/*
 * Fills the quality panel each time it is enabled: button labels, the level in use and the
 * device's two scores. Each change of level goes through SetLevelValue, which keeps slider, name
 * and number in step.
 */
#include "app/quality/QualitySettingsManager.h"

#include "app/quality/DeviceRating.h"
#include "stage/TrainingGlobals.h"

#include <fmt/format.h>

#include <cmath>

namespace Quality
{

void QualitySettingsManager::OnCreate()
{
    // Levels count from 0, so seven of them would give a range of 0 to 6.
    _parts.LevelSlider->SetRange(0, static_cast<float>(Engine::QualityLevels().size() - 1), true);
}

void QualitySettingsManager::OnEnable()
{
    const auto& globals = GetWorld().Get<StageFramework::TrainingGlobals>();
    if (!globals.Navigator)
        return;
    _parts.ConfirmButton->SetText(globals.Label(Kiv::Framework::FwLabel::OKButton));
    _parts.CancelButton->SetText(globals.Label(Kiv::Framework::FwLabel::CloseButton));
    InitSlider();

    const auto& rating = GetWorld().Get<DeviceRating>();
    _parts.TotalScoreText->SetText(fmt::format("Total score: {:.3g}", rating.TotalScore()));
    _parts.AverageScoreText->SetText(fmt::format("Average score: {:.3g}", rating.AverageScore()));
}

void QualitySettingsManager::InitSlider()
{
    SetLevelValue(GetWorld().Get<Engine::Display>().Quality());
}

void QualitySettingsManager::OnSliderDown()
{
    // Rounds to the nearest level and moves the slider onto it: 2.6 becomes 3.
    SetLevelValue(static_cast<int>(std::lrint(_parts.LevelSlider->Value())));
}

void QualitySettingsManager::SetLevelValue(int qualityLevel) const
{
    _parts.LevelSlider->SetValue(static_cast<float>(qualityLevel));
    // The level is used as an index without a check, so callers must pass one that exists.
    _parts.SelectedLevel->SetText(Engine::QualityLevels()[qualityLevel].name);
    _parts.LevelText->SetText(std::to_string(qualityLevel));
}

} // namespace Quality
