/*
 * Keeps one list of observers for each kind of event and calls them when that kind is raised. The
 * lists hold weak pointers to each observer's `_self`, which dies with the observer, so a
 * destroyed one is recognised and dropped at the next event of its kind.
 */
#include "game/player/events/ObserverHandler.h"

#include "base/Errors.h"

#include <algorithm>
#include <string>

namespace Player
{

void ObserverHandler::Subscribe(IObserver& observer, ObservableType kind)
{
    Observers& list = GetObserverList(kind);
    if (std::ranges::none_of(list, [&](const auto& listed) { return listed.lock() == observer._self; }))
        list.push_back(observer._self);
}

void ObserverHandler::Unsubscribe(IObserver& observer, ObservableType kind)
{
    std::erase_if(GetObserverList(kind), [&](const auto& listed) { return listed.lock() == observer._self; });
}

void ObserverHandler::InformObservers(ObservableType kind, Guest::Npc* npc)
{
    Observers& list = GetObserverList(kind);
    // Walks by index because a callback may subscribe someone and so reallocate the list, which
    // would invalidate iterators.
    for (std::size_t position = 0; position < list.size();)
    {
        IObserver* observer = list[position].expired() ? nullptr : *list[position].lock();
        if (!observer)
        {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
            // The erased entry's successor now stands at this position, so the index must not
            // advance.
            continue;
        }
        observer->UpdateTriggered(kind, npc);
        ++position;
    }
}

void ObserverHandler::Reset()
{
    for (Observers& list : _observers)
        list.clear();
}

ObserverHandler::Observers& ObserverHandler::GetObserverList(ObservableType kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // The array ends at `PlayerExitedStore`, so a kind declared after it would end up here.
    if (index >= _observers.size())
        throw Base::NotImplementedError("Couldn't find observer list for" + std::to_string(static_cast<int>(kind)));
    return _observers[index];
}

} // namespace Player
