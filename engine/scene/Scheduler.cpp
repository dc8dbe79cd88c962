/*
 * Keeps the started routines in a list sorted by id and steps them once a frame. Ending one merely
 * marks its entry, and the sweep after the frame's steps removes it, so indices hold while
 * routines start or stop one another.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Log.h"

#include <algorithm>

namespace Engine
{

RoutineId Scheduler::Start(Base::Routine routine, const Component* owner)
{
    const RoutineId id{++_started};
    Step(*_entries.emplace_back(std::make_unique<Entry>(Entry{id, owner, std::move(routine)})));
    return id;
}

void Scheduler::Stop(RoutineId id)
{
    if (Entry* entry = Find(id))
        End(*entry);
}

void Scheduler::StopAllOf(const Component* owner)
{
    // By index, here and below: ending or stepping a routine can start another.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
        if (_entries[i]->owner == owner)
            End(*_entries[i]);
}

bool Scheduler::IsRunning(RoutineId id) const
{
    const Entry* entry = Find(id);
    return entry && !entry->ended;
}

void Scheduler::StepAll()
{
    // The count is fixed beforehand because a routine started during this pass has already had its
    // first step.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
        if (!_entries[i]->ended)
            Step(*_entries[i]);
    std::erase_if(_entries, [](const auto& entry) { return entry->ended; });
}

void Scheduler::Step(Entry& entry)
{
    bool hasMore = false;
    entry.stepping = true;
    // A routine that throws leaves `hasMore` false and so ends.
    _log.Guard([&] { hasMore = entry.routine.Step(_clock); });
    entry.stepping = false;
    if (!hasMore || entry.ended)
        End(entry);
}

void Scheduler::End(Entry& entry)
{
    entry.ended = true;
    // A coroutine must not be destroyed while it runs, so `Step` calls `End` again once it has
    // returned.
    if (!entry.stepping)
        entry.routine = {};
}

Scheduler::Entry* Scheduler::Find(RoutineId id) const
{
    const auto found = std::lower_bound(_entries.begin(), _entries.end(), id,
                                        [](const auto& entry, RoutineId wanted) { return entry->id < wanted; });
    return found != _entries.end() && (*found)->id == id ? found->get() : nullptr;
}

} // namespace Engine
