/*
 * Bakes the chosen recipes into bundles, or prints the recipes' names with `--list`. The options
 * are parsed first, then the surroundings that Qt needs are set up, and only then are recipes made
 * and run. An exception from that last step is printed to the error stream and gives exit code 1.
 */
#include "base/Files.h"
#include "engine/assets/BakedBundles.h"
#include "tools/bake/AllRecipes.h"
#include "tools/bake/core/Baker.h"
#include "tools/bake/core/Sources.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include <clocale>
#include <iostream>

int main(int argc, char** argv)
{
    Bake::BakeOptions options{.cacheFolder = Bake::SourcePath("build/bake-cache"), .program = "/proc/self/exe"};
    bool list = false;

    CLI::App app("Makes the game's bundles from their sources. Only what changed is made anew.");
    app.add_option("recipes", options.only, "Bake only these recipes, or these groups of them, and what they need");
    app.add_option("--output", options.outputFolder, "Where the bundles and their manifest go");
    app.add_option("--cache", options.cacheFolder, "Where earlier results are kept; safe to delete");
    app.add_flag("--list", list, "Print the names of the recipes");
    CLI11_PARSE(app, argc, argv);

    // Recipes paint with Qt, which needs an application object for its fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before `painter` so that it is destroyed after it.
    const Base::TemporaryFolder runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.Path().c_str());
    const QGuiApplication painter(argc, argv);
    // Has to follow the application object, which on Unix sets the locale from the environment and
    // could so change the decimal point.
    std::setlocale(LC_ALL, "C");

    try
    {
        if (options.outputFolder.empty())
            options.outputFolder = Engine::BakedBundleFolder();
        const Bake::Recipes recipes = Bake::AllRecipes();
        if (!list)
            Bake::BakeBundles(recipes, options, std::cout);
        else
            for (const auto& recipe : recipes)
                std::cout << recipe.name << '\n';
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
