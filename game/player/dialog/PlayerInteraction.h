#pragma once

#include "engine/scene/World.h"
#include "game/player/events/ObserverHandler.h"

namespace Dialog
{
class DialogUIManager;
}

namespace ObjectInteraction
{
class ObjectNPC;
}

namespace UI
{
class PlayerUIManager;
}

namespace Player
{

class PlayerBase;

/// The trainee's side of addressing someone: a look gives focus, a click opens the option panel,
/// and a choice, or looking or stepping away, closes it. Found by `world.Single`.
class PlayerInteraction final : public Engine::Component, public IObserver
{
public:
    /// What floats over whoever has the focus. It must hold a `MaterialColorChanger`.
    Engine::Template iconTemplate;
    Engine::Color inContactColor;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsDialogOpen() const { return _isDialogOpen; }
    [[nodiscard]] bool IsTutorialCoachSelected() const { return _isTutorialCoachSelected; }
    [[nodiscard]] UI::PlayerUIManager* PlayerUI() const { return _playerUI; }
    /// Null also once that guest has left.
    [[nodiscard]] Guest::Npc* FocusedNpc() const;

    // Setting either to true starts the idle period anew.
    [[nodiscard]] bool HasOptionSelected() const { return _hasOptionSelected; }
    void SetHasOptionSelected(bool value) { RestartIdleIf(_hasOptionSelected = value); }
    [[nodiscard]] bool HasTaskCompleted() const { return _hasTaskCompleted; }
    void SetHasTaskCompleted(bool value) { RestartIdleIf(_hasTaskCompleted = value); }
    void ResetHasTaskCompleted() { _hasTaskCompleted = false; }

    /// Starts to listen for choices and completed tasks, from the next frame on.
    void OnEnterStore();
    void UpdateTriggered(ObservableType observableType, Guest::Npc* fromNpc) override;

    void HoverNpc(ObjectInteraction::ObjectNPC& npcIObject);
    void ReleaseIsFocused();
    void ForceReleaseFocus() { ReleaseIsFocused(); }
    void OpenDialog();
    void CloseDialog();

    void Set3DIconOnCoach();
    void ReleaseCoachFocus();
    void OpenCoachDialog();

    /// So far from the eyes, towards the point at that height above or below `currentTransform`.
    [[nodiscard]] Engine::Vec3 CalculateRelativePopupPoint(const Engine::Entity& currentTransform, float worldYPos,
                                                           float distanceFromCamera) const;

    void OnCreate() override { StartRoutine(BindToHud()); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Base::Routine BindToHud();
    Base::Routine WaitOnUnHover(Engine::Handle<ObjectInteraction::ObjectNPC> body);
    Base::Routine CheckFocusedAngle();
    [[nodiscard]] float GetAlphaFocus(float targetAngle, Engine::Vec3 startHeadPosition, bool initialOverShootCheck);

    void SetIsFocused(Guest::Npc& npc);
    void CountIdleTime();
    void RestartIdleIf(bool condition);
    void ShowIconOver(Engine::Entity& target, float height);
    void DropFocusTarget();
    void HangPanel(float headHeight);
    void TurnToPanel();

    Engine::Handle<UI::PlayerUIManager> _playerUI;
    Engine::Handle<PlayerBase> _playerBase;
    Engine::Handle<Dialog::DialogUIManager> _dialogUI;
    Engine::Handle<Guest::Npc> _currentNpc;
    Engine::Handle<Engine::Entity> _focusedTransform;
    Engine::Handle<Engine::Entity> _icon3D;
    Engine::RoutineId _checkFocusedAngle{};
    float _angleStart = 0;
    float _idleTimer = 0;
    bool _hasInformedObservers = false;
    bool _hasOptionSelected = false;
    bool _hasTaskCompleted = false;
    bool _isInitialized = false;
    bool _isDialogOpen = false;
    bool _isTutorialCoachSelected = false;
};

} // namespace Player
