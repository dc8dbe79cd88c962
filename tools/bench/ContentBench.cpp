/*
 * Times the work behind a conversation: building the content database, finding lines, offering a
 * guest its options, and making and stepping its state machine. Each function prepares its data
 * before the loop, so only the loop's body counts. `DoNotOptimize` keeps the compiler from
 * dropping results that nothing reads. Budgets stand in the comments and are not enforced here: a
 * slow run still passes.
 */
#include "backend/ConfigDatabase.h"
#include "backend/tests/Backends.h"
#include "dialog/DialogChecks.h"
#include "dialog/DialogReactions.h"
#include "dialog/DialogStateMachineConfig.h"
#include "dialog/runtime/DialogStateMachine.h"
#include "framework/LogService.h"
#include "model/tests/StandingGuest.h"

#include <benchmark/benchmark.h>

using namespace Zel::Trainer::Backend;

namespace
{

// Checks and reactions are built over the same guest, so what a reaction changes in it is there
// for the next check. Callers keep the guest in a local that outlives the machine.
Kiv::Framework::DialogStateMachine MachineFor(INpcState& guest)
{
    return Kiv::Framework::DialogStateMachine(std::make_unique<DialogStateMachineConfig>(
        std::make_unique<DialogChecks>(Base::ValuesOf<Objective>(), guest), std::make_unique<DialogReactions>(guest)));
}

/// Budget: 10 ms.
void BuildTheContentDatabase(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(ConfigDatabase().Tables().Dialogs.size());
}
BENCHMARK(BuildTheContentDatabase)->Unit(benchmark::kMillisecond);

/// Every line in turn. Budget: 2 microseconds.
void LookUpALine(benchmark::State& state)
{
    const ConfigDatabase database;
    const auto& lines = database.Tables().Dialogs;
    std::size_t next = 0;
    for ([[maybe_unused]] auto round : state)
    {
        // Going round the lines spreads the time over guests' lines and general ones, which take
        // different lookups.
        const auto& line = lines[next++ % lines.size()];
        benchmark::DoNotOptimize(line.GuestID ? database.Lines().FindOfGuest(*line.GuestID, line.DialogAssetId)
                                              : database.Lines().Find(line.DialogAssetId));
    }
}
BENCHMARK(LookUpALine)->Unit(benchmark::kMicrosecond);

/// A line as a guest gets it: the opening options of a conversation, each id filled in for the guest, found ignoring
/// case and given its tags. "per line" has the budget of a line lookup, 2 microseconds.
void OfferAGuestItsOpeningLines(benchmark::State& state)
{
    const Backends trainer;
    const std::string_view lesson = "module4level5";
    StandingGuest guest(trainer->GetGuestData(lesson).front());
    guest.SetPhase(PhaseType::Search);
    const auto machine = trainer->CreateDialogStateMachine(guest, lesson);

    std::size_t lines = 0;
    for ([[maybe_unused]] auto round : state)
    {
        const auto options = trainer->GetDialogOptions(*machine, guest);
        lines = options.size();
        benchmark::DoNotOptimize(options.data());
    }
    // The library multiplies the count by the rounds, divides by the time and inverts the result,
    // which gives time per line. Five options in 10 microseconds a round show as 2 microseconds.
    state.counters["per line"] = benchmark::Counter(
        static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(OfferAGuestItsOpeningLines)->Unit(benchmark::kMicrosecond);

/// Budget: 100 microseconds.
void GiveAGuestItsMachine(benchmark::State& state)
{
    StandingGuest guest(GuestPm{});
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(MachineFor(guest).CurrentState().Id);
}
BENCHMARK(GiveAGuestItsMachine)->Unit(benchmark::kMicrosecond);

/// The dearest kind of choice: an opener that gets past every check. Budget: 10 microseconds.
void ListOptionsAndChooseOne(benchmark::State& state)
{
    // A logger that discards its messages keeps the cost of writing them out of the timing.
    const auto logger = std::make_shared<Kiv::Framework::NullLogger>();
    Kiv::Framework::LogService::Init(logger);
    const ConfigDatabase database;
    const std::string_view greeting = "GroetPassend_[title]";

    StandingGuest guest(GuestPm{});
    guest.SetLastSelectedDialogOption(DialogOptionPm(0, {}, database.Lines().TagsOf(greeting), greeting));
    auto machine = MachineFor(guest);
    // The machine lives through all rounds, so each one starts in the state that the last
    // transition left.
    for ([[maybe_unused]] auto round : state)
    {
        benchmark::DoNotOptimize(machine.GetAvailableDialogOptions());
        machine.Transition(greeting);
    }
}
BENCHMARK(ListOptionsAndChooseOne)->Unit(benchmark::kMicrosecond);

} // namespace
