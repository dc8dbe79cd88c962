/*
 * Follows the trainee's road between alley, TV, lesson and feedback, and checks that the TV's
 * hint, the door's text and the arrows agree on where to go next. The first test goes the whole
 * way, by mouse and by touch; the other two start a lesson, wander off by way of the terminal or
 * the TV's cross, and check that the started lesson still stands. An arrow appears only some time
 * after its reason, so waits come before the checks on arrows.
 */
#include "game/player/hud/Highlights.h"
#include "tools/playtest/tests/lobby/Visit.h"

namespace Playtest
{
namespace
{

using Area::PreloaderDoor;
using enum Area::DynamicDoor::DOORSTATE;

// Tells whether the arrow is showing now. Valid, used further down, is asked separately, as the
// two need not change at the same moment.
template <typename Highlight>
bool PointsAt(Visit& visit)
{
    return visit.The<Highlight>().HighlightArrow->IsActive();
}

class LobbyRoad : public testing::TestWithParam<bool>
{
};

TEST_P(LobbyRoad, LeadsFromTheAlleyThroughALessonToItsFeedback)
{
    Visit visit({.seed = 7, .forceTouch = GetParam()});
    // Gives the countdown before an arrow time to run out; looking at once could find none.
    visit.Wait(3);
    EXPECT_TRUE(PointsAt<Player::LoginDoorHighlight>(visit));
    EXPECT_FALSE(PointsAt<Player::LoginPanelHighlight>(visit));

    visit.GoInside();
    visit.Wait(2);
    EXPECT_TRUE(PointsAt<Player::TvHighlight>(visit));
    EXPECT_EQ(visit.Text("Tv/screenSaver/hint"), "Welcome! Click here for an introduction…");
    EXPECT_EQ(visit.The<PreloaderDoor>().StateText(), "Select a level on the TV first.");

    visit.StepUpToTv();
    visit.Click("Tv/intro/stop");
    // Tabs count from 0, so this is Level 2, which must come back on the note, in the round and in
    // the feedback.
    visit.Click("Tv/menu/tabs/1/button");
    visit.Click("Tv/menu/start");
    visit.Wait(3);
    EXPECT_EQ(visit.Text("Tv/screenSaver/hint"), "Go to the shop");
    EXPECT_EQ(visit.Text("LessonNote/lesson"), "Level 2");
    EXPECT_EQ(visit.The<PreloaderDoor>().StateText(), "Come in!");
    EXPECT_TRUE(PointsAt<Player::StoreDoorHighlight>(visit));
    EXPECT_FALSE(PointsAt<Player::TvHighlight>(visit));

    // Browsing on changes neither the lesson behind the door nor whose feedback is shown afterwards.
    visit.StepUpToTv();
    visit.Click("Tv/menu/next");
    visit.Click("Tv/header/leave");
    visit.Wait(2);

    visit.Use("LessonDoor");
    App::WaitForScene(visit.game, App::kLevelScene);
    // The level has a door of its own, which must be at rest when the trainee arrives.
    EXPECT_EQ(visit.The<Area::DynamicDoor>().DoorState(), IDLEWAIT);
    const Round round = visit.PlayRound(Manner::model);
    ASSERT_TRUE(round.ended);
    EXPECT_EQ(round.lesson, "module1level2");

    visit.Wait(3);
    EXPECT_TRUE(PointsAt<Player::OfficeDoorHighlight>(visit));
    visit.Use("StaffExit");
    App::WaitForScene(visit.game, App::kLobbyScene);
    visit.Wait(3);
    EXPECT_EQ(visit.Text("Tv/screenSaver/hint"), "Click to see scores");
    EXPECT_TRUE(PointsAt<Player::TvHighlight>(visit));

    visit.StepUpToTv();
    EXPECT_EQ(visit.Text("Tv/feedback/lesson"), "Level 2");
    // The TV has to show the guests in the order of the round's result, one line per press. The
    // press after the last guest brings the coach.
    for (const auto& line : round.result.GuestFeedback.value())
    {
        EXPECT_EQ(visit.Text("Tv/feedback/speaker"), line.Id);
        EXPECT_EQ(visit.Text("Tv/feedback/guest/line"), line.Feedback);
        visit.Click("Tv/feedback/next");
    }
    EXPECT_EQ(visit.Text("Tv/feedback/speaker"), "Feedback coach");
    visit.Click("Tv/feedback/next");
    // The menu returns to the lesson just played, not to the one browsed to before going in.
    EXPECT_EQ(visit.Text("Tv/menu/lesson"), "Level 2");
    EXPECT_EQ(visit.Text("Tv/menu/start"), round.Passed() ? "Play again" : "Try again");
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, LobbyRoad, testing::Bool());

// Using the terminal again while logged in must not undo the choice made on the TV, although it
// takes the trainee back through the login.
TEST(LobbyRoadByTheTerminal, KeepsTheTvTheDoorAndTheArrowsOnTheLessonThatWasStarted)
{
    Visit visit;
    visit.GoToMenu();
    visit.Click("Tv/menu/tabs/1/button");
    visit.Click("Tv/menu/start");
    ASSERT_TRUE(visit.RunUntil([&] { return visit.The<PreloaderDoor>().CanOpen(); }, 5));

    // Logged in, the terminal accepts the login again as soon as it is used.
    visit.Use("BackDoor");
    visit.Wait(2);
    // Passing through the inner zone and then the outer one takes the trainee out by the way a
    // visitor comes in, to where the terminal is used.
    visit.Play(visit.trainee.WalkTo(visit.Thing("InsideZone").Position()));
    visit.Play(visit.trainee.WalkTo(visit.Thing("OutsideZone").Position()));
    visit.Use("Terminal");
    visit.Click("Terminal/cancel");
    GoInside(visit);
    visit.Wait(3);

    // State, hint, door and arrow are checked separately, since one could be reset while the
    // others still show the started lesson.
    EXPECT_EQ(visit.GetWorld().Get<Area::TVState>().CurrentScreenState, Area::TVState::ScreenState::LessonSelected);
    EXPECT_EQ(visit.Text("Tv/screenSaver/hint"), "Go to the shop");
    EXPECT_EQ(visit.The<PreloaderDoor>().StateText(), "Come in!");
    EXPECT_TRUE(PointsAt<Player::StoreDoorHighlight>(visit));
    EXPECT_TRUE(visit.The<Player::StoreDoorHighlight>().Valid());
    EXPECT_FALSE(visit.The<Player::TvHighlight>().Valid());

    visit.Use("LessonDoor");
    App::WaitForScene(visit.game, App::kLevelScene);
    // What the level really runs is the last word: the texts above could be right while another
    // lesson was loaded.
    EXPECT_EQ(visit.Globals().Navigator->CurrentLessonRunner->CurrentLessonId(), "module1level2");
}

TEST(LobbyRoadByTheTvsCross, KeepsTheTvTheDoorAndTheArrowsOnTheLessonThatWasStarted)
{
    Visit visit;
    // Held by reference, so later reads see the state as it is then. The last read comes before
    // the level replaces the lobby.
    const auto& state = visit.GetWorld().Get<Area::TVState>();
    // Checks both arrows both ways, so two arrows at once fail as surely as none. With true, the
    // shop door has the arrow and the TV has not.
    const auto expectTheArrowOnlyAt = [&](bool storeDoor) {
        EXPECT_EQ(visit.The<Player::StoreDoorHighlight>().Valid(), storeDoor);
        EXPECT_EQ(visit.The<Player::TvHighlight>().Valid(), !storeDoor);
        EXPECT_EQ(PointsAt<Player::StoreDoorHighlight>(visit), storeDoor);
        EXPECT_EQ(PointsAt<Player::TvHighlight>(visit), !storeDoor);
    };
    const auto leaveByTheCross = [&] {
        // Once the countdown begun by stepping up has run out, any arrow comes from leaving.
        visit.Wait(3);
        visit.Click("Tv/header/leave");
        visit.Wait(3);
    };

    // With no lesson started, the cross leaves the menu behind, and the arrow goes back to the TV.
    visit.GoToMenu();
    leaveByTheCross();
    EXPECT_EQ(state.CurrentScreenState, Area::TVState::ScreenState::SelectLesson);
    EXPECT_EQ(visit.Text("Tv/screenSaver/hint"), "Click to choose a lesson");
    expectTheArrowOnlyAt(false);

    visit.StepUpToTv();
    visit.Click("Tv/menu/tabs/1/button");
    visit.Click("Tv/menu/start");
    ASSERT_TRUE(visit.RunUntil([&] { return visit.The<PreloaderDoor>().CanOpen(); }, 5));
    // The second round goes on from the first, with the same lesson still started. Browsing moves
    // the menu to another lesson, yet leaving must bring back the same hint, door text and arrow.
    for (const bool browses : {false, true})
    {
        SCOPED_TRACE(browses ? "having browsed to another lesson" : "straight back");
        visit.StepUpToTv();
        if (browses)
            visit.Click("Tv/menu/next");
        leaveByTheCross();
        EXPECT_EQ(state.CurrentScreenState, Area::TVState::ScreenState::LessonSelected);
        EXPECT_EQ(visit.Text("Tv/screenSaver/hint"), "Go to the shop");
        EXPECT_EQ(visit.The<PreloaderDoor>().StateText(), "Come in!");
        expectTheArrowOnlyAt(true);
    }

    visit.Use("LessonDoor");
    App::WaitForScene(visit.game, App::kLevelScene);
    EXPECT_EQ(visit.Globals().Navigator->CurrentLessonRunner->CurrentLessonId(), "module1level2");
}

} // namespace
} // namespace Playtest
