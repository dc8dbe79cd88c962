/*
 * Moves a component through its life with a few flags. Each step first checks whether it is due,
 * so it may be asked for repeatedly, and sets its flag before the guarded callback, so that a
 * nested request or a throwing callback does not repeat it. Ticks begin at the start step and
 * afterwards follow the live state.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Engine
{
namespace
{

Base::Routine Delayed(double seconds, std::function<void()> call)
{
    // Both parameters are copies held by the routine, so they outlast the caller.
    co_await Base::Seconds(seconds);
    call();
}

} // namespace

Time& Component::GetTime() const
{
    return _world->GetTime();
}

Log& Component::GetLog() const
{
    return _world->GetLog();
}

Random& Component::GetRandom() const
{
    return _world->GetRandom();
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    EnableOrDisableIfDue();
}

void Component::Destroy()
{
    _world->_doomedComponents.emplace_back(this);
}

RoutineId Component::StartRoutine(Base::Routine routine)
{
    if (!_entity->IsActive() || _finished)
    {
        GetLog().Warning("A routine cannot start on the inactive object \"" + _entity->Name() + "\".");
        return RoutineId::None;
    }
    _hasRoutines = true;
    return _world->Routines().Start(std::move(routine), this);
}

RoutineId Component::CallAfter(double seconds, std::function<void()> call)
{
    return StartRoutine(Delayed(seconds, std::move(call)));
}

void Component::StopRoutine(RoutineId id)
{
    _world->Routines().Stop(id);
}

void Component::StopRoutines()
{
    // The flag spares the scheduler a call when this component has started nothing since the last
    // stop.
    if (std::exchange(_hasRoutines, false))
        _world->Routines().StopAllOf(this);
}

bool Component::IsRoutineRunning(RoutineId id) const
{
    return _world->Routines().IsRunning(id);
}

void Component::CreateIfDue()
{
    if (_created || _finished || !_entity->IsActive())
        return;
    _created = true;
    GetLog().Guard([this] { OnCreate(); });
}

void Component::EnableOrDisableIfDue()
{
    const bool live = _created && !_finished && _enabled && _entity->IsActive();
    if (live == _live)
        return;
    _live = live;

    // Before the first start it is only queued. Switching off and on again queues it twice, and
    // `Start` lets only one call through.
    if (_started)
        _world->SetTicking(*this, live);
    else if (live)
        _world->_unstarted.emplace_back(this);
    GetLog().Guard([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Start()
{
    if (!_live || std::exchange(_started, true))
        return;
    _world->SetTicking(*this, true);
    GetLog().Guard([this] { OnStart(); });
}

void Component::Finish()
{
    if (std::exchange(_finished, true))
        return;
    StopRoutines();
    // With `_finished` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
    EnableOrDisableIfDue();
    if (_created)
        GetLog().Guard([this] { OnDestroy(); });
    _subscriptions.clear();
}

} // namespace Engine
