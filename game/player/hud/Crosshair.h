#pragma once

#include "engine/ui/Widgets.h"

namespace UI
{

/// The mark in the middle of the view, and with it whether the mouse cursor is captured.
class Crosshair final : public Engine::Component
{
public:
    enum class CrosshairState
    {
        Hidden,
        Normal,
        Hover,
        HoverSelectable,
        SelectableClicked
    };

    /// The screen draws `mark` by its state's name, and a hold's progress by its fill.
    explicit Crosshair(Engine::Picture& mark) : _mark(mark) {}

    [[nodiscard]] CrosshairState State() const { return _currentState; }
    [[nodiscard]] bool IsLocked() const { return _isLocked; }

    /// A locked crosshair refuses every change until it is unlocked.
    void SetState(CrosshairState state, bool forced, bool doLock);
    void SetFillAmount(float amount, bool checkSetClicked);
    /// Swaps the crosshair for the mouse cursor, or back. `doForce` changes the cursor even while locked.
    void MouseMode(bool showMouse, bool doForce);
    void ToggleCrossHair(bool setHidden);
    void Unlock() { _isLocked = false; }
    void Reset();

    void OnStart() override { Reset(); }

private:
    Engine::Handle<Engine::Picture> _mark;
    CrosshairState _currentState = CrosshairState::Normal;
    bool _isLocked = false;
};

} // namespace UI
