#include "app/Shortcuts.h"
#include "tools/playtest/Session.h"

#include <benchmark/benchmark.h>

namespace
{

/// It has as many guests as any, and they come over the longest time.
constexpr const char* kLesson = "examlevel3";

/// A whole round with a good trainee on the stepped clock, start-up included. Budget: 100 times real time on one core.
void PlayBusiestLessonHeadless(benchmark::State& state)
{
    double gameSeconds = 0;
    std::uint64_t seed = 1;
    for ([[maybe_unused]] auto round : state)
    {
        Playtest::Session session({.seed = seed++});
        App::EnterLesson(session.game, kLesson);
        const Playtest::Round played = session.PlayRound(Playtest::Manner::model);
        if (!played.ended || !session.game.Failures().empty())
        {
            state.SkipWithError("The round did not end cleanly.");
            return;
        }
        gameSeconds += played.gameSeconds;
    }
    state.counters["timesRealTime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(PlayBusiestLessonHeadless)->Iterations(5)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
