/*
 * Loads the account's preferences into the controls and writes them back on ok. The fields hold
 * the values last read or saved and the controls hold what the user is changing, so reverting
 * copies fields to controls and saving copies controls to fields. OnEnable can run before the
 * account is there and then works from the fields alone. Start waits for the services, sets
 * captions and handlers, and reverts once more to pick up the stored values.
 */
#include "app/menu/MenuSettings.h"

#include "app/quality/QualitySetter.h"
#include "engine/render/Display.h"
#include "game/player/hud/PlayerUIManager.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/navigation/Navigator.h"

#include <cmath>

using namespace StageFramework;
using Kiv::Framework::FwLabel;

namespace UI::Menu
{

constexpr double kServicesPollSeconds = 0.5;
/// A stored 0 means that nothing was chosen, so the slider stops short of it.
constexpr float kSlowestLookSpeed = 0.001f;
constexpr float kDefaultLookSpeed = 0.5f;

void MenuSettings::OnEnable()
{
    RevertSettings();
    if (!IsTouchControlled(GetWorld()))
        _parts.graphicsSettingsSlider->Select();
}

Base::Routine MenuSettings::Start()
{
    // Ok and cancel get their handlers after this wait, so ok cannot save before the account and
    // the backend exist.
    while (!AccountDtosFrontend::Instance(GetWorld()) || !GetWorld().Get<TrainingGlobals>().Backend)
        co_await Base::Seconds(kServicesPollSeconds);

    SetCaptions();
    Listen(_parts.cancelButton->Clicked, [this] { RevertSettings(); });
    Listen(_parts.okButton->Clicked, [this] { SaveSettingsAndReturn(); });
    for (const auto& setting : _parts.touchOnlySettings)
        setting->SetShown(IsTouchControlled(GetWorld()));
    RevertSettings();
}

void MenuSettings::SetCaptions()
{
    const std::pair<Engine::Widget*, FwLabel> captions[] = {
        {_parts.header, FwLabel::AppName},
        {_parts.graphicsLabel, FwLabel::GraphicsSettingsLabel},
        {_parts.graphicsPerformanceLabel, FwLabel::GraphicsPerformanceLabel},
        {_parts.graphicsQualityLabel, FwLabel::GraphicsQualityLabel},
        {_parts.lookSpeedLabel, FwLabel::LookSpeedLabel},
        {_parts.lookSpeedSlowLabel, FwLabel::LookSpeedSlowLabel},
        {_parts.lookSpeedFastLabel, FwLabel::LookSpeedFastLabel},
        {_parts.ToggleLook, FwLabel::InvertLookLabel},
        {_parts.moveControllerPosition, FwLabel::MoveControllerRightLabel},
        {_parts.showTipsHints, FwLabel::ToggleTipsHints},
        {_parts.okButton, FwLabel::OKButton},
        {_parts.cancelButton, FwLabel::CancelButton},
        {_parts.clearCacheButton, FwLabel::ClearCacheButton}};
    for (const auto& [widget, label] : captions)
        widget->SetText(GetWorld().Get<TrainingGlobals>().Label(label));
}

void MenuSettings::RevertSettings()
{
    if (const auto* stored = AccountDtosFrontend::Instance(GetWorld()))
    {
        using enum StaticDtos;
        _qualityLevel = stored->GetInt(QualityLevel, _qualityLevel);
        _invertLook = stored->GetBool(InvertMouseLook, _invertLook);
        _teleportMode = stored->GetBool(VRTeleportMode, _teleportMode);
        _moveControllerPositionRight = stored->GetBool(MoveControllerPositionRight, _moveControllerPositionRight);
        _hideTipsHints = stored->GetBool(HideTipsAndHints, _hideTipsHints);
        _lookSpeed = stored->GetFloat(LookSpeed, _lookSpeed);
    }
    // The field starts at -1, meaning no choice yet, and the slider then shows the level that the
    // display uses now.
    if (_qualityLevel < 0)
        _qualityLevel = GetWorld().Get<Engine::Display>().Quality();
    if (_lookSpeed == 0)
        _lookSpeed = kDefaultLookSpeed;

    // The slider's value is an index into the quality levels: with four levels the range is 0 to
    // 3.
    _parts.graphicsSettingsSlider->SetRange(0, static_cast<float>(Engine::QualityLevels().size() - 1), true);
    _parts.graphicsSettingsSlider->SetValue(static_cast<float>(_qualityLevel));
    _parts.lookSpeedSettingsSlider->SetRange(kSlowestLookSpeed, 1);
    _parts.lookSpeedSettingsSlider->SetValue(_lookSpeed);
    _parts.ToggleLook->Switch(_invertLook);
    _parts.moveControllerPosition->Switch(_moveControllerPositionRight);
    // The account stores hiding while the toggle offers showing, so both directions negate: a
    // stored true turns the toggle off, and saving it off stores true.
    _parts.showTipsHints->Switch(!_hideTipsHints);
}

void MenuSettings::SaveSettingsAndReturn()
{
    _invertLook = _parts.ToggleLook->IsOn();
    _moveControllerPositionRight = _parts.moveControllerPosition->IsOn();
    _hideTipsHints = !_parts.showTipsHints->IsOn();
    // Rounds to the nearest level: a slider value of 1.9999 gives 2, where a plain cast would give
    // 1.
    _qualityLevel = static_cast<int>(std::lrint(_parts.graphicsSettingsSlider->Value()));
    _lookSpeed = _parts.lookSpeedSettingsSlider->Value();

    GetWorld().Get<Engine::Display>().SetQuality(_qualityLevel);
    // Or the next start would go back to the rated level.
    Quality::QualitySetter::WriteQuality(GetWorld(), _qualityLevel);

    if (auto* stored = AccountDtosFrontend::Instance(GetWorld()))
    {
        using enum StaticDtos;
        stored->SetBool(InvertMouseLook, _invertLook);
        stored->SetBool(VRTeleportMode, _teleportMode);
        stored->SetBool(MoveControllerPositionRight, _moveControllerPositionRight);
        stored->SetInt(QualityLevel, _qualityLevel);
        stored->SetBool(HideTipsAndHints, _hideTipsHints);
        stored->SetFloat(LookSpeed, _lookSpeed);
    }
    // Raised last, so that listeners find the display and the account already up to date.
    SettingsUpdated.Raise();
}

Base::Routine MenuSettings::ClearCache()
{
    Navigator& navigator = *GetWorld().Get<TrainingGlobals>().Navigator;
    // A scene change asked for while another runs would be dropped, so this waits first.
    co_await navigator.UntilIdle();
    // Goes straight to the HUD, past MenuManager, whose own state stays as it is.
    if (auto* hud = GetWorld().Single<PlayerUIManager>())
        hud->MenuToggle(false);
    navigator.LoadLoginLoader(true, true);
}

} // namespace UI::Menu
