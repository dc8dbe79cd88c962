/*
 * Counts who holds the pause and how long it has lasted. The first `Pause` starts it, and it ends
 * only when a `Resume` leaves the list of callers empty.
 */
#include "game/player/events/PauseManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

namespace Pause
{

void PauseManager::Pause(int callerId)
{
    _pauseInitiators.push_back(callerId);
    if (_isPaused)
        return;
    SetPaused(true);
    _timePauseStart = _world.GetTime().RealSeconds();
}

void PauseManager::Resume(int callerId)
{
    // Removes a single entry, so a caller listed twice still holds the pause.
    if (const auto held = std::ranges::find(_pauseInitiators, callerId); held != _pauseInitiators.end())
        _pauseInitiators.erase(held);
    if (!_isPaused || !_pauseInitiators.empty())
        return;
    // Has to come before `SetPaused(false)`, as the running part counts only while paused: 5
    // seconds so far and a pause from 100 to 104 give 9.
    _totalTimePaused = TotalTimePaused();
    // Listeners are told while `_isPaused` is still true. Moving the start to now keeps
    // `TotalTimePaused` from counting this pause twice if they ask.
    _timePauseStart = _world.GetTime().RealSeconds();
    SetPaused(false);
}

void PauseManager::Reset()
{
    if (std::exchange(_isPaused, false))
        _world.Get<Engine::Audio>().SetPaused(false);
    _totalTimePaused = 0;
    _pauseInitiators.clear();
}

float PauseManager::TotalTimePaused() const
{
    return _totalTimePaused + (_isPaused ? static_cast<float>(_world.GetTime().RealSeconds() - _timePauseStart) : 0);
}

void PauseManager::SetPaused(bool paused)
{
    OnPauseChange.Raise(paused);
    _isPaused = paused;
    _world.Get<Engine::Audio>().SetPaused(paused);
}

} // namespace Pause
