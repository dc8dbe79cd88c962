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

float YawOf(const Engine::Entity& hinge)
{
    return Engine::AngleBetween(0, Engine::ToEuler(hinge.Local().rotation).y);
}

std::string Scene(Visit& visit)
{
    return visit.GetWorld().Get<Engine::Scenes>().ActiveName();
}

TEST(LessonDoor, StaysShutUntilALessonIsStarted)
{
    Visit visit;
    visit.GoInside();
    visit.Use("LessonDoor");
    EXPECT_EQ(visit.Thing("LessonDoor").Get<Engine::AudioSource>().Clip()->Name(), "DoorLocked");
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

    const auto cast = visit.Globals().TrainerBackend->GetGuestData("module1level5");
    std::vector<std::string> wanted{"player_bundles/player_audio_female_en_us"};
    for (const auto& guest : cast)
        for (const char* suffix : {"_model", "_audio_en_us"})
            wanted.push_back("guests/" + Base::ToLower(guest.Guest) + suffix);
    EXPECT_EQ(visit.GetWorld().Get<StageFramework::AssetBundlePreloader>().TotalAmountToLoad(), std::ssize(wanted));
    for (const std::string& bundle : wanted)
        EXPECT_EQ(visit.GetWorld().Get<Engine::Bundles>().StateOf(bundle), Engine::BundleState::Loaded) << bundle;
}

/// The first lesson's only guest does not arrive from the server.
class LessonDoorOverHttp : public testing::Test
{
protected:
    LessonDoorOverHttp()
    {
        platform.options.build.AssetBundleUri = platform.ServeFolder(Base::BundleFolder());
        visit.emplace(platform.options, "ann", "secret");
        visit->GoToMenu();
    }
    ~LessonDoorOverHttp() override { platform.Heal(); }

    void StartWith(Fault fault)
    {
        platform.Fail("hendrik_model.zip", std::move(fault));
        // The menu settles on the first lesson once the platform has told what the trainee has done, which a busy
        // machine can delay past the first frames of the menu.
        ASSERT_TRUE(visit->RunUntil(
            [&] {
                const auto& lesson = visit->GetWorld().Get<Area::TVSelection>().SelectedLevel;
                return lesson && lesson->LessonId == "module1level1";
            },
            20));
        visit->Click("Tv/menu/start");
    }
    void ExpectItGivesUpAndStartsAfresh()
    {
        PreloaderDoor& door = visit->The<PreloaderDoor>();
        ASSERT_TRUE(visit->RunUntil([&] { return !door.IsLoadingLevel(); }, 20));
        visit->GetWorld().GetTime().SetScale(1);
        EXPECT_TRUE(door.DoorState() == IDLEWAIT && door.Locked);
        EXPECT_EQ(door.StateText(), "Select a level on the TV first.");
        EXPECT_FALSE(visit->GetWorld().Get<Engine::Ui>().Find("LessonNote"));
        EXPECT_EQ(visit->Text("Tv/screenSaver/hint"), "Click to choose a lesson");
        EXPECT_EQ(visit->GetWorld().Get<StageFramework::AssetBundlePreloader>().CurrentAmountLoading(), 0);
        visit->StepUpToTv();
        visit->Click("Tv/header/leave");
        EXPECT_EQ(visit->Text("Tv/screenSaver/hint"), "Click to choose a lesson") << "no lesson waits any more";

        platform.Heal();
        visit->StepUpToTv();
        visit->Click("Tv/menu/start");
        EXPECT_TRUE(visit->RunUntil([&] { return door.CanOpen(); }, 20));
    }

    Platform platform;
    std::optional<Visit> visit;
};

TEST_F(LessonDoorOverHttp, GivesUpOnABundleThatFails)
{
    StartWith(Fault::Status(404));
    ExpectItGivesUpAndStartsAfresh();
}

TEST_F(LessonDoorOverHttp, CountsTheBundlesAndGivesUpOnOneThatNeverComes)
{
    StartWith(Fault::Stall());
    PreloaderDoor& door = visit->The<PreloaderDoor>();
    EXPECT_TRUE(visit->RunUntil([&] { return door.StateText() == "Level is being loaded: 2/3..."; }, 20));
    const Engine::Color before = FrameColor(*visit, "LessonDoor");
    EXPECT_TRUE(visit->RunUntil([&] { return FrameColor(*visit, "LessonDoor") != before; }, 0.1)) << "it pulses";

    door.OnLevelRequested();
    door.OnRequestOpenDoor();
    door.SetDoorState(LOADING);
    EXPECT_EQ(visit->GetWorld().Get<StageFramework::AssetBundlePreloader>().TotalAmountToLoad(), 3);
    EXPECT_FALSE(visit->Globals().Navigator->IsLevelRunning);

    visit->GetWorld().GetTime().SetScale(PreloaderDoor::kTimeOutSeconds);
    ExpectItGivesUpAndStartsAfresh();
}

TEST(BackDoor, OpensOnlyForSomeoneWhoIsLoggedIn)
{
    const Platform platform;
    Visit visit(platform.options, "ann", "secret");
    EXPECT_EQ(visit.The<Area::BackDoor>().StateText(), "No entry");
    visit.LogOutAtTheTerminal();
    EXPECT_FALSE(visit.GetWorld().Get<Area::TVSelection>().SelectedCourse);

    visit.Use("BackDoor");
    visit.Wait(3);
    EXPECT_EQ(YawOf(visit.Thing("BackDoor")), 0);
    EXPECT_TRUE(visit.The<Player::LoginPanelHighlight>().HighlightArrow->IsActive());

    visit.LogInAtTheTerminal("bob");
    visit.Use("BackDoor");
    visit.Wait(6);
    EXPECT_NEAR(YawOf(visit.Thing("BackDoor")), -95, 0.01f);
    EXPECT_FALSE(visit.The<Player::LoginPanelHighlight>().HighlightArrow->IsActive());

    visit.GoToMenu();
    visit.Wait(6);
    EXPECT_EQ(YawOf(visit.Thing("BackDoor")), 0) << "it has closed behind the trainee";
}

TEST(ShopDoors, InALessonTheEntranceStandsOpenAndTheExitIsLocked)
{
    Visit visit;
    App::EnterLesson(visit.game, "module1level1");
    EXPECT_NEAR(YawOf(visit.Thing("EntranceLeft")), 90, 0.01f);
    visit.Use("StaffExit");
    EXPECT_TRUE(visit.Thing("StaffExit").Get<Engine::AudioSource>().IsPlaying());
    visit.Wait(3);
    EXPECT_EQ(Scene(visit), App::kLevelScene);
    EXPECT_FALSE(visit.The<Player::OfficeDoorHighlight>().HighlightArrow->IsActive());
}

TEST(ShopDoors, InTheTutorialTheEntranceSwingsOpen)
{
    Visit visit;
    App::EnterTutorial(visit.game);
    EXPECT_LT(YawOf(visit.Thing("EntranceRight")), 45);
    EXPECT_TRUE(visit.RunUntil([&] { return YawOf(visit.Thing("EntranceRight")) > 89.9f; }, 60));
}

TEST(LevelSelector, AnswersOnlyATapOnItself)
{
    Visit visit({.forceTouch = true});
    const Engine::Entity& head = visit.The<Player::PlayerBase>().Head();
    Engine::Entity& effect = visit.GetWorld().Create("Effect");
    Engine::Entity& thing = visit.GetWorld().Create("Selector", {head.Position() + head.Forward() + head.Right()});
    thing.Add<Engine::SphereCollider>(0.1f);
    int requests = 0;
    auto& selector = thing.Add<Area::LevelSelector>(effect);
    selector.Listen(selector.LevelRequested, [&] { ++requests; });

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
