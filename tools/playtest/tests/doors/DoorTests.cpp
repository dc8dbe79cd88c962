/*
 * Tries the doors of the lobby and the shop as a visitor would, and judges them by hinge angle,
 * frame colour, sign text, scene and the state of the bundles. The lesson door gets most of the
 * attention: over HTTP, a platform that stalls or fails a chosen file holds its loading at a known
 * point. There StartWith plants the fault before it clicks start, StartWhileTheGuestIsHeld waits
 * until only the faulty file is missing, and ExpectItGivesUpAndStartsAfresh checks that the door
 * has reset and can load again. The other tests cover the login the back door asks for, the shop's
 * doors in a lesson and in the tutorial, and a selector worked by touch.
 */
#include "base/Checkout.h"
#include "base/Text.h"
#include "engine/assets/Bundles.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/lobby/doors/LevelSelector.h"
#include "game/player/hud/Highlights.h"
#include "game/player/rig/PlayerBase.h"
#include "stage/loading/AssetBundlePreloader.h"
#include "tools/playtest/tests/lobby/Visit.h"

namespace Playtest
{
namespace
{

using Area::PreloaderDoor;
using StandIn::Fault;
using enum Area::DynamicDoor::DOORSTATE;

Engine::Color FrameColor(Visit& visit, const std::string& door)
{
    const auto& border = visit.Thing(door + "Border2").Get<Engine::MeshRenderer>();
    return border.MaterialOf(border.GetMesh()->surfaces.at(0)).color;
}

// Signed, so a door that swings the other way reads -95 and not 265.
float YawOf(const Engine::Entity& hinge)
{
    return Engine::AngleBetween(0, Engine::ToEuler(hinge.Local().rotation).y);
}

std::string Scene(Visit& visit)
{
    return visit.GetWorld().Get<Engine::Scenes>().ActiveName();
}

/// What the lesson door fetches for the lesson: each guest's model and voice, and the trainee's voice.
std::vector<std::string> BundlesOfTheCast(Visit& visit, const std::string& lessonId)
{
    // One bundle for the trainee and two for each guest: a lesson with a single guest comes to
    // three, the total on the door's sign.
    std::vector<std::string> bundles{"player_bundles/player_audio_female_en_us"};
    for (const auto& guest : visit.Globals().TrainerBackend->GetGuestData(lessonId))
        for (const char* suffix : {"_model", "_audio_en_us"})
            bundles.push_back("guests/" + Base::ToLower(guest.Guest) + suffix);
    return bundles;
}

Engine::BundleState StateOf(Visit& visit, const std::string& bundle)
{
    return visit.GetWorld().Get<Engine::Bundles>().StateOf(bundle);
}

TEST(LessonDoor, StaysShutUntilALessonIsStarted)
{
    Visit visit;
    visit.GoInside();
    visit.Use("LessonDoor");
    EXPECT_EQ(visit.Thing("LessonDoor").Get<Engine::AudioSource>().Clip()->Name(), "DoorLocked");
    // Gives a door that wrongly opened the time to swing or to change the scene, so that the
    // checks below mean something.
    visit.Wait(3);
    EXPECT_EQ(Scene(visit), App::kLobbyScene);
    EXPECT_EQ(YawOf(visit.Thing("LessonDoor")), 0);
    EXPECT_EQ(FrameColor(visit, "LessonDoor"), (Engine::Color{1, 0, 0, 0.65f}));
}

TEST(LessonDoor, HasTheWholeCastLoadedWhenItTurnsGreen)
{
    Visit visit;
    visit.GoToMenu();
    visit.Click("Tv/menu/tabs/4/button");
    visit.Click("Tv/menu/start");
    ASSERT_TRUE(visit.RunUntil([&] { return visit.The<PreloaderDoor>().CanOpen(); }, 5));
    EXPECT_EQ(FrameColor(visit, "LessonDoor").g, 1);

    const auto wanted = BundlesOfTheCast(visit, "module1level5");
    // The loop below only shows that the wanted bundles are there. Comparing the total also
    // catches the door fetching more than the cast needs.
    EXPECT_EQ(visit.GetWorld().Get<StageFramework::AssetBundlePreloader>().TotalAmountToLoad(), std::ssize(wanted));
    for (const std::string& bundle : wanted)
        EXPECT_EQ(StateOf(visit, bundle), Engine::BundleState::Loaded) << bundle;
}

/// The first lesson's only guest does not arrive from the server. The second course's first lesson has another cast.
class LessonDoorOverHttp : public testing::Test
{
protected:
    // The bundle address has to be in the options before the visit is built from them, which is
    // why `visit` is an optional filled in here.
    LessonDoorOverHttp()
    {
        platform.options.build.AssetBundleUri = platform.ServeFolder(Base::BundleFolder());
        visit.emplace(platform.options, "ann", "secret");
        visit->GoToMenu();
    }
    // This body runs before the members are destroyed, so the faults are lifted while the visit
    // still exists.
    ~LessonDoorOverHttp() override { platform.Heal(); }

    void StartWith(Fault fault)
    {
        // Set before start is clicked, so that the first request for the model already meets the
        // fault.
        platform.Fail("hendrik_model.zip", std::move(fault));
        // The menu settles on the first lesson once the platform has told what the trainee has done, which a busy
        // machine can delay past the first frames of the menu.
        ASSERT_TRUE(visit->RunUntil(
            [&] {
                // Nothing may be selected yet in the first frames, so the pointer is checked
                // before the id.
                const auto& lesson = visit->GetWorld().Get<Area::TVSelection>().SelectedLevel;
                return lesson && lesson->LessonId == "module1level1";
            },
            20));
        visit->Click("Tv/menu/start");
    }
    /// Answers whether the door counts all but the guest's model in.
    [[nodiscard]] bool StartWhileTheGuestIsHeld()
    {
        StartWith(Fault::Stall());
        const PreloaderDoor& door = visit->The<PreloaderDoor>();
        // Two of three are the trainee's voice and the guest's voice; the third, the guest's
        // model, is held back.
        return visit->RunUntil([&] { return door.StateText() == "Level is being loaded: 2/3..."; }, 20);
    }
    void StartTheSecondCourse()
    {
        visit->StepUpToTv();
        visit->Click("Tv/menu/next");
        visit->Click("Tv/menu/start");
    }
    // Expects a load that is bound to fail. It first waits for the door to give up, then checks
    // that door, note, hint and preloader are back to where no lesson is chosen, and at last that
    // a new start succeeds.
    void ExpectItGivesUpAndStartsAfresh()
    {
        PreloaderDoor& door = visit->The<PreloaderDoor>();
        ASSERT_TRUE(visit->RunUntil([&] { return !door.IsLoadingLevel(); }, 20));
        // One caller speeds the clock up to reach the time-out; the rest has to run at the normal
        // pace.
        visit->GetWorld().GetTime().SetScale(1);
        EXPECT_TRUE(door.DoorState() == IDLEWAIT && door.Locked);
        EXPECT_EQ(door.StateText(), "Select a level on the TV first.");
        EXPECT_FALSE(visit->GetWorld().Get<Engine::Ui>().Find("LessonNote"));
        EXPECT_EQ(visit->Text("Tv/screenSaver/hint"), "Click to choose a lesson");
        EXPECT_EQ(visit->GetWorld().Get<StageFramework::AssetBundlePreloader>().CurrentAmountLoading(), 0);
        visit->StepUpToTv();
        // Leaves the menu without starting anything. Were a lesson still waiting, the hint would
        // send the trainee to the shop instead.
        visit->Click("Tv/header/leave");
        EXPECT_EQ(visit->Text("Tv/screenSaver/hint"), "Click to choose a lesson") << "no lesson waits any more";

        platform.Heal();
        visit->StepUpToTv();
        visit->Click("Tv/menu/start");
        // With the fault lifted the door must get all the way to open, so a failed load may leave
        // nothing behind that blocks the next.
        EXPECT_TRUE(visit->RunUntil([&] { return door.CanOpen(); }, 20));
    }

    // Declared before `visit`, so it is destroyed after it and the server outlasts the game that
    // talks to it.
    Platform platform{{"ORVTarvoloGreeting", "ORVTarvoloContact"}};
    std::optional<Visit> visit;
};

TEST_F(LessonDoorOverHttp, GivesUpOnABundleThatFails)
{
    // An error status is an answer, so here the door gives up without its time-out having to pass.
    StartWith(Fault::Status(404));
    ExpectItGivesUpAndStartsAfresh();
}

TEST_F(LessonDoorOverHttp, CountsTheBundlesAndGivesUpOnOneThatNeverComes)
{
    ASSERT_TRUE(StartWhileTheGuestIsHeld());
    PreloaderDoor& door = visit->The<PreloaderDoor>();
    const Engine::Color before = FrameColor(*visit, "LessonDoor");
    EXPECT_TRUE(visit->RunUntil([&] { return FrameColor(*visit, "LessonDoor") != before; }, 0.1)) << "it pulses";

    // None of these three calls may disturb a load under way: the total stays at 3, and no level
    // starts.
    door.OnLevelRequested();
    door.OnRequestOpenDoor();
    door.SetDoorState(LOADING);
    EXPECT_EQ(visit->GetWorld().Get<StageFramework::AssetBundlePreloader>().TotalAmountToLoad(), 3);
    EXPECT_FALSE(visit->Globals().Navigator->IsLevelRunning);

    // At this scale a single unscaled second covers the door's whole time-out.
    visit->GetWorld().GetTime().SetScale(PreloaderDoor::kTimeOutSeconds);
    ExpectItGivesUpAndStartsAfresh();
}

TEST_F(LessonDoorOverHttp, TakesALessonStartedWhileAnotherLoadsInItsPlace)
{
    ASSERT_TRUE(StartWhileTheGuestIsHeld());
    PreloaderDoor& door = visit->The<PreloaderDoor>();

    StartTheSecondCourse();
    EXPECT_EQ(visit->Text("LessonNote/course"), "2. Starting a conversation");
    EXPECT_EQ(visit->Text("LessonNote/lesson"), "Level 1");
    EXPECT_EQ(visit->Text("LessonNote/mission"),
              "MISSION: Even better than offering customers help right away, is to welcome them. Try it out!");
    ASSERT_TRUE(visit->RunUntil([&] { return door.CanOpen(); }, 20)) << "the held bundle is not waited for";
    EXPECT_EQ(door.StateText(), "Come in!");
    EXPECT_EQ(visit->Text("Tv/screenSaver/hint"), "Go to the shop");
    visit->Wait(3);
    EXPECT_TRUE(visit->The<Player::StoreDoorHighlight>().HighlightArrow->IsActive());
    EXPECT_FALSE(visit->The<Player::TvHighlight>().HighlightArrow->IsActive());
    const auto cast = BundlesOfTheCast(*visit, "module2level1");
    // The total is that of the new cast alone, not added to the three bundles of the lesson it
    // replaced.
    EXPECT_EQ(visit->GetWorld().Get<StageFramework::AssetBundlePreloader>().TotalAmountToLoad(), std::ssize(cast));
    for (const std::string& bundle : cast)
        EXPECT_EQ(StateOf(*visit, bundle), Engine::BundleState::Loaded) << bundle;
    // The replaced lesson's model is still on its way: the door has stopped waiting for it, but
    // its loading was not called off.
    EXPECT_EQ(StateOf(*visit, "guests/hendrik_model"), Engine::BundleState::Loading);

    // The round needs nothing more from the network.
    platform.Fail("_audio_en_us.zip", Fault::Stall());
    // From here a voice fetched late would hang, so the round can only end if the door had the
    // whole cast in before it opened.
    visit->Use("LessonDoor");
    App::WaitForScene(visit->game, App::kLevelScene);
    const Round round = visit->PlayRound(Manner::model);
    EXPECT_EQ(round.lesson, "module2level1");
    EXPECT_TRUE(round.ended);
}

TEST_F(LessonDoorOverHttp, GivesUpOnALessonStartedInPlaceOfAnotherWhenItFails)
{
    ASSERT_TRUE(StartWhileTheGuestIsHeld());
    // Both faults now stand at once: the first lesson's model hangs while the second's fails. The
    // door has to give up on the failure although the other request is still open.
    platform.Fail("johnny_model.zip", Fault::Status(404));
    StartTheSecondCourse();
    ExpectItGivesUpAndStartsAfresh();
}

TEST_F(LessonDoorOverHttp, GoesOnLoadingALessonStartedAgainAndOpensOnIt)
{
    ASSERT_TRUE(StartWhileTheGuestIsHeld());
    PreloaderDoor& door = visit->The<PreloaderDoor>();
    // A load started afresh shows the starting text until its first count.
    std::string signOnTheRequest;
    // The sign is read inside the event, at the moment of the request. After the click a load
    // begun afresh could already have counted up to 2/3 again and would look the same. `heard` has
    // to stay in scope for the subscription to last.
    const auto heard =
        visit->The<Area::TVManager>().LevelRequested.Subscribe([&] { signOnTheRequest = door.StateText(); });
    visit->StepUpToTv();
    visit->Click("Tv/menu/start");
    EXPECT_EQ(signOnTheRequest, "Level is being loaded: 2/3...");
    EXPECT_EQ(visit->Text("LessonNote/course"), "1. Greeting the customer");

    // Lets the held model through, so the load that began with the first start can finish.
    platform.Heal();
    ASSERT_TRUE(visit->RunUntil([&] { return door.CanOpen(); }, 20));
    visit->Use("LessonDoor");
    App::WaitForScene(visit->game, App::kLevelScene);
    EXPECT_EQ(visit->Globals().Navigator->CurrentLessonRunner->CurrentLessonId(), "module1level1");
}

TEST(BackDoor, OpensOnlyForSomeoneWhoIsLoggedIn)
{
    const Platform platform;
    Visit visit(platform.options, "ann", "secret");
    EXPECT_EQ(visit.The<Area::BackDoor>().StateText(), "No entry");
    visit.LogOutAtTheTerminal();
    // Logging out also clears the course chosen on the TV.
    EXPECT_FALSE(visit.GetWorld().Get<Area::TVSelection>().SelectedCourse);

    visit.Use("BackDoor");
    visit.Wait(3);
    EXPECT_EQ(YawOf(visit.Thing("BackDoor")), 0);
    // A refused visitor is shown the way: the arrow at the login panel is lit, and goes out again
    // once someone has logged in and used the door.
    EXPECT_TRUE(visit.The<Player::LoginPanelHighlight>().HighlightArrow->IsActive());

    visit.LogInAtTheTerminal("bob");
    visit.Use("BackDoor");
    visit.Wait(6);
    EXPECT_NEAR(YawOf(visit.Thing("BackDoor")), -95, 0.01f);
    EXPECT_FALSE(visit.The<Player::LoginPanelHighlight>().HighlightArrow->IsActive());

    // The way to the menu leads through this door, and the wait after it gives the door time to
    // fall shut.
    visit.GoToMenu();
    visit.Wait(6);
    EXPECT_EQ(YawOf(visit.Thing("BackDoor")), 0) << "it has closed behind the trainee";
}

TEST(ShopDoors, InALessonTheEntranceStandsOpenAndTheExitIsLocked)
{
    Visit visit;
    App::EnterLesson(visit.game, "module1level1");
    // Read without any wait, so the entrance must be open from the moment the lesson begins.
    EXPECT_NEAR(YawOf(visit.Thing("EntranceLeft")), 90, 0.01f);
    visit.Use("StaffExit");
    // Checked before the wait, because the sound may be over three seconds later.
    EXPECT_TRUE(visit.Thing("StaffExit").Get<Engine::AudioSource>().IsPlaying());
    visit.Wait(3);
    EXPECT_EQ(Scene(visit), App::kLevelScene);
    EXPECT_FALSE(visit.The<Player::OfficeDoorHighlight>().HighlightArrow->IsActive());
}

TEST(ShopDoors, InTheTutorialTheEntranceSwingsOpen)
{
    Visit visit;
    App::EnterTutorial(visit.game);
    // Read before any time passes: it shows that the door starts out less than half open, so the
    // wide angle below comes from a swing.
    EXPECT_LT(YawOf(visit.Thing("EntranceRight")), 45);
    EXPECT_TRUE(visit.RunUntil([&] { return YawOf(visit.Thing("EntranceRight")) > 89.9f; }, 60));
}

TEST(LevelSelector, AnswersOnlyATapOnItself)
{
    Visit visit({.forceTouch = true});
    const Engine::Entity& head = visit.The<Player::PlayerBase>().Head();
    Engine::Entity& effect = visit.GetWorld().Create("Effect");
    // Forward plus right lies 45 degrees off the view, well clear of a sphere of radius 0.1, so
    // the first tap misses.
    Engine::Entity& thing = visit.GetWorld().Create("Selector", {head.Position() + head.Forward() + head.Right()});
    thing.Add<Engine::SphereCollider>(0.1f);
    int requests = 0;
    auto& selector = thing.Add<Area::LevelSelector>(effect);
    selector.Listen(selector.LevelRequested, [&] { ++requests; });

    // The first pass taps beside the selector and expects nothing, then moves it straight ahead.
    // The second tap hits it, and brings exactly one request and the effect.
    for (const int expected : {0, 1})
    {
        visit.trainee.controls.Interact();
        visit.Wait(0.1);
        EXPECT_EQ(requests, expected);
        EXPECT_EQ(effect.IsActive(), expected == 1);
        thing.SetPosition(head.Position() + head.Forward());
    }
}

} // namespace
} // namespace Playtest
