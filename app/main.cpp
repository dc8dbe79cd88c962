#include "app/Game.h"
#include "view/Window.h"

#include <CLI/CLI.hpp>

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
