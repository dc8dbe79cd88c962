#include "base/Routine.h"

namespace Base
{
namespace
{

// Clocks are sums of frame times, so thirty sixtieths must count as half a second whichever way they round.
constexpr double kClockSlackSeconds = 1e-6;

bool IsWaitOver(const Routine::promise_type& state, const FrameClock& now)
{
    return now.frame >= state.wakeAt.frame && now.gameSeconds + kClockSlackSeconds >= state.wakeAt.gameSeconds &&
           now.realSeconds + kClockSlackSeconds >= state.wakeAt.realSeconds &&
           (!state.condition || (*state.condition)());
}

/// Runs `frame`, and whatever it awaits, as far as it can go now. Answers whether it has ended.
bool Advance(Routine::Frame frame, const FrameClock& now)
{
    Routine::promise_type& state = frame.promise();
    while (state.callee ? Advance(state.callee, now) : IsWaitOver(state, now))
    {
        state.callee = {};
        state.wakeAt = {};
        state.condition = nullptr;
        frame.resume();
        if (frame.done())
            return true;
        if (!state.callee)
        {
            state.wakeAt.frame += now.frame;
            state.wakeAt.gameSeconds += now.gameSeconds;
            state.wakeAt.realSeconds += now.realSeconds;
            break;
        }
    }
    return false;
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept
{
    const Routine previous(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

bool Routine::Step(const FrameClock& now)
{
    if (IsDone())
        return false;
    if (!Advance(_frame, now))
        return true;
    await_resume();
    return false;
}

void Routine::await_suspend(Frame caller) const noexcept
{
    caller.promise().callee = _frame;
}

void Routine::await_resume() const
{
    if (_frame && _frame.promise().failure)
        std::rethrow_exception(_frame.promise().failure);
}

void RunToEnd(Routine routine)
{
    constexpr double kFrameSeconds = 1.0 / 60;
    FrameClock now;
    while (routine.Step(now))
        now = {now.frame + 1, now.gameSeconds + kFrameSeconds, now.realSeconds + kFrameSeconds};
}

} // namespace Base
