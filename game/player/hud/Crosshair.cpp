/*
 * Switches the crosshair between named states, shows the progress of a hold as its fill, and
 * captures or frees the mouse cursor. The changes of state go through `SetState`, where the lock
 * is checked before anything else, so even a forced change is refused while locked.
 */
#include "game/player/hud/Crosshair.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "stage/navigation/Navigator.h"

namespace UI
{

void Crosshair::SetState(CrosshairState state, bool forced, bool doLock)
{
    // Must keep the order of `CrosshairState`, whose value is the index: `Hover` is 2 and picks
    // the third name.
    constexpr std::array kNames{"Hidden", "Normal", "Hover", "HoverSelectable", "SelectableClicked"};
    if (_isLocked || (!forced && state == _currentState))
        return;
    _isLocked = doLock;
    _currentState = state;
    _mark->SetState(kNames.at(static_cast<std::size_t>(state)));
    if (state != CrosshairState::SelectableClicked)
        SetFillAmount(0, false);
}

void Crosshair::SetFillAmount(float amount, bool checkSetClicked)
{
    if (_isLocked)
        return;
    // Not forced, so repeated calls during a hold change the state once and then only move the
    // fill.
    if (checkSetClicked)
        SetState(CrosshairState::SelectableClicked, false, false);
    _mark->SetFill(amount);
}

void Crosshair::MouseMode(bool showMouse, bool doForce)
{
    if (_isLocked && !doForce)
        return;
    ToggleCrossHair(showMouse);
    if (!StageFramework::IsTouchControlled(GetWorld()))
        GetWorld().Get<Engine::Input>().SetCursorCaptured(!showMouse);
}

void Crosshair::ToggleCrossHair(bool setHidden)
{
    SetState(setHidden ? CrosshairState::Hidden : CrosshairState::Normal, true, false);
}

void Crosshair::Reset()
{
    Unlock();
    // Forced, because setting the state it already has would otherwise be skipped and the mark not
    // refreshed.
    SetState(_currentState, true, false);
}

} // namespace UI
