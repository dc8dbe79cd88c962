#include "app/Shortcuts.h"
#include "base/Files.h"
#include "engine/assets/BakedBundles.h"
#include "engine/assets/Manifest.h"
#include "engine/render/Display.h"
#include "game/scoring/LessonManager.h"
#include "tools/playtest/Session.h"
#include "view/Window.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace
{

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// It has as many guests as any.
constexpr const char* kLesson = "examlevel3";

/// What the frames of a windowed round cost, and where the longest of them fell.
class FrameWatch
{
public:
    FrameWatch(Playtest::Session& session, View::Window& window) : _session(session), _window(window)
    {
        session.afterStep = [this] { AfterStep(); };
        // Those who came in before the watch began did not come in its frames.
        if (const auto* lesson = session.GetWorld().Single<Score::LessonManager>())
            _guests = lesson->Guests().size();
    }

    /// Each frame in full: its steps of the world and its drawing.
    std::vector<double> frameMs;
    /// The world's steps in each frame, the trainee's script included.
    std::vector<double> gameMs;
    /// The longest frame that began within `kAftermathSteps` of a guest coming or a dialog opening.
    double longestAfterArrivalMs = 0;
    double longestAfterDialogMs = 0;
    int arrivals = 0;
    int dialogs = 0;

private:
    /// Draws every other step of the world, as at 30 frames a second.
    static constexpr int kStepsPerFrame = 2;
    /// Half a second: loading what is new may be spread over a few frames.
    static constexpr int kAftermathSteps = 30;

    void AfterStep()
    {
        const Clock::time_point stepped = Clock::now();
        _stepsMs += Milliseconds(stepped - _lastDone).count();
        Notice();
        if (++_steps % kStepsPerFrame == 0)
        {
            _window.ReadInput();
            _window.Draw();
            const Clock::time_point drawn = Clock::now();
            const double ms = _stepsMs + Milliseconds(drawn - stepped).count();
            frameMs.push_back(ms);
            gameMs.push_back(std::exchange(_stepsMs, 0));
            if (_steps - _arrivalStep <= kAftermathSteps)
                longestAfterArrivalMs = std::max(longestAfterArrivalMs, ms);
            if (_steps - _dialogStep <= kAftermathSteps)
                longestAfterDialogMs = std::max(longestAfterDialogMs, ms);
        }
        _lastDone = Clock::now();
    }

    void Notice()
    {
        const auto* lesson = _session.GetWorld().Single<Score::LessonManager>();
        const std::size_t guests = lesson ? lesson->Guests().size() : 0;
        if (guests > std::exchange(_guests, guests))
        {
            ++arrivals;
            _arrivalStep = _steps;
        }
        const bool choosing = _session.trainee.IsChoosing();
        if (choosing && !_choosing)
        {
            ++dialogs;
            _dialogStep = _steps;
        }
        _choosing = choosing;
    }

    Playtest::Session& _session;
    View::Window& _window;
    Clock::time_point _lastDone = Clock::now();
    double _stepsMs = 0;
    long _steps = 0;
    long _arrivalStep = -kAftermathSteps - 1;
    long _dialogStep = -kAftermathSteps - 1;
    std::size_t _guests = 0;
    bool _choosing = false;
};

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * double(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

/// So many game seconds of the busiest lesson, played well, in a 1280x720 window on the lowest level. Budgets, with
/// software rendering on 8 cores: a median frame of 33 ms and a 99th percentile of 50; 2 ms of the game's own work in
/// a frame; 100 ms for the longest frame as a guest comes or a dialog opens; 1 GB of memory. Run it alone, so that
/// the peak of memory is its own.
void PlayBusiestLessonInAWindow(benchmark::State& state)
try
{
    const double seconds = static_cast<double>(state.range(0));
    for ([[maybe_unused]] auto once : state)
    {
        Playtest::Session session({.seed = 1});
        App::EnterLesson(session.game, kLesson);
        View::Window window(session.GetWorld(), {.takesInput = false});
        session.GetWorld().Get<Engine::Display>().SetQuality(0);
        window.Draw();
        window.Draw();

        FrameWatch watch(session, window);
        const double end = session.GetWorld().GetTime().GameSeconds() + seconds;
        session.PlayUntil(
            Playtest::ServeWell(session.trainee),
            [&] {
                const auto* lesson = session.GetWorld().Single<Score::LessonManager>();
                return session.GetWorld().GetTime().GameSeconds() >= end || (lesson && lesson->HasResult()) ||
                       !session.game.Failures().empty();
            },
            seconds + 1);
        if (!session.game.Failures().empty())
            throw Base::Error(session.game.Failures().front());

        state.counters["frames"] = double(watch.frameMs.size());
        state.counters["medianFrameMs"] = Percentile(watch.frameMs, 0.5);
        state.counters["p99FrameMs"] = Percentile(watch.frameMs, 0.99);
        state.counters["longestFrameMs"] = Percentile(watch.frameMs, 1);
        state.counters["medianGameMs"] = Percentile(watch.gameMs, 0.5);
        state.counters["p99GameMs"] = Percentile(watch.gameMs, 0.99);
        state.counters["arrivals"] = watch.arrivals;
        state.counters["longestAtArrivalMs"] = watch.longestAfterArrivalMs;
        state.counters["dialogs"] = watch.dialogs;
        state.counters["longestAtDialogMs"] = watch.longestAfterDialogMs;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMemoryMB"] = double(usage.ru_maxrss) / 1024;
}
catch (const Base::Error& failure)
{
    state.SkipWithError(failure.what());
}
BENCHMARK(PlayBusiestLessonInAWindow)->Arg(240)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// What a player downloads for every lesson and language, as the manifest of the baked bundles lists it.
/// Budget: 200 MB.
void SizeOfAllBundles(benchmark::State& state)
{
    const auto text = Base::ReadFile(Engine::BakedBundleFolder() + "/" + Engine::Manifest::kFileName);
    if (!text)
    {
        state.SkipWithError("There are no baked bundles.");
        return;
    }
    std::uint64_t bytes = 0;
    for ([[maybe_unused]] auto once : state)
    {
        bytes = 0;
        for (const auto& [name, info] : Engine::Manifest::Parse(*text).bundles)
            bytes += info.size;
    }
    state.counters["bundles"] = double(Engine::Manifest::Parse(*text).bundles.size());
    state.counters["totalMB"] = double(bytes) / 1e6;
}
BENCHMARK(SizeOfAllBundles)->Iterations(1);

} // namespace
