#pragma once

#include "base/Event.h"

namespace Engine
{
class World;
}

namespace Pause
{

/// The game's one pause, a service of the world. It holds all sound but leaves the time scale alone:
/// whatever must stand still asks `IsPaused` or listens to `OnPauseChange`.
class PauseManager
{
public:
    explicit PauseManager(Engine::World& world) : _world(world) {}

    /// A caller that pauses twice must resume twice.
    void Pause(int callerId);
    void Resume(int callerId);
    /// Forgets the pause and the time spent in it, without telling the listeners.
    void Reset();

    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    /// Real seconds since the last `Reset`, a running pause included.
    [[nodiscard]] float TotalTimePaused() const;

    /// Raised before `IsPaused` changes.
    Base::Event<bool> OnPauseChange;

private:
    void SetPaused(bool paused);

    Engine::World& _world;
    std::vector<int> _pauseInitiators;
    bool _isPaused = false;
    double _timePauseStart = 0;
    float _totalTimePaused = 0;
};

} // namespace Pause
