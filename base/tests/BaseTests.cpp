/*
 * Tests routines and events: which waits cost frames, how a failure travels out of nested
 * routines, what dropping a routine releases, and how an event copes with listeners that change it
 * during a raise. The small coroutines at the top serve as subjects.
 */
#include "base/Errors.h"
#include "base/Event.h"
#include "base/Routine.h"

#include <gtest/gtest.h>

using namespace Base;

namespace
{

Routine Append(std::string* trace, char letter, double seconds)
{
    *trace += letter;
    co_await Seconds(seconds);
}

Routine Spell(std::string* trace)
{
    // Even a wait of zero seconds lasts until the next frame, hence the first dot after `a`.
    co_await Append(trace, 'a', 0);
    co_await Append(trace, 'b', 2);
    co_await Until([] { return true; });
    *trace += 'c';
    // The trace has 6 characters when this wait begins, and each frame adds a dot, so it ends at
    // 9.
    co_await Until([trace] { return trace->size() > 8; });
}

Routine Fail(std::shared_ptr<int> /*held*/)
{
    co_await NextFrame();
    throw UsageError("broken");
}

Routine Call(Routine callee)
{
    co_await callee;
}

} // namespace

TEST(Routine, OnlyWaitsCostFrames)
{
    std::string trace;
    Routine routine = Spell(&trace);
    for (FrameClock now; routine.Step(now); now = {now.frame + 1, now.gameSeconds + 1, 0})
    {
        routine.Step(now); // A second step in one frame must change nothing.
        trace += '.';
    }
    EXPECT_EQ(trace, "a.b..c...");
}

TEST(Routine, NestedFailureReachesTheOwner)
{
    EXPECT_THROW(RunToEnd(Call(Fail(nullptr))), UsageError);
}

TEST(Routine, DroppingItReleasesWhatNestedRoutinesHold)
{
    const auto held = std::make_shared<int>();
    Routine routine = Call(Fail(held));
    routine.Step({});
    // One count is the test's own, the other is the parameter stored in the coroutine of `Fail`.
    EXPECT_EQ(held.use_count(), 2);
    routine = {};
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Event, ListenersMayChangeTheListWhileItIsRaised)
{
    auto event = std::make_unique<Event<char>>();
    std::string heard;
    Subscription late, second;
    const Subscription first = event->Subscribe([&](char letter) {
        heard += letter;
        // Dropped before its turn in the first raise, so no `?` is ever heard.
        second.Reset();
        if (!late)
            late = event->Subscribe([&](char) {
                heard += '!';
                event.reset();
            });
    });
    second = event->Subscribe([&](char) { heard += '?'; });

    event->Raise('a');
    event->Raise('b');
    EXPECT_EQ(heard, "ab!");
}
