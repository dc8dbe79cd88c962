/*
 * Plays the tutorial with a simulated trainee and checks which stages have ended, in what order,
 * and what state the game is left in. A Newcomer joins a session that has entered the tutorial to
 * a Pupil. FollowUntil lets the pupil do what the coach asks until a condition holds, while
 * RunUntil and Wait are given no routine to play. A typical test follows the coach to a known
 * stage, disturbs the run through the controls, the menu or a direct call, and then reads the list
 * of ended stages and the failures of the game. The Coach and Goals tests use the same steps to
 * pin down one rule at a time.
 */
#include "app/Shortcuts.h"
#include "app/menu/MenuManager.h"
#include "app/scenes/Scenes.h"
#include "backend/TrainerBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "game/player/events/PauseManager.h"
#include "game/player/rig/FPSLookController.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStage.h"
#include "game/tutorial/goals/MotionGoals.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/navigation/Navigator.h"
#include "tools/playtest/Pupil.h"

#include <gmock/gmock.h>

#include <set>

using namespace Engine;
using namespace Tutorial;

namespace Playtest
{
namespace
{

// The limit for one FollowUntil, 900 seconds, so that a tour that gets stuck fails its test
// instead of running on.
constexpr double kTourSeconds = 15 * 60;

// The order counts, as tests index into this list and compare it with the stages that ended. There
// are twelve entries: index 3 is the stage after which the extra route is inserted, and index 10,
// the talk, is the eleventh to end.
const std::vector<std::string> kMainTour = {
    "tut_stage_naarvorenlopen",  "tut_stage_rondkijkenhorizontaal", "tut_stage_rondkijkenverticaal",
    "tut_stage_colleaguevolgen", "tut_stage_zijwaartslopen",        "tut_stage_naarschoenenwand",
    "tut_stage_bekijkschoenen",  "tut_stage_naarvitrines",          "tut_stage_bekijkvitrines",
    "tut_stage_bekijkkassa",     "tut_stage_pratenmetcolleague",    "tut_stage_kiezen"};

/// A newcomer who has just arrived in the street in front of the shop.
class Newcomer : public Session
{
public:
    explicit Newcomer(const App::GameOptions& options = {.seed = 3}) : Session(options)
    {
        // The pupil is built after the tutorial has been entered. That is why it is an optional: a
        // plain member would already be built before this body runs.
        App::EnterTutorial(game);
        pupil.emplace(*this);
    }

    std::optional<Pupil> pupil;

    [[nodiscard]] bool HasStoredTheTutorialAsDone()
    {
        return Handle(StageFramework::AccountDtosFrontend::Instance(GetWorld()))
            ->GetBool(StageFramework::StaticDtos::TutorialLevelCompleted);
    }
    CoachManager& Coach() { return *Handle(CoachManager::Instance(GetWorld())); }
    /// Follows the coach until the condition holds.
    bool FollowUntil(const std::function<bool()>& condition)
    {
        // Every call starts a new Follow routine, so a test can stop the pupil, interfere, and
        // then let it go on from wherever the tour stands.
        return PlayUntil(pupil->Follow(), condition, kTourSeconds);
    }
    // The key alone is not enough: the goals must be running too, so that what the test does next
    // can count towards them.
    bool IsAsked(const std::string& key) { return pupil->StageKey() == key && pupil->AreGoalsRunning(); }
};

/// Walks forward and turns right at once, as a trainee with both hands on the controls does.
Routine WalkAndTurn(Controls& controls, World& world, double seconds)
{
    // The end is fixed once from the game clock, and the input is given again in every frame until
    // then. The controls and the world are held by reference, so they must outlive the routine.
    for (const double end = world.GetTime().GameSeconds() + seconds; world.GetTime().GameSeconds() < end;)
    {
        controls.Move({0, 1});
        controls.Turn({2, 0});
        co_await Base::NextFrame();
    }
    // Without this the trainee could keep walking after the routine has ended, and spoil what the
    // test checks next.
    controls.LetGo();
}

/// Turns by so many degrees a frame, until it is dropped.
Routine TurnOnAndOn(Controls& controls, float degrees)
{
    // The loop has no end of its own. It must be played through something that stops it, as
    // PlayUntil does when its condition holds or its time is up.
    for (;;)
    {
        controls.Turn({degrees, 0});
        co_await Base::NextFrame();
    }
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    // Order and duplicates are kept, so the same lap can be passed twice to describe a tour that
    // is walked twice.
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(Tour, TheModelTraineeTakesEveryStageWithEitherControlsAndEndsInTheLobby)
{
    // The two rounds share nothing: a new session is built for each kind of controls, so the
    // stored completion of the first cannot reach the second.
    for (const bool touch : {false, true})
    {
        SCOPED_TRACE(touch ? "touch" : "mouse and keyboard");
        Newcomer newcomer({.seed = 3, .forceTouch = touch});
        std::set<std::string> heard;
        // Looks after every step which clip the coach has, and the set keeps each name once
        // however long it plays. The handle is tested first because the run goes on into the
        // lobby, where the coach of the tutorial scene may be gone.
        newcomer.afterStep = [&, coach = Handle(&newcomer.Coach())] {
            if (coach.Get() && coach->Voice().Clip())
                heard.insert(coach->Voice().Clip()->Name());
        };
        // Checked before the tour as well as after it, so that the flag is known to have been set
        // by this run.
        EXPECT_FALSE(newcomer.HasStoredTheTutorialAsDone());
        ASSERT_TRUE(newcomer.pupil->Play(Manner::model));
        // Thirteen stages in all: the twelve of the main tour and the closing one.
        EXPECT_EQ(newcomer.pupil->Stages(), Joined({kMainTour, {"tut_stage_finished"}}));

        // A stage explains the controls in use where it has a line for each, and otherwise has one for both.
        const std::string controls = touch ? "_touch" : "_keyboard";
        // The sideways walk has a line for each kind of controls, so hearing the wrong one is an
        // error. The stage of the choice has a single line without a suffix.
        const std::string others = touch ? "_keyboard" : "_touch";
        EXPECT_TRUE(heard.contains("tut_stage_zijwaartslopen" + controls));
        EXPECT_FALSE(heard.contains("tut_stage_zijwaartslopen" + others));
        EXPECT_TRUE(heard.contains("tut_stage_kiezen"));
        EXPECT_TRUE(newcomer.HasStoredTheTutorialAsDone());
        EXPECT_THAT(newcomer.game.Failures(), testing::IsEmpty());
    }
}

TEST(Tour, OneHandAtATimeAndBothDetoursTakeEveryExtraStageAndTheWholeTourAgain)
{
    Newcomer newcomer;
    // Walking and turning one at a time leaves the combined movement unpractised, which brings in
    // the extra route with the coach.
    newcomer.pupil->usesBothHands = false;
    // The first wish accounts for the second lap, the second for the extra stage in which products
    // are looked for.
    newcomer.pupil->wishes = {"tut_player_rondleidingOpnieuw", "tut_player_productenZoeken"};
    ASSERT_TRUE(newcomer.pupil->Play(Manner::model));

    std::vector<std::string> lap = kMainTour;
    // Inserting at index 4 puts the extra route right behind following the coach and before
    // walking sideways, which makes a lap of 13 stages.
    lap.insert(lap.begin() + 4, "tut_stage_extracolleaguevolgen");
    // Two laps of 13 and the two last stages make 28 entries, so the choice of the first lap must
    // lead back to the first stage.
    EXPECT_EQ(newcomer.pupil->Stages(), Joined({lap, lap, {"tut_stage_extraproductenzoeken", "tut_stage_finished"}}));
    EXPECT_THAT(newcomer.game.Failures(), testing::IsEmpty());
}

TEST(Tour, TheRestartPutsTheCoachBackAtOnceAndTheExtraLapMustBeWalkedAgain)
{
    Newcomer newcomer;
    newcomer.pupil->usesBothHands = false;
    newcomer.pupil->wishes = {"tut_player_rondleidingOpnieuw"};
    // Read before the tour starts, to compare with the place of the coach after the restart.
    const Vec3 welcome = Handle(newcomer.GetWorld().FindByName("CoachWelcome"))->Position();
    // Twelve stages and the extra one make 13. The pupil lists a stage once it has ended, so
    // reaching this size means that the choice has been made.
    const std::size_t lap = kMainTour.size() + 1;
    ASSERT_TRUE(newcomer.FollowUntil([&] { return newcomer.pupil->Stages().size() == lap; }));

    // The first stage starts again half a second later, with the coach where she first stood.
    ASSERT_TRUE(newcomer.RunUntil([&] { return newcomer.pupil->StageKey() == kMainTour[0]; }, 5));
    EXPECT_LT(glm::length(Flattened(newcomer.Coach().CoachTransform()->Position() - welcome)), 0.01f);

    // She is sent straight to the end of the extra route, where the route before left her, so she is there at once.
    // Only coming up to her, which the last lap did, is owed anew.
    ASSERT_TRUE(newcomer.FollowUntil([&] { return newcomer.IsAsked("tut_stage_extracolleaguevolgen"); }));
    // She has arrived already, yet a second later the stage is still being asked. Her arrival
    // alone must not complete it.
    EXPECT_TRUE(newcomer.Coach().CoachIsAtLocation);
    newcomer.Wait(1);
    EXPECT_TRUE(newcomer.IsAsked("tut_stage_extracolleaguevolgen"));
    newcomer.Play(WalkAndTurn(newcomer.trainee.controls, newcomer.GetWorld(), 0.5));
    // Since the restart five stages have ended, the four up to following the coach and the extra
    // one, which makes 18. Half a second of walking and turning at once was enough for the last.
    ASSERT_EQ(newcomer.pupil->Stages().size(), lap + 5);
    EXPECT_EQ(newcomer.pupil->Stages().back(), "tut_stage_extracolleaguevolgen");
    EXPECT_THAT(newcomer.game.Failures(), testing::IsEmpty());
}

TEST(Tour, TheRandomTraineeNeverLeavesItStuck)
{
    // The even seeds, 2 and 4, play with touch and the odd ones with mouse and keyboard. The order
    // of the stages is not compared here, only that the play comes to its end without failures.
    for (const std::uint64_t seed : {1, 2, 3, 4})
    {
        SCOPED_TRACE(seed);
        Session session({.seed = seed, .forceTouch = seed % 2 == 0});
        App::EnterTutorial(session.game);
        Pupil pupil(session);
        EXPECT_TRUE(pupil.Play(Manner::random));
        EXPECT_THAT(session.game.Failures(), testing::IsEmpty());
    }
}

TEST(Tour, SkippingWhileTheNextStageIsDueStartsNoOtherAndStoresItAsDone)
{
    Newcomer newcomer;
    // One listed stage means that the first has ended and the second has not yet begun.
    ASSERT_TRUE(newcomer.FollowUntil([&] { return newcomer.pupil->Stages().size() == 1; }));
    // The next stage is due half a second after the last has ended.
    newcomer.trainee.controls.ToggleMenu();
    // A tenth of a second stays well within the half second before the next stage, so the trip to
    // the lobby starts while that stage is still due.
    newcomer.Wait(0.1);
    Handle(newcomer.GetWorld().Single<UI::Menu::MenuManager>())->ToLobby();
    // Collects the stage key whenever the condition is tested, up to the lobby. A stage that
    // started after all would add a third key.
    std::set<std::string> started;
    ASSERT_TRUE(newcomer.RunUntil(
        [&] {
            started.insert(newcomer.pupil->StageKey());
            return newcomer.pupil->IsInLobby();
        },
        30));
    // A set is sorted, so the empty key of the time without a stage comes before that of the first
    // stage.
    EXPECT_THAT(started, testing::ElementsAre("", kMainTour[0]));
    EXPECT_TRUE(newcomer.HasStoredTheTutorialAsDone());
    EXPECT_THAT(newcomer.game.Failures(), testing::IsEmpty());
}

TEST(Tour, EveryWayOutOfTheMenuWorksAtAnyMomentOfTheTour)
{
    const std::string ways[] = {"Menu/resume", "Menu/toLobby", "Menu/logOut", "Menu/quit"};
    // Six moments with four ways out make 24 runs, each with a newcomer of its own, since three of
    // the ways end the tour.
    for (const double seconds : {0.0, 2.0, 9.0, 30.0, 75.0, 140.0})
    {
        for (const std::string& way : ways)
        {
            SCOPED_TRACE(testing::Message() << way << " after " << seconds << " s");
            Newcomer newcomer;
            World& world = newcomer.GetWorld();
            world.Get<Display>().fullScreen = true;
            // The condition never holds, so this simply follows the coach for the given time. Its
            // result is of no use and is dropped.
            newcomer.PlayUntil(
                newcomer.pupil->Follow(), [] { return false; }, seconds);
            // Must be read before the menu opens: resuming counts as working when one more stage
            // than this has ended.
            const std::size_t done = newcomer.pupil->Stages().size();
            newcomer.trainee.controls.ToggleMenu();
            newcomer.Play(newcomer.trainee.Click(way));

            const auto& globals = world.Get<StageFramework::TrainingGlobals>();
            // Each way out has its own proof. Logging out needs two things at once, that the user
            // session is gone and that the login loader scene is the active one.
            const auto hasEnded = [&] {
                if (way == "Menu/resume")
                    return newcomer.pupil->Stages().size() > done;
                if (way == "Menu/toLobby")
                    return newcomer.pupil->IsInLobby();
                if (way == "Menu/logOut")
                    return !globals.UserSession() && world.Get<Scenes>().ActiveName() == App::kLoginLoaderScene;
                return world.HasQuit();
            };
            // After resuming, the pupil has to play on, or no further stage would end. The other
            // ways need no trainee and get 30 seconds.
            EXPECT_TRUE(way == "Menu/resume" ? newcomer.FollowUntil(hasEnded) : newcomer.RunUntil(hasEnded, 30));
            // A quit leaves the menu as it was.
            EXPECT_EQ(world.Get<Pause::PauseManager>().IsPaused(), way == "Menu/quit");
            EXPECT_THAT(newcomer.game.Failures(), testing::IsEmpty());
        }
    }
}

TEST(Tour, GoalsThatWereRunningWhenTheSceneWentAwayHearNothingMore)
{
    // Walking goals, and the coach's route with coming up to her.
    for (const std::string& stage : {kMainTour[0], kMainTour[3]})
    {
        SCOPED_TRACE(stage);
        Newcomer newcomer;
        ASSERT_TRUE(newcomer.FollowUntil([&] { return newcomer.IsAsked(stage); }));
        newcomer.Wait(0.5);
        // Goes through the navigator directly and not through the menu, so the scene is left while
        // its goals are still running.
        newcomer.GetWorld().Get<StageFramework::TrainingGlobals>().Navigator->LoadLobby();
        ASSERT_TRUE(newcomer.RunUntil([&] { return newcomer.pupil->IsInLobby(); }, 30));
        // The same input that would have moved those goals forward is now given in the lobby. A
        // goal that still listened could show up among the failures.
        newcomer.Play(WalkAndTurn(newcomer.trainee.controls, newcomer.GetWorld(), 2));
        EXPECT_THAT(newcomer.game.Failures(), testing::IsEmpty());
    }
}

TEST(Coach, ALineWithoutAVoiceIsLoggedAndTheTalkEndsAsIfSpoken)
{
    // A release build would show the first error and then stop the clock.
    App::GameOptions options{.seed = 3};
    options.build.Release = false;
    Newcomer newcomer(options);
    ASSERT_TRUE(newcomer.FollowUntil([&] { return newcomer.IsAsked("tut_stage_pratenmetcolleague"); }));
    const auto& lines = *newcomer.GetWorld().Get<StageFramework::TrainingGlobals>().TrainerBackend;
    // A line that the tutorial has no recording of, for her or for the trainee.
    newcomer.Coach().DialogOptionChosen({0, lines.GetDialogsRow("intro_10_Welkom"), {}, "intro_10_Welkom"});
    EXPECT_TRUE(newcomer.Coach().InConversation());

    // Nobody plays on here, so the stage can end only if the talk finishes by itself within ten
    // seconds.
    ASSERT_TRUE(newcomer.RunUntil([&] { return !newcomer.IsAsked("tut_stage_pratenmetcolleague"); }, 10));
    EXPECT_FALSE(newcomer.Coach().InConversation());
    EXPECT_EQ(newcomer.pupil->Stages().back(), "tut_stage_pratenmetcolleague");
    // Two failures are expected in this order, first the voice of the player and then that of the
    // colleague. Both show the key in lower case, though it was passed with a capital.
    EXPECT_THAT(
        newcomer.game.Failures(),
        testing::ElementsAre(testing::HasSubstr("intro_10_welkom in bundle tutorial_bundles/audio_en_us/player"),
                             testing::HasSubstr("intro_10_welkom in bundle tutorial_bundles/audio_en_us/colleague")));
}

TEST(Coach, SentToWhereSheAlreadyStandsSheArrivesAtOnce)
{
    Newcomer newcomer;
    CoachManager& coach = newcomer.Coach();
    // Two units to her side, so that the first call makes her really walk and the later ones find
    // her in place.
    Entity& spot = newcomer.GetWorld().Create("Spot", {coach.CoachTransform()->Position() + 2.0f * kRight});
    int arrivals = 0;
    const auto counting = coach.OnCoachArrived.Subscribe([&](Entity&) { ++arrivals; });

    coach.MoveCoachTo(spot, false);
    ASSERT_TRUE(newcomer.RunUntil([&] { return arrivals == 1; }, 20));
    // Every repeated call must count one arrival within a tenth of a second: the count goes from 1
    // to 2 and then to 3, with none missing and none double.
    for (const int expected : {2, 3})
    {
        coach.MoveCoachTo(spot, false);
        newcomer.Wait(0.1);
        EXPECT_EQ(arrivals, expected);
    }
}

TEST(Coach, AClickThatOpensNoDialogLeavesHerSelectable)
{
    Newcomer newcomer;
    // Here she cannot be talked to yet.
    ASSERT_TRUE(newcomer.FollowUntil([&] { return newcomer.IsAsked("tut_stage_bekijkkassa"); }));
    // Aims 1.6 units above her position, so that the click is meant for her and not for the floor
    // at her feet.
    newcomer.Play(newcomer.trainee.LookAt(newcomer.Coach().CoachTransform()->Position() + 1.6f * kUp));
    newcomer.trainee.controls.Interact();
    newcomer.Wait(0.5);
    EXPECT_FALSE(newcomer.trainee.IsChoosing());

    // The eleventh stage is the talk with her. It can end only if she can still be selected after
    // the click that led nowhere.
    ASSERT_TRUE(newcomer.FollowUntil([&] { return newcomer.pupil->Stages().size() == 11; }));
    EXPECT_EQ(newcomer.pupil->Stages().back(), "tut_stage_pratenmetcolleague");
}

TEST(Goals, ASmallTurnAcrossTheWrapOfTheYawIsASmallTurn)
{
    Session session({});
    App::EnterLobby(session.game);
    World& world = session.GetWorld();
    const auto yaw = [&] { return Handle(world.Single<Player::FPSLookController>())->CurrentLook().x; };
    const auto turnUntil = [&](float degrees, const std::function<bool()>& isThere) {
        return session.PlayUntil(TurnOnAndOn(session.trainee.controls, degrees), isThere, 30);
    };
    // Brings the yaw just below the wrap at 360. Steps of 2 degrees cannot jump over a window that
    // is 5 wide.
    ASSERT_TRUE(turnUntil(-2, [&] { return yaw() > 350 && yaw() < 355; }));

    MouseMoved goal(world);
    goal.requiredRotationDegrees = 20;
    bool isDone = false;
    const auto done = goal.OnCompleted.Subscribe([&](BaseGoal&) { isDone = true; });
    goal.Initialize();
    // From between 350 and 355 to between 2 and 5 is a turn of 7 to 15 degrees, less than the 20
    // required. Subtracting the yaws without regard to the wrap would give well over 300 and
    // complete the goal here.
    ASSERT_TRUE(turnUntil(1, [&] { return yaw() > 2 && yaw() < 5; }));
    EXPECT_FALSE(isDone);
    ASSERT_TRUE(turnUntil(1, [&] { return isDone; }));
    // The goal started above 350, and 20 degrees further is above 10, so it cannot have been
    // completed too early.
    EXPECT_GT(yaw(), 10);
    goal.Exit();
}

} // namespace
} // namespace Playtest
