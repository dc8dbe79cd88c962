#pragma once

#include <array>
#include <memory>
#include <vector>

namespace Guest
{
class Npc;
}

namespace Player
{

/// What can happen in play. The kinds up to `NpcSelected`, except `NpcFocusReleased`, carry the guest they concern.
enum class ObservableType
{
    Distance,
    NpcDialogSelected,
    NpcInView,
    NpcInSight,
    NpcSelectable,
    NpcFocusReleased,
    NpcDialogReaction,
    PlayerInView,
    PlayerInSight,
    EyeContact,
    DialogOptionSelected, ///< Without a guest when the trainee talks to the coach.
    NpcSelected,
    TaskAvailable,
    TaskUnfocused,
    TaskCompleted,
    PlayerIdleTimer10,
    PlayerLoaded,
    PlayerMoved,
    PlayerHeadMoved,
    PlayerHeadStopped,
    PlayerMovedForward,
    PlayerMovedSideways,
    PlayerStopped,
    PlayerExitedStore
};

/// Hears the kinds of event that it has subscribed to. Once destroyed it is never called, subscribed or not.
class IObserver
{
public:
    IObserver() = default;
    IObserver(const IObserver&) = delete;
    IObserver& operator=(const IObserver&) = delete;
    virtual ~IObserver() = default;

    virtual void UpdateTriggered(ObservableType observableType, Guest::Npc* fromNpc) = 0;

private:
    friend class ObserverHandler;

    std::shared_ptr<IObserver*> _self = std::make_shared<IObserver*>(this);
};

/// The event bus: a service of the world, so it lasts across scenes.
class ObserverHandler
{
public:
    /// Subscribing twice changes nothing.
    void Subscribe(IObserver& observer, ObservableType kind);
    void Unsubscribe(IObserver& observer, ObservableType kind);
    /// Calls the observers in the order in which they subscribed, walking the live list: one that is added on the
    /// way is called too, and one that unsubscribes itself makes the next one miss this event.
    void InformObservers(ObservableType kind, Guest::Npc* npc = nullptr);
    void Reset();

private:
    using Observers = std::vector<std::weak_ptr<IObserver*>>;

    [[nodiscard]] Observers& GetObserverList(ObservableType kind);

    std::array<Observers, static_cast<std::size_t>(ObservableType::PlayerExitedStore) + 1> _observers;
};

} // namespace Player
