#include "app/Shortcuts.h"
#include "engine/render/Display.h"
#include "engine/ui/Ui.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/contact/VisionController.h"
#include "game/player/dialog/DialogController.h"
#include "game/player/dialog/DialogUIManager.h"
#include "game/player/objects/PersonObjects.h"
#include "game/player/rig/FPSLookController.h"
#include "game/player/rig/PlayerBase.h"
#include "game/scoring/LessonManager.h"
#include "stage/TrainingGlobals.h"
#include "stage/logging/GameDataLogger.h"
#include "tools/playtest/Session.h"

#include <gmock/gmock.h>

using namespace Playtest;

namespace
{

/// The option panel is open on the first guest.
class OpenPanel : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        App::EnterLesson(session.game, "module1level1");
        guest = session.Guest(0);
        session.Play(session.trainee.Address(guest));
        ASSERT_TRUE(session.trainee.IsChoosing());
    }

    std::size_t LinesSaid()
    {
        const auto* round = world.Get<StageFramework::TrainingGlobals>().GameDataLogger->GetCurrentGameRoundDto();
        return round->PlayerDialogs.value().size();
    }
    void ExpectFreeToGoOn()
    {
        EXPECT_FALSE(session.trainee.IsChoosing());
        EXPECT_FALSE(world.Get<Dialog::DialogController>().PickingOption);
        EXPECT_EQ(world.Single<Player::FPSLookController>()->CurrentLookMode(),
                  Player::FPSLookController::LookMode::Free);
    }

    Session session{{.seed = 2, .forceTouch = GetParam()}};
    Engine::World& world = session.GetWorld();
    Engine::Ui& ui = world.Get<Engine::Ui>();
    Handle<Guest::Npc> guest;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Dialog, OpenPanel, testing::Bool(),
                         [](const auto& rig) { return rig.param ? "Touch" : "Mouse"; });

TEST_P(OpenPanel, TakesOneChoiceOnlyAndAClickOnABusyGuestDoesNoHarm)
{
    ui.Click("Dialog/options/" + std::to_string(*session.trainee.FindOption("GroetPassend")));
    ui.Click("Dialog/options/0");
    ui.Click("Dialog/cancel");
    session.Wait(0.8);
    EXPECT_EQ(LinesSaid(), 1u);
    ASSERT_TRUE(guest->SpeechManager().InConversation());

    session.trainee.controls.Interact();
    session.Wait(0.2);
    ExpectFreeToGoOn();
    session.Play(session.trainee.Say(guest, "AfscheidPassend"));
    EXPECT_EQ(LinesSaid(), 2u);
}

TEST_P(OpenPanel, CancellingSaysNothingAndLeavesTheGuestAddressable)
{
    session.Play(session.trainee.Click("Dialog/cancel"));
    ExpectFreeToGoOn();
    EXPECT_FALSE(guest->State().LastSelectedDialogOption());

    // A choice from code counts only when it says something: not in the list's first moments, not outside the options,
    // and not a second time.
    using Dialog::DialogUIManager;
    const auto isChoosing = [&] { return session.trainee.IsChoosing(); };
    ASSERT_TRUE(session.PlayUntil(session.trainee.Address(guest), isChoosing, 60));
    EXPECT_FALSE(DialogUIManager::ForceDialogChoice(world, 1));
    session.Wait(0.3);
    EXPECT_FALSE(DialogUIManager::ForceDialogChoice(world, 99));
    EXPECT_FALSE(DialogUIManager::ForceDialogChoice(world, -1));
    EXPECT_EQ(LinesSaid(), 0u);
    EXPECT_TRUE(DialogUIManager::ForceDialogChoice(world, 1));
    EXPECT_FALSE(DialogUIManager::ForceDialogChoice(world, 0));
    EXPECT_EQ(LinesSaid(), 1u);
}

TEST_P(OpenPanel, RefitsAWindowThatChangesSizeWhileItIsOpen)
{
    // Each size's width in the panel's units, at its 720 units high, and whether it takes the layout for a small
    // screen.
    const struct
    {
        Engine::Vec2 window;
        float unitsWide;
        std::string state;
    } cases[] = {{{844, 390}, 844.0f / 390 * 720, "small"}, {{1280, 720}, 1280, ""}, {{1920, 800}, 1600, ""}};
    Engine::Widget& panel = *Handle(ui.Find("Dialog/panel"));
    for (const auto& c : cases)
    {
        world.Get<Engine::Display>().size = c.window;
        session.Wait(0.1);
        EXPECT_NEAR(panel.Size().x, c.unitsWide, 1) << c.window.x;
        EXPECT_EQ(panel.State(), c.state) << c.window.x;
    }
    EXPECT_TRUE(session.trainee.IsChoosing());
}

/// A finger does not lean the view while the panel is open, so only the mouse can carry it past a wrapping angle.
class OpenPanelWithTheMouse : public OpenPanel
{
};

INSTANTIATE_TEST_SUITE_P(Dialog, OpenPanelWithTheMouse, testing::Values(false), [](const auto&) { return "Mouse"; });

TEST_P(OpenPanelWithTheMouse, StaysOpenWhileTheViewLeansPastNorthOrSouth)
{
    using namespace Engine;
    session.Play(session.trainee.Click("Dialog/cancel"));
    // Away from the doorway, so that there is floor on every side of the guest.
    ASSERT_TRUE(session.RunUntil([&] { return guest->NpcTransform().Position().z > 4; }, 60));

    auto& rig = *world.Single<Player::PlayerBase>();
    const auto heading = [&] { return AngleBetween(0.0f, ToEuler(rig.Head().Rotation()).y); };
    // The guest lies just short of a heading where the angles wrap, and the lean carries the view past it.
    constexpr float kMetresApart = 1.6f;
    for (const float guestHeading : {-1.5f, 178.5f})
    {
        SCOPED_TRACE(guestHeading);
        session.Play(session.trainee.Address(guest));
        session.Play(session.trainee.Click("Dialog/cancel"));
        session.Wait(1);
        const Vec3 guestAt = guest->NpcTransform().Position();
        const Vec3 feet = guestAt - kMetresApart * (AxisAngle(kUp, guestHeading) * kForward);
        rig.TeleportWithLookAt({feet.x, rig.Body().Position().y, feet.z},
                               guest->VisionController().HeadTransform->Position());
        guest->NpcTransform().SetRotation(Facing(Flattened(feet - guestAt))); // face to face
        session.Play(session.trainee.Address(guest));
        ASSERT_TRUE(session.trainee.IsChoosing());
        ASSERT_NEAR(AngleBetween(guestHeading, heading()), 0, 0.5f);

        session.trainee.controls.Turn({100, 0});
        session.Wait(2);
        EXPECT_NEAR(AngleBetween(guestHeading, heading()), 3, 0.5f);
        EXPECT_TRUE(session.trainee.IsChoosing());
    }
}

TEST_P(OpenPanel, FadesAndClosesWhenTheTraineeIsPushedAway)
{
    Engine::Entity& body = *world.FindByTag("Player");
    body.SetPosition(body.Position() + 0.175f * body.Right());
    session.Wait(0.1);
    EXPECT_NEAR(ui.Find("Dialog/panel")->GetCanvas()->Alpha(), 0.5f, 0.02f);
    body.SetPosition(body.Position() + 0.1f * body.Right());
    session.Wait(0.1);
    ExpectFreeToGoOn();
}

// Pushed to within a hair of the full fade, the panel could be neither seen nor worked, yet it held the trainee and
// kept its guest waiting for a choice.
TEST_P(OpenPanel, ClosesOnceTooFaintToWork)
{
    Engine::Entity& body = *world.FindByTag("Player");
    body.SetPosition(body.Position() + 0.2492f * body.Right());
    session.Wait(0.1);
    ExpectFreeToGoOn();
    EXPECT_FALSE(world.Get<Dialog::DialogController>().PickingOption);
}

TEST_P(OpenPanel, ClosesWhenTheGuestIsGone)
{
    // As the shop lets go of a guest who cannot go on: the lesson stops waiting for him first.
    Handle(world.Single<Score::LessonManager>())->Drop(*guest);
    guest->GetEntity().Destroy();
    world.Step();
    // Before the panel has learnt of it.
    ui.Click("Dialog/options/0");
    session.Wait(0.1);
    ExpectFreeToGoOn();
    // Long enough for the lesson to ask again whether every guest has left.
    session.Wait(0.5);
    EXPECT_THAT(session.game.Failures(), testing::IsEmpty());
}

TEST_P(OpenPanel, LeavingTheShopDoesNotCarryThePickingIntoTheNextRound)
{
    App::EnterLobby(session.game);
    EXPECT_FALSE(world.Get<Dialog::DialogController>().PickingOption);
}

TEST_P(OpenPanel, WithoutTheTraineesClipTheGuestAnswersAnyway)
{
    DialogOptionPm unspoken = session.trainee.Options().at(0);
    unspoken.DialogAssetId = "Unspoken";
    world.Get<Dialog::DialogController>().PlayerChooseOption(unspoken);

    EXPECT_TRUE(session.RunUntil([&] { return guest->SpeechManager().IsSpeaking(); }, 10));
    EXPECT_THAT(session.game.Failures(),
                testing::Contains("Asset unspoken in bundle player_bundles/player_audio_female_en_us not found."));
    EXPECT_FALSE(world.Get<Dialog::DialogController>().PickingOption);
}
