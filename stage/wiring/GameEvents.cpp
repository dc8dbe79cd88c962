#include "stage/wiring/GameEvents.h"

#include "engine/physics/Collider.h"

#include <algorithm>

namespace StageFramework
{

void GameEvent::Raise()
{
    // A response may subscribe, unsubscribe or raise this event again.
    const auto listeners = _eventListeners;
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener)
        if (*listener && (*listener)->IsLive())
            (*listener)->OnEventRaised(*this);

    for (const GameEventListener* leaving : std::exchange(_toBeUnsubscribed, {}))
        std::erase(_eventListeners, leaving);
}

void GameEvent::Subscribe(GameEventListener& listener)
{
    std::erase(_toBeUnsubscribed, &listener);
    if (std::find(_eventListeners.begin(), _eventListeners.end(), &listener) == _eventListeners.end())
        _eventListeners.emplace_back(listener);
}

void GameEvent::Unsubscribe(GameEventListener& listener)
{
    _toBeUnsubscribed.emplace_back(listener);
}

void EventAndResponse::EventRaised() const
{
    if (Response)
        Response();
}

GameEventListener& GameEventListener::Respond(GameEvent& event, std::function<void()> response)
{
    _eventAndResponses.push_back({&event, std::move(response)});
    if (IsLive())
        event.Subscribe(*this);
    return *this;
}

void GameEventListener::OnEventRaised(const GameEvent& passedEvent) const
{
    const auto pairs = _eventAndResponses;
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair)
        if (pair->GameEvent == &passedEvent)
            pair->EventRaised();
}

void GameEventListener::OnEnable()
{
    for (const auto& pair : _eventAndResponses)
        pair.GameEvent->Subscribe(*this);
}

void GameEventListener::OnDisable()
{
    for (const auto& pair : _eventAndResponses)
        pair.GameEvent->Unsubscribe(*this);
}

} // namespace StageFramework

namespace Area
{

void TagColliderEventTrigger::OnTriggerEnter(Engine::Collider& other)
{
    if (_enterEvent && other.HasTag(_otherTag))
        _enterEvent->Raise();
}

void TagColliderEventTrigger::OnTriggerExit(Engine::Collider& other)
{
    if (_exitEvent && other.HasTag(_otherTag))
        _exitEvent->Raise();
}

} // namespace Area
