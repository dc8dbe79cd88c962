#include "app/Shortcuts.h"
#include "tools/playtest/Pupil.h"

#include <gmock/gmock.h>

using namespace Playtest;

namespace
{

// The shop's layout is what the coach's lines say, so a pupil who does as it is told gets through every stage:
// in at the door, looking sideways, up and down, along the walls, to the cases and the counter, and out again.
TEST(Tutorial, APupilWhoDoesAsToldGetsThroughEveryStageOfTheShop)
{
    const std::vector<std::string> straight{
        "tut_stage_naarvorenlopen",  "tut_stage_rondkijkenhorizontaal", "tut_stage_rondkijkenverticaal",
        "tut_stage_colleaguevolgen", "tut_stage_zijwaartslopen",        "tut_stage_naarschoenenwand",
        "tut_stage_bekijkschoenen",  "tut_stage_naarvitrines",          "tut_stage_bekijkvitrines",
        "tut_stage_bekijkkassa",     "tut_stage_pratenmetcolleague",    "tut_stage_kiezen",
        "tut_stage_finished"};
    std::vector<std::string> detours = straight;
    detours.insert(detours.begin() + 4, "tut_stage_extracolleaguevolgen");
    detours.insert(detours.end() - 1, "tut_stage_extraproductenzoeken");

    for (const bool touch : {false, true})
        for (const bool takesDetours : {false, true})
        {
            SCOPED_TRACE(testing::Message() << (touch ? "touch" : "mouse") << (takesDetours ? ", detours" : ""));
            Session session({.seed = 1, .forceTouch = touch});
            App::EnterTutorial(session.game);
            Pupil pupil(session);
            if (takesDetours)
            {
                pupil.usesBothHands = false;
                pupil.wishes = {"tut_player_productenZoeken"};
            }
            EXPECT_TRUE(pupil.Play(Manner::model));
            EXPECT_EQ(pupil.Stages(), takesDetours ? detours : straight);
            EXPECT_THAT(session.game.Failures(), testing::IsEmpty());
        }
}

} // namespace
