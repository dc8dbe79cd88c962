#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Base
{

/// The clocks that routines wait on, as they read in one frame.
struct FrameClock
{
    std::int64_t frame = 0;
    double gameSeconds = 0;
    double realSeconds = 0;
};

/// Work that waits: a coroutine that its owner steps once a frame.
///
/// It does nothing until it is first stepped or awaited, and dropping it ends it where it waits.
/// Awaiting another routine runs that one to its end; entering and leaving it cost no frame.
/// A routine outlives the call that made it, so it takes its parameters by value.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs on to the next wait if the current one is over, and answers whether there is more to do.
    /// An exception that escapes the routine ends it and is thrown from here.
    bool Step(const FrameClock& now);
    [[nodiscard]] bool IsDone() const { return !_frame || _frame.done(); }

    [[nodiscard]] bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(Frame caller) const noexcept;
    void await_resume() const;

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type
{
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Frame callee; ///< The nested routine that this one waits for.
    std::exception_ptr failure;

    // What it waits for otherwise: lengths when it suspends, which `Step` turns into readings of the clocks.
    FrameClock wakeAt;
    const std::function<bool()>* condition = nullptr;
};

/// Resumes when both lengths of time have passed, and never before the next frame.
struct TimedWait : std::suspend_always
{
    void await_suspend(Routine::Frame frame) const noexcept { frame.promise().wakeAt = {1, gameSeconds, realSeconds}; }

    double gameSeconds = 0;
    double realSeconds = 0;
};

[[nodiscard]] inline TimedWait NextFrame()
{
    return {};
}

/// Waits on game time, which follows the time scale.
[[nodiscard]] inline TimedWait Seconds(double seconds)
{
    return {{}, seconds, 0};
}

[[nodiscard]] inline TimedWait RealSeconds(double seconds)
{
    return {{}, 0, seconds};
}

/// Looks once a frame until the condition holds. Costs no frame when it holds already.
class [[nodiscard]] Until
{
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

    [[nodiscard]] bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Frame frame) const noexcept
    {
        frame.promise().wakeAt = {1, 0, 0};
        frame.promise().condition = &_condition;
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _condition;
};

/// Steps a routine to its end on a made-up clock of 60 frames a second, for code that runs without a world.
void RunToEnd(Routine routine);

} // namespace Base
