/*
 * Lets a trainee press things at random in the lobby, the tutorial and a lesson, and checks that
 * no error is logged and that a logout leaves no pause behind. Each seed starts its own session
 * and plays until the game quits, the user is logged out or the time is up.
 */
#include "app/Shortcuts.h"
#include "app/scenes/Scenes.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "game/player/events/PauseManager.h"
#include "stage/navigation/Navigator.h"
#include "tools/playtest/Session.h"

#include <gtest/gtest.h>

namespace Playtest
{
namespace
{

TEST(MenuPlay, BlindPressesNeverLeaveAnErrorOrAPauseBehind)
{
    constexpr int kSeeds = 8;
    constexpr double kSeconds = 120;
    const std::function<void(App::Game&)> starts[] = {App::EnterLobby, App::EnterTutorial,
                                                      [](App::Game& game) { App::EnterLesson(game, "examlevel2"); }};
    int quits = 0;
    int logouts = 0;
    // Makes 24 runs. The start goes by the seed modulo 3 and touch by modulo 4, so each start gets
    // two of the six touch runs.
    for (std::uint64_t seed = 0; seed < kSeeds * std::size(starts); ++seed)
    {
        SCOPED_TRACE(seed);
        Session session({.seed = seed, .forceTouch = seed % 4 == 3});
        Engine::World& world = session.GetWorld();
        const auto& globals = world.Get<StageFramework::TrainingGlobals>();
        starts[seed % std::size(starts)](session.game);
        world.Get<Engine::Display>().fullScreen = true;

        const auto hasLoggedOut = [&] {
            return !globals.UserSession() && world.Get<Engine::Scenes>().ActiveName() == App::kLoginLoaderScene;
        };
        session.PlayUntil(
            PressAnything(session.trainee, true), [&] { return world.HasQuit() || hasLoggedOut(); }, kSeconds);
        quits += world.HasQuit();
        if (!world.HasQuit() && hasLoggedOut())
        {
            ++logouts;
            EXPECT_FALSE(world.Get<Pause::PauseManager>().IsPaused());
            // Logging out must also leave a game that can be entered again.
            App::EnterLobby(session.game);
        }
        EXPECT_EQ(session.game.Failures(), std::vector<std::string>());
    }
    // Without a single quit or logout, the presses would not have reached the cases this test is
    // about.
    EXPECT_GT(quits, 0);
    EXPECT_GT(logouts, 0);
}

} // namespace
} // namespace Playtest
