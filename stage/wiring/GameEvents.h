#pragma once

#include "engine/scene/Entity.h"

// Events that components share without knowing one another. Declare one as a class, and the world keeps its instance:
//
//     struct RoundEnded : GameEvent {};
//     bell.Add<GameEventListener>().Respond(world.Get<RoundEnded>(), [&chime] { chime.Play(); });
namespace StageFramework
{

class GameEventListener;

class GameEvent
{
public:
    /// Calls the listeners that are enabled, the latest to subscribe first.
    void Raise();
    void Subscribe(GameEventListener& listener);
    /// Takes effect at the end of the next raise, so a listener that comes back before then keeps its turn.
    void Unsubscribe(GameEventListener& listener);

private:
    std::vector<Engine::Handle<GameEventListener>> _eventListeners;
    std::vector<Engine::Handle<GameEventListener>> _toBeUnsubscribed;
};

struct EventAndResponse
{
    void EventRaised() const;

    StageFramework::GameEvent* GameEvent = nullptr;
    std::function<void()> Response;
};

/// Answers events for as long as it is enabled.
class GameEventListener final : public Engine::Component
{
public:
    GameEventListener& Respond(GameEvent& event, std::function<void()> response);
    /// Runs every response to that event, the last added first.
    void OnEventRaised(const GameEvent& passedEvent) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<EventAndResponse> _eventAndResponses;
};

} // namespace StageFramework

namespace Area
{

/// Raises events when something with a certain tag enters or leaves the trigger on its entity. Either may be null.
class TagColliderEventTrigger final : public Engine::Component
{
public:
    TagColliderEventTrigger(std::string otherTag, StageFramework::GameEvent* enterEvent,
                            StageFramework::GameEvent* exitEvent)
        : _otherTag(std::move(otherTag)), _enterEvent(enterEvent), _exitEvent(exitEvent)
    {
    }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    std::string _otherTag;
    StageFramework::GameEvent* _enterEvent;
    StageFramework::GameEvent* _exitEvent;
};

} // namespace Area
