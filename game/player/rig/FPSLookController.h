#pragma once

#include "engine/input/TouchControls.h"
#include "game/player/rig/Pointer.h"
#include "stage/wiring/Variables.h"

namespace Player
{

/// Turns the trainee's head, on which it sits, from the mouse or the look pad. Found by `world.Single`.
/// A look is (yaw, pitch) in degrees.
class FPSLookController final : public Engine::Component
{
public:
    enum class LookMode
    {
        Disabled, ///< The rig is turning the head.
        Free,
        Cursor, ///< The cursor is free, and the view leans after it a little.
        OnlyX,
        OnlyY,
        None
    };

    /// It does not look while `playerLockHead` is true.
    explicit FPSLookController(const StageFramework::BoolVariable& playerLockHead) : _playerLockHead(playerLockHead) {}

    /// Only the touch rig has these two.
    Engine::Handle<Engine::TouchStick> moveController;
    Engine::Handle<Engine::TouchPad> lookController;
    StageFramework::FloatReference xSensitivityFactor{1.0f};
    StageFramework::FloatReference ySensitivityFactor{1.0f};
    Engine::Vec2 yAxisRange{-30, 30};
    /// What the crosshair rests on.
    Pointer pointer{*this};

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] LookMode CurrentLookMode() const { return _lookMode; }
    [[nodiscard]] Engine::Vec2 CurrentLook() const { return _look.current; }

    /// Releases what is hovered or selected and re-centres. `doForce` frees the cursor past a locked crosshair.
    void ChangeControllerState(LookMode lookMode, bool doForce);
    /// Frees the cursor for a menu. A mode that is set meanwhile applies when the menu closes.
    void EnterMenu();
    void LeaveMenu();
    /// Re-centres the look on the head as it stands, and reads the preferences.
    void ResetSettings();
    void OnUpdateSettings();
    void StoreLast() { _lastLook = _look; }
    void RestoreLast() { _look = _lastLook; }

    /// How much a look-speed preference, from 0 to 1, multiplies the speed.
    [[nodiscard]] static float SensitivityCurve(float lookSpeed);

    void OnCreate() override;
    void OnStart() override { StartRoutine(WaitForCrosshair()); }
    void OnUpdate() override;

private:
    struct Look
    {
        Engine::Vec2 current{0};
        Engine::Vec2 focusCenter{0};
        Engine::Vec2 focusDelta{0};
    };

    Base::Routine WaitForCrosshair();
    void TrackPause();
    void ReadCursorKeys();
    void ApplyCursor(bool doForce);
    void ApplySpeed(float lookSpeed);
    void LookAround(Engine::Vec2 mouseSpeed);
    void CursorLook();
    void OnDrag();
    bool ReportIfMoved();
    [[nodiscard]] Engine::Vec2 ReadPivot() const;
    [[nodiscard]] Engine::Vec2 MouseAxes() const;
    [[nodiscard]] bool IsTouchControlled() const { return moveController; }

    const StageFramework::BoolVariable& _playerLockHead;
    LookMode _lookMode = LookMode::Free;
    std::optional<LookMode> _modeAfterMenu; ///< Present while a menu is open.
    Look _look;
    Look _lastLook; ///< As it was when the pause began.
    Engine::Vec2 _previousLook{0};
    Engine::Vec2 _currentMouseLookSpeed{0};
    bool _invertLook = false;
    bool _stoppedLooking = false;
    bool _isInitialized = false;
    bool _isPaused = false;
    bool _isDelaying = false;
};

} // namespace Player
