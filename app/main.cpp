#include "app/Game.h"
#include "view/Window.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <random>

namespace
{

void PrintIfAmiss(const Engine::LogEntry& entry)
{
    if (entry.level != Engine::LogLevel::Log)
        std::cerr << entry.text << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // Where no sound device opens, OpenAL prints its own error and the engine's log says it once, more plainly.
    // OpenAL reads this when it starts, so it is set here, before any thread could read the environment at the same
    // time. Only OpenAL reads it, and only what it prints changes. A level that the user has set is kept.
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    std::uint64_t seed = std::random_device()();
    bool touch = false;

    CLI::App command("Kestrow, a training game for shop staff. KESTROW_SETTINGS may name a file of settings.");
    command.add_flag("--touch", touch, "Use the touch controls");
    command.add_option("--seed", seed, "Seed the game's random numbers");
    CLI11_PARSE(command, argc, argv);

    try
    {
        App::Game game({.seed = seed,
                        .build = App::CommandBuildConfig::Load(),
                        .folders = Engine::UserFolders::For("kestrow"),
                        .isRealTime = true,
                        .forceTouch = touch});
        const Base::Subscription onLog = game.GetWorld().GetLog().Written.Subscribe(PrintIfAmiss);
        View::Window(game.GetWorld()).Run();
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
