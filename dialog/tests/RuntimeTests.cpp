/*
 * Checks how the dialog machine picks a destination, which options it offers and what it keeps
 * after a dead end, a reset or a failed transition. The tests wrap hand-made transitions in a
 * small config, call `Transition` with an option, and read the outcome from the current state and
 * the last reaction.
 */
#include "base/Errors.h"
#include "dialog/runtime/DialogStateMachine.h"

#include <gmock/gmock.h>

using namespace Kiv::Framework;
using testing::ElementsAre;

namespace
{

const DialogState kStart{1, "Start"};

struct HandMadeConfig : IDialogStateMachineConfig
{
    std::vector<DialogStateTransition> transitions;

    const DialogState& StartState() const override { return kStart; }
    const std::vector<DialogStateTransition>& Transitions() const override { return transitions; }
};

DialogStateMachine MachineOf(std::vector<DialogStateTransition> transitions)
{
    // The list has to go in first, since the config is then given away to the machine.
    auto config = std::make_unique<HandMadeConfig>();
    config->transitions = std::move(transitions);
    return DialogStateMachine(std::move(config));
}

bool Yes()
{
    return true;
}

bool No()
{
    return false;
}

} // namespace

TEST(DialogStateMachine, APassingCheckBeatsAnyDefaultAndTheLowestPriorityWinsWithinEach)
{
    const DialogState a{2, "A"}, b{3, "B"}, c{4, "C"};
    // In the first case B wins with priority 9 over the default A with 1, because its check
    // passes. In the third the check of B fails, so the defaults decide and C with 3 beats A with
    // 5. Equal priorities go to the one listed first.
    const struct
    {
        std::vector<DialogStateTransitionDestination> destinations;
        std::string_view expected;
    } cases[] = {
        {{{nullptr, a, 1}, {Yes, b, 9}}, "B"},
        {{{Yes, a, 5}, {No, b, 1}, {Yes, c, 3}}, "C"},
        {{{nullptr, a, 5}, {No, b, 1}, {nullptr, c, 3}}, "C"},
        {{{Yes, a, 3}, {Yes, b, 3}}, "A"},
        {{{nullptr, a, 3}, {nullptr, b, 3}}, "A"},
    };
    for (const auto& each : cases)
    {
        auto machine = MachineOf({{kStart, "Say", nullptr, each.destinations}});
        machine.Transition("Say");
        EXPECT_EQ(machine.LastNpcReaction(), each.expected) << "case " << &each - cases;
    }
}

TEST(DialogStateMachine, ChecksAfterThePassingOneDoNotRun)
{
    // A strict mock fails the test on any call. Its destination is listed first but has priority
    // 2, so the passing check with priority 1 must end the search.
    testing::StrictMock<testing::MockFunction<bool()>> never;
    auto machine = MachineOf({{kStart, "Say", nullptr, {{never.AsStdFunction(), {2, "A"}, 2}, {Yes, {3, "B"}, 1}}}});
    machine.Transition("Say");
}

TEST(DialogStateMachine, AvailabilityHidesAnOptionButDoesNotStopIt)
{
    // The destinations of both Say transitions compete together: Hidden wins with 1 over 9
    // although its availability check says no.
    auto machine = MachineOf({
        {kStart, "Say", Yes, {{nullptr, {2, "Offered"}, 9}}},
        {kStart, "Say", No, {{nullptr, {3, "Hidden"}, 1}}},
        {{3, "Hidden"}, "Later", nullptr, {{nullptr, {4, "End"}}}},
        {kStart, "Wave", nullptr, {{nullptr, {4, "End"}}}},
    });
    EXPECT_THAT(machine.GetAvailableDialogOptions(), ElementsAre("Say", "Wave"));
    machine.Transition("Say");
    EXPECT_EQ(machine.LastNpcReaction(), "Hidden");
    EXPECT_THAT(machine.GetAvailableDialogOptions(), ElementsAre("Later"));
}

TEST(DialogStateMachine, DeadEndsAndResetReturnToTheStartAndKeepTheReaction)
{
    // Counts the arrivals at Gone and Waiting. The total of 2 shows that neither the return after
    // a dead end nor `Reset` runs a hook again.
    int hooks = 0;
    const auto count = [&] { ++hooks; };
    auto machine = MachineOf({
        {kStart, "Bye", nullptr, {{nullptr, {2, "Gone", count}, 1, true}}},
        {kStart, "Hi", nullptr, {{nullptr, {3, "Waiting", count}, 1, false}}},
    });
    EXPECT_EQ(machine.LastNpcReaction(), std::nullopt);

    machine.Transition("Bye");
    EXPECT_EQ(machine.CurrentState(), kStart);
    EXPECT_EQ(machine.LastNpcReaction(), "Gone");

    machine.Transition("Hi");
    EXPECT_EQ(machine.CurrentState().Id, 3);
    machine.Reset();
    EXPECT_EQ(machine.CurrentState(), kStart);
    EXPECT_EQ(machine.LastNpcReaction(), "Waiting");
    EXPECT_EQ(hooks, 2);
}

TEST(DialogStateMachine, AnOptionThatLeadsNowhereRaisesAndChangesNothing)
{
    const DialogState waiting{2, "Waiting"};
    auto machine = MachineOf({
        {kStart, "Hi", nullptr, {{nullptr, waiting}}},
        {waiting, "Bye", nullptr, {{nullptr, {3, "Gone"}}}},
        {waiting, "Maybe", nullptr, {{No, {3, "Gone"}}}},
    });
    machine.Transition("Hi");

    // Hi belongs to the start state, bye differs from Bye in case, and Maybe has one check that
    // fails and no default.
    for (const std::string option : {"Hi", "bye", "Maybe"})
    {
        EXPECT_THAT([&] { machine.Transition(option); },
                    testing::ThrowsMessage<Base::InvalidArgumentError>(
                        "No destination found to transition to! Dialog: " + option +
                        "; Current state: Id: 2, DialogReaction: Waiting"));
        EXPECT_EQ(machine.CurrentState(), waiting);
        EXPECT_EQ(machine.LastNpcReaction(), "Waiting");
    }
}
