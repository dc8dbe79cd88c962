/*
 * Turns mouse or touch input into the head's rotation and tells observers when the head moves or
 * stops. Each update follows the pause, reads the cursor keys and then, unless the head is locked,
 * looks around as `_lookMode` says; none of this happens until the crosshair has been found. Mode
 * changes go through `ChangeControllerState`, which also sets the cursor, the touch controls and
 * the look angles. While the menu is open, `_modeAfterMenu` holds the mode to return to.
 */
#include "game/player/rig/FPSLookController.h"

#include "engine/scene/World.h"
#include "game/player/events/ObserverHandler.h"
#include "game/player/events/PauseManager.h"
#include "game/player/hud/PlayerUIManager.h"
#include "stage/TrainingGlobals.h"
#include "stage/account/AccountDtosFrontend.h"

#include <cmath>

using namespace Engine;

namespace Player
{
namespace
{

// The middle of `SensitivityCurve`: 3 to the power of 0 is 1, so the sensitivity factors apply
// unchanged.
constexpr float kDefaultLookSpeed = 0.5f;
constexpr float kCursorRegionDegrees = 3;
constexpr float kCursorRegionSpeed = 0.05f;
constexpr float kCursorRegionLerpSpeed = 2.5f;
constexpr float kResumeDelaySeconds = 0.2f;

bool ShowsMouse(FPSLookController::LookMode mode)
{
    return mode == FPSLookController::LookMode::Disabled || mode == FPSLookController::LookMode::Cursor;
}

Quat RotationOf(Vec2 look)
{
    // A look holds yaw in x and pitch in y, while the Euler angles want pitch first.
    return FromEuler({look.y, look.x, 0});
}

} // namespace

float FPSLookController::SensitivityCurve(float lookSpeed)
{
    // From a third to three times, in steps that feel even.
    return std::pow(3.0f, 2 * Clamp01(lookSpeed) - 1);
}

void FPSLookController::OnCreate()
{
    if (GetWorld().Single<FPSLookController>() != this)
    {
        GetLog().Warning("FPSController is alreay alive and assigned to, removing this object!");
        SetEnabled(false);
        return Destroy();
    }
    ApplySpeed(kDefaultLookSpeed);
    if (IsTouchControlled())
    {
        lookController->maxUpDegrees = std::abs(yAxisRange.x);
        lookController->maxDownDegrees = std::abs(yAxisRange.y);
    }
}

Base::Routine FPSLookController::WaitForCrosshair()
{
    const UI::PlayerUIManager* hud = nullptr;
    while (!(hud = GetWorld().Single<UI::PlayerUIManager>()) || !hud->Crosshair)
        co_await Base::NextFrame();
    pointer.crosshair = hud->Crosshair;
    pointer.isTouchControlled = IsTouchControlled();

    if (IsTouchControlled())
    {
        Listen(GetWorld().Get<Input>().Tapped, [this](const Tap& tap) {
            // A tap on a menu or a panel is not meant for what stands behind it.
            if (!ShowsMouse(_lookMode))
                pointer.OnSimpleTap(tap.position);
        });
        Listen(GetWorld().Get<Input>().Dragged, [this](const Drag&) { OnDrag(); });
    }
    ApplyCursor(false);
    ResetSettings();
    _isInitialized = true;
}

void FPSLookController::OnUpdate()
{
    if (!_isInitialized)
        return;
    // This and the keys come before the lock check, so that a pause or a mode change is noticed
    // while the head is locked.
    TrackPause();
    ReadCursorKeys();
    if (_playerLockHead.CurrentValue)
        return;

    switch (_lookMode)
    {
    case LookMode::Disabled:
    case LookMode::None: return;
    case LookMode::Cursor: return CursorLook();
    case LookMode::OnlyX: return LookAround({xSensitivityFactor.Value() * (_invertLook ? -1.0f : 1.0f), 0});
    case LookMode::OnlyY: return LookAround({0, ySensitivityFactor.Value() * (_invertLook ? 1.0f : -1.0f)});
    default: return LookAround(_currentMouseLookSpeed);
    }
}

void FPSLookController::ChangeControllerState(LookMode lookMode, bool doForce)
{
    // While the menu is open a change is only remembered: entering from `Free` and then asking for
    // `OnlyX` keeps the cursor until `LeaveMenu` applies `OnlyX`.
    if (_modeAfterMenu)
    {
        _modeAfterMenu = lookMode;
        return;
    }
    // After a quick click on "close", the button is still down in the frame in which the crosshair comes back.
    if (_lookMode == LookMode::Cursor)
        pointer.SpendCurrentPress();
    _lookMode = lookMode;
    pointer.ReleaseObjects();
    if (IsTouchControlled())
    {
        moveController->SetEnabled(!ShowsMouse(lookMode));
        // In `None` the move stick stays on and only the look pad is off.
        lookController->SetEnabled(!ShowsMouse(lookMode) && lookMode != LookMode::None);
        lookController->horizontal.isEnabled = lookMode != LookMode::OnlyY;
        lookController->vertical.isEnabled = lookMode != LookMode::OnlyX;
    }
    ApplyCursor(doForce);
    ResetSettings();
}

void FPSLookController::EnterMenu()
{
    // If the menu is already open, this keeps the mode from before the first call.
    const LookMode before = _modeAfterMenu.value_or(_lookMode);
    ChangeControllerState(LookMode::Cursor, true);
    // Set after the change, which would otherwise be put off instead of applied.
    _modeAfterMenu = before;
}

void FPSLookController::LeaveMenu()
{
    // Emptied before the call, or the change would just be stored again.
    if (const auto mode = std::exchange(_modeAfterMenu, std::nullopt))
        ChangeControllerState(*mode, false);
}

void FPSLookController::ResetSettings()
{
    // Starts from the rotation that the entity really has, so the view does not jump if something
    // else has turned it.
    _look = {.current = ReadPivot(), .focusCenter = ReadPivot()};
    OnUpdateSettings();
}

void FPSLookController::OnUpdateSettings()
{
    using StageFramework::StaticDtos;
    auto* preferences = StageFramework::AccountDtosFrontend::Instance(GetWorld());
    if (!preferences)
        return;

    _invertLook = preferences->GetBool(StaticDtos::InvertMouseLook, false);
    const float lookSpeed = preferences->GetFloat(StaticDtos::LookSpeed, 0);
    // 0 is what a missing preference yields, so it selects the default speed.
    ApplySpeed(lookSpeed == 0 ? kDefaultLookSpeed : lookSpeed);
    if (IsTouchControlled())
    {
        const bool onRight = preferences->GetBool(StaticDtos::MoveControllerPositionRight, false);
        moveController->anchor = onRight ? TouchStick::Anchor::BottomRight : TouchStick::Anchor::BottomLeft;
    }
}

void FPSLookController::ApplySpeed(float lookSpeed)
{
    const Vec2 speed = Vec2(xSensitivityFactor.Value(), ySensitivityFactor.Value()) * SensitivityCurve(lookSpeed);
    if (!IsTouchControlled())
    {
        // Negative pitch looks up, so moving the mouse up has to subtract unless the look is
        // inverted.
        _currentMouseLookSpeed = {speed.x, _invertLook ? speed.y : -speed.y};
        return;
    }
    lookController->horizontal.speed = speed.x;
    lookController->vertical.speed = speed.y;
    lookController->vertical.isInverted = !_invertLook;
}

void FPSLookController::TrackPause()
{
    const bool isPaused = GetWorld().Get<Pause::PauseManager>().IsPaused();
    if (isPaused == _isPaused)
        return;
    if (isPaused)
    {
        StoreLast();
        _isPaused = true;
    }
    else if (!std::exchange(_isDelaying, true))
    {
        RestoreLast();
        // `_isPaused` stays set for 0.2 s after the resume. Meanwhile `_isDelaying` keeps later
        // frames from restoring again and starting more timers.
        CallAfter(kResumeDelaySeconds, [this] { _isPaused = _isDelaying = false; });
    }
}

void FPSLookController::ReadCursorKeys()
{
    const Input& input = GetWorld().Get<Input>();
    if (input.WentDown(Key::MouseLeft))
        return ApplyCursor(false);
    // A bracket typed into a text must not switch the mode.
    if (GetWorld().Get<StageFramework::TrainingGlobals>().IsUserTyping)
        return;
    if (input.WentDown(Key::LeftBracket))
        ChangeControllerState(LookMode::Cursor, false);
    else if (input.WentDown(Key::RightBracket))
        ChangeControllerState(LookMode::Free, false);
}

void FPSLookController::ApplyCursor(bool doForce)
{
    if (pointer.crosshair)
        pointer.crosshair->MouseMode(ShowsMouse(_lookMode), doForce);
}

void FPSLookController::LookAround(Vec2 mouseSpeed)
{
    if (IsTouchControlled())
    {
        _look.current = ReadPivot(); // The pad has turned the head itself.
    }
    else
    {
        const Vec2 look = _look.current + MouseAxes() * mouseSpeed;
        _look.current = {WrapDegrees(look.x), glm::clamp(look.y, yAxisRange.x, yAxisRange.y)};
        GetEntity().SetRotation(RotationOf(_look.current));
    }

    // A stop is reported once, in the first still frame after a movement.
    if (ReportIfMoved())
        _stoppedLooking = false;
    else if (!std::exchange(_stoppedLooking, true))
        GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::PlayerHeadStopped);
    pointer.TrackCrossHair();
}

void FPSLookController::CursorLook()
{
    if (IsTouchControlled())
        return;
    const Vec2 lean = _look.focusDelta + MouseAxes() * Vec2(kCursorRegionSpeed, -kCursorRegionSpeed);
    _look.focusDelta = glm::clamp(lean, -kCursorRegionDegrees, kCursorRegionDegrees);

    const Quat target = RotationOf(_look.focusCenter + _look.focusDelta);
    // A frame of 0.02 s covers 5 percent of the remaining way, so the view trails the mouse. The
    // target lies at most 3 degrees from the centre on each axis.
    GetEntity().SetRotation(Slerp(GetEntity().Rotation(), target, GetTime().Delta() * kCursorRegionLerpSpeed));
    const Vec3 angles = ToEuler(GetEntity().Rotation());
    _look.current = {angles.y, angles.x};
}

void FPSLookController::OnDrag()
{
    _look.current = ReadPivot();
    if (!ReportIfMoved())
        GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::PlayerHeadStopped);
}

bool FPSLookController::ReportIfMoved()
{
    const Vec2 change = _look.current - _previousLook;
    // The squared length is compared, so the threshold is 0.00001 degrees. `_previousLook` moves
    // only with a report, so a slow drift adds up until it counts.
    if (glm::dot(change, change) < 1e-10f)
        return false;
    _previousLook = _look.current;
    GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::PlayerHeadMoved);
    return true;
}

Vec2 FPSLookController::ReadPivot() const
{
    const Vec3 angles = ToEuler(GetEntity().Rotation());
    // Pitch is taken as its difference from 0, the form in which `LookAround` clamps it to
    // `yAxisRange`.
    return {angles.y, AngleBetween(0.0f, angles.x)};
}

Vec2 FPSLookController::MouseAxes() const
{
    const Input& input = GetWorld().Get<Input>();
    return {input.Axis("Mouse X"), input.Axis("Mouse Y")};
}

} // namespace Player
