#include "app/Shortcuts.h"
#include "engine/render/Display.h"
#include "engine/ui/Ui.h"
#include "stage/navigation/ScreenFader.h"
#include "view/Window.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

using Clock = std::chrono::steady_clock;
using StageFramework::FADESTATE;

/// It has as many guests as any.
constexpr const char* kLesson = "examlevel3";

/// Plays on the wall clock, as the program does.
void PlayUntil(View::Window& window, const App::Game& game, const std::function<bool()>& condition)
{
    for (auto last = Clock::now(); !condition() && game.Failures().empty();)
    {
        const auto now = Clock::now();
        window.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
    if (!game.Failures().empty())
        throw Base::Error(game.Failures().front());
}

/// What each headless round pays before it begins, once the bundles are on the shelf.
void StartHeadlessIntoALesson(benchmark::State& state)
{
    const auto start = [] {
        App::Game game;
        App::EnterLesson(game, kLesson);
    };
    start();
    for ([[maybe_unused]] auto round : state)
        start();
}
BENCHMARK(StartHeadlessIntoALesson)->Unit(benchmark::kMillisecond);

/// Budget, with software rendering: 2 s. Run it alone, so that starting Qt counts too.
void StartToLoginPanel(benchmark::State& state)
try
{
    std::optional<App::Game> game;
    std::optional<View::Window> window;
    for ([[maybe_unused]] auto once : state)
    {
        window.emplace(game.emplace(App::GameOptions{.isRealTime = true}).GetWorld());
        PlayUntil(*window, *game, [&] {
            const Engine::Widget* field = game->GetWorld().Get<Engine::Ui>().Find("Login/username");
            return field && field->IsShown() && field->IsUsable();
        });
    }
}
catch (const Base::Error& failure)
{
    state.SkipWithError(failure.what());
}
BENCHMARK(StartToLoginPanel)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// For how long the screen is wholly covered. Budget, with software rendering: 3 s.
void LessonDoorToShop(benchmark::State& state)
try
{
    App::Game game({.isRealTime = true});
    View::Window window(game.GetWorld());
    App::OpenLessonDoor(game, kLesson);
    const auto& fader = *StageFramework::ScreenFader::Instance(game.GetWorld());
    PlayUntil(window, game, [&] { return fader.Alpha() == 1; });
    for ([[maybe_unused]] auto once : state)
        PlayUntil(window, game, [&] { return fader.CurrentState() == FADESTATE::FADING_OUT; });
}
catch (const Base::Error& failure)
{
    state.SkipWithError(failure.what());
}
BENCHMARK(LessonDoorToShop)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// What a frame of the shop costs at each quality level, over all threads.
void DrawShopAtQuality(benchmark::State& state)
try
{
    App::Game game;
    App::EnterLesson(game, kLesson);
    View::Window window(game.GetWorld(), {.takesInput = false});
    game.GetWorld().Get<Engine::Display>().SetQuality(static_cast<int>(state.range(0)));
    window.Draw();
    window.Draw();
    for ([[maybe_unused]] auto frame : state)
        window.Draw();
}
catch (const Base::Error& failure)
{
    state.SkipWithError(failure.what());
}
BENCHMARK(DrawShopAtQuality)
    ->DenseRange(0, std::ssize(Engine::QualityLevels()) - 1)
    ->Iterations(10)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
