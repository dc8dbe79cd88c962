#pragma once

#include "base/Routine.h"

#include <memory>
#include <vector>

namespace Engine
{

class Component;
class Log;

/// Names a started routine. It stays harmless after the routine has ended.
enum class RoutineId : std::uint64_t
{
    None
};

/// Steps the started routines once a frame, in the order in which they were started.
class Scheduler
{
public:
    Scheduler(const Base::FrameClock& clock, Log& log) : _clock(clock), _log(log) {}

    /// Runs the first step before it returns. Without an owner the routine may last as long as the world.
    RoutineId Start(Base::Routine routine, const Component* owner = nullptr);
    /// A routine that is stopped from within itself runs on to its next wait.
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    [[nodiscard]] bool IsRunning(RoutineId id) const;

    void StepAll();

private:
    struct Entry
    {
        RoutineId id;
        const Component* owner;
        Base::Routine routine;
        bool stepping = false;
        bool ended = false;
    };

    void Step(Entry& entry);
    static void End(Entry& entry);
    [[nodiscard]] Entry* Find(RoutineId id) const;

    const Base::FrameClock& _clock;
    Log& _log;
    std::vector<std::unique_ptr<Entry>> _entries; ///< By rising id.
    std::uint64_t _started = 0;
};

} // namespace Engine
