#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Widgets.h"
#include "game/player/events/ObserverHandler.h"
#include "stage/account/AccountDtosFrontend.h"

// The tips that a trainee sees the first time in the shop. Their look is the screen "Tips".
namespace Player::Tutorial
{

/// A tip, on its widget's entity. It comes at once and fades away.
class Hint : public Engine::Component
{
public:
    void Appear();
    void Disable();

private:
    Base::Routine FadeAway();
};

/// Says what the Escape key does.
class EscapeHint final : public Hint
{
public:
    void OnStart() override { StartRoutine(FillCaption()); }

private:
    Base::Routine FillCaption();
};

/// Shows how to address a guest and how to clear up litter, until the account has seen it.
/// It sits beside the trainee's `PlayerInteraction`, and is found by `world.Single`.
class TutorialManager : public Engine::Component, public IObserver
{
public:
    TutorialManager(Hint& dialogHint, Hint& cleanHint);

    /// Switching tips off counts at once, and switching them on from the next visit.
    virtual void OnSettingsChanged();
    /// To be called after the event bus has been emptied for the visit.
    void OnEnterStore() { SetSubscribers(); }
    void UpdateTriggered(ObservableType observableType, Guest::Npc* fromNpc) override;

    void OnStart() override { StartRoutine(Begin()); }

protected:
    bool _disableHints = false;

private:
    /// A tip, with the events that bring it, take it away, and end it for this visit.
    struct Tip
    {
        Engine::Handle<Hint> hint;
        StageFramework::StaticDtos preference;
        ObservableType offered;
        ObservableType declined;
        ObservableType followed;
        bool isShown = false;
    };

    Base::Routine Begin();
    void SetSubscribers();
    void UnSubscribeAll();
    void ShowTutorial(StageFramework::StaticDtos hintType, Hint& hintObject);
    void CloseTutorial(Hint& hintObject);

    std::array<Tip, 2> _tips;
    /// The preference of the tip shown last.
    std::optional<StageFramework::StaticDtos> _currentHint;
};

class TouchTutorialManager final : public TutorialManager
{
public:
    using TutorialManager::TutorialManager;
};

/// Also has the tip about the Escape key, which stays for as long as tips are on.
class DesktopTutorialManager final : public TutorialManager
{
public:
    DesktopTutorialManager(Hint& dialogHint, Hint& cleanHint, EscapeHint& escapeHint)
        : TutorialManager(dialogHint, cleanHint), _escapeHint(escapeHint)
    {
    }

    void OnSettingsChanged() override;
    void ToggleEscapeHint(bool doShow) { _escapeHint->GetEntity().SetActive(doShow); }

private:
    Engine::Handle<EscapeHint> _escapeHint;
};

/// Puts the tips that suit the device on the entity of the trainee's `PlayerInteraction`.
TutorialManager& AddShopTips(Engine::Entity& interaction);

} // namespace Player::Tutorial
