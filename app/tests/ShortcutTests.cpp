/*
 * Takes one running game through the tutorial, the lobby and two lessons, and expects no logged
 * failure at the end.
 */
#include "app/Shortcuts.h"
#include "engine/scene/Scenes.h"
#include "game/scoring/ScoreManager.h"
#include "stage/logging/GameDataLogger.h"
#include "stage/navigation/Navigator.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

using namespace StageFramework;
using testing::ElementsAre;

TEST(Scenes, EverySceneLoadsFromTheBakedBundlesInOneGame)
{
    Game game;
    Engine::World& world = game.GetWorld();
    const auto& globals = world.Get<TrainingGlobals>();

    EnterTutorial(game);
    EXPECT_THAT(world.Get<Engine::Scenes>().LoadedNames(), ElementsAre("Store", "Tutorial"));
    // The tutorial has no game round, while a lesson must have one that bears its name.
    EXPECT_FALSE(globals.GameDataLogger->GetCurrentGameRoundDto());

    EnterLobby(game);
    for (const char* lesson : {"module1level1", "module2level1"})
    {
        EnterLesson(game, lesson);
        world.StepFor(1);
        EXPECT_EQ(globals.GameDataLogger->GetCurrentGameRoundDto()->Lesson, lesson);
        EXPECT_TRUE(world.Get<Score::ScoreManager>().TaskScores());
        // Each lesson is entered from the lobby, so leftovers of the first would show in the
        // second.
        EnterLobby(game);
    }
    EXPECT_THAT(game.Failures(), testing::IsEmpty());
}

} // namespace
} // namespace App
