/*
 * Turns hovering and selecting into a glow, events and an action. The colour and the strength of
 * the glow fade in separate routines that share `_currentColor` and `_currentAlpha`, so both can
 * run at once. A selection acts immediately or after a timer, with `selectEvents` raised before
 * and after the action. Ending it early stops the timer and returns the glow to what hovering
 * calls for.
 */
#include "game/player/objects/InteractObject.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/player/events/ObserverHandler.h"

namespace ObjectInteraction
{
namespace
{

constexpr float kColorFadePerSecond = 4;
constexpr float kFullGlow = 0.4f; // Stronger, and the thing itself could no longer be made out.

} // namespace

Engine::Collider* BaseObject::Collider() const
{
    return GetEntity().Find<Engine::Collider>();
}

void BaseObject::OnHover()
{
    _isHovered = true;
    ObjectHovered();
}

void BaseObject::OnUnHover()
{
    _isHovered = false;
    ObjectUnHovered();
}

void BaseObject::ToggleInteractable(bool enable)
{
    _isInteractable = enable;
    if (Engine::Collider* collider = Collider())
        collider->SetEnabled(enable);
    if (!enable)
        ObjectUnHovered();
}

void InteractObject::InteractionEvents::Raise(bool value) const
{
    OnValueChanged.Raise(value);
    (value ? OnActivated : OnDeactivated).Raise();
}

void InteractObject::InitMaterial()
{
    _currentColor = HoverColor;
    SetOverlay(_currentColor, _currentAlpha);
}

void InteractObject::SetOverlay(Engine::Color color, float alpha)
{
    color.a *= alpha * kFullGlow;
    Engine::SetHighlight(GetEntity(), color);
}

void InteractObject::ShowHover(bool hovered)
{
    if (!Reacts())
        return;
    // Brings the hover colour back after a hold has faded it to `selectColor`.
    FadeColorTo(HoverColor);
    FadeAlphaTo(hovered ? 1 : 0);
    hoverEvents.Raise(hovered);
    if (GetEntity().Tag() == "CleanTask")
    {
        using enum Player::ObservableType;
        GetWorld().Get<Player::ObserverHandler>().InformObservers(hovered ? TaskAvailable : TaskUnfocused);
    }
}

void InteractObject::FadeColorTo(Engine::Color target)
{
    StopRoutine(_colorFade);
    // An inactive entity gets the colour at once instead of through a routine.
    if (GetEntity().IsActive() && target != _currentColor)
        _colorFade = StartRoutine(ColorFade(target));
    else
        SetOverlay(_currentColor = target, _currentAlpha);
}

void InteractObject::FadeAlphaTo(float target)
{
    StopRoutine(_alphaFade);
    if (GetEntity().IsActive())
        _alphaFade = StartRoutine(AlphaFade(target));
    else
        SetOverlay(_currentColor, _currentAlpha = target);
}

Base::Routine InteractObject::ColorFade(Engine::Color target)
{
    // `t` grows by 4 a second, so this ends after about 0.24 s; the assignment below the loop
    // removes the remaining difference.
    for (float t = 0; t < 0.95f;)
    {
        t += kColorFadePerSecond * GetTime().Delta();
        _currentColor = Engine::Lerp(_currentColor, target, t);
        SetOverlay(_currentColor, _currentAlpha);
        co_await Base::NextFrame();
    }
    _currentColor = target;
    SetOverlay(_currentColor, _currentAlpha);
}

Base::Routine InteractObject::AlphaFade(float target)
{
    while (_currentAlpha != target)
    {
        // Going from 0 to 1 takes 0.5 s, and from 0.5 to 1 half of that. The loop relies on the
        // last step landing exactly on the target.
        _currentAlpha = Engine::MoveTowards(_currentAlpha, target, GetTime().Delta() / FadeSpeedSeconds);
        SetOverlay(_currentColor, _currentAlpha);
        co_await Base::NextFrame();
    }
}

void BaseObjectSelectable::OnCreate()
{
    InitMaterial();
    if (disabledAtWake)
        ToggleInteractable(true);
}

float BaseObjectSelectable::HoldNormalizedTime() const
{
    // 1.25 s into a hold gives 0.5.
    return _isSelected ? Engine::Clamp01(static_cast<float>(GetTime().GameSeconds() - _selectTime) / HOLDTIME) : 0;
}

void BaseObjectSelectable::OnSelected()
{
    // A repeated call must not start a second timer or action.
    if (std::exchange(_isSelected, true))
        return;
    if (_selectionType == SELECTTYPE::HOLD)
    {
        _selectTime = GetTime().GameSeconds();
        _pendingAction = CallAfter(HOLDTIME, [this] { PreOnAction(); });
    }
    else
    {
        PreOnAction();
    }
    ObjectSelected();
}

void BaseObjectSelectable::OnDeSelected()
{
    if (_isSelected)
        EndSelection();
}

void BaseObjectSelectable::ToggleInteractable(bool enable)
{
    // Comes first because ending the selection of a hovered object lights it again, and the base
    // call then fades it out. `selectEvents` gets its false here even if nothing was selected.
    if (!enable)
        EndSelection();
    InteractObject::ToggleInteractable(enable);
}

void BaseObjectSelectable::ObjectSelected()
{
    if (_selectionType == SELECTTYPE::HOLD)
        FadeColorTo(selectColor);
}

void BaseObjectSelectable::ObjectDeSelected()
{
    IsHovered() ? ObjectHovered() : ObjectUnHovered();
    selectEvents.Raise(false);
}

void BaseObjectSelectable::PreOnAction()
{
    selectEvents.Raise(true);
    OnAction();
    // If the action has disabled the object, as a pickup's does, the selection has already ended
    // and this does nothing, so the deactivation is not raised twice.
    OnDeSelected();
}

void BaseObjectSelectable::EndSelection()
{
    _isSelected = false;
    StopRoutine(_pendingAction);
    ObjectDeSelected();
}

} // namespace ObjectInteraction
