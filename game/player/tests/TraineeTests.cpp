/*
 * Drives a whole trainee through simulated keys, mouse and touches, and checks where the body ends
 * up, where it looks and how things around it respond. `Room` builds the world and turns an
 * intent, such as walking or using, into the input of the chosen rig, so the parameterised tests
 * run unchanged on both. It also counts observer events and fails the test on a logged failure.
 * Its input helpers step the world before they return, so a check placed after them sees the
 * result.
 */
#include "engine/place/Place.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/player/TraineeSetUp.h"
#include "game/player/events/ObserverHandler.h"
#include "game/player/objects/UsableObjects.h"
#include "game/player/rig/FPSLookController.h"
#include "game/player/rig/PlayerSpot.h"
#include "game/player/rig/Walking.h"
#include "stage/TrainingGlobals.h"
#include "stage/navigation/Navigator.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace ObjectInteraction;
using namespace Player;
using LookMode = FPSLookController::LookMode;
using CrosshairState = UI::Crosshair::CrosshairState;

namespace
{

/// A trainee on an empty floor, facing +z, who is worked through input alone.
class Room : public IObserver
{
public:
    explicit Room(bool isTouch = false) : _isTouch(isTouch)
    {
        // Must be set before the trainee is assembled, since the rig that suits the device is
        // switched on at creation.
        world.Get<StageFramework::NavigatorState>().IsTouchControlled = isTouch;
        // One metre thick and centred half a metre down, so the top lies at y = 0, the height
        // expected of the feet.
        Block({0, -0.5f, 0}, {60, 1, 60}).SetLayer(kFloorLayer);
        world.Assemble([this] { AddTrainee(world); });
        // Covers the kinds from 0 up to `PlayerExitedStore`. One declared after it would go
        // uncounted until this bound is moved.
        for (int kind = 0; kind <= static_cast<int>(ObservableType::PlayerExitedStore); ++kind)
            world.Get<ObserverHandler>().Subscribe(*this, ObservableType{kind});
        world.StepFor(0.1);
    }

    Entity& Block(Vec3 centre, Vec3 size = Vec3(0.5f))
    {
        return world.Create("block", {centre}).Add<BoxCollider>(size).GetEntity();
    }

    void Walk(Key key, double seconds, double frameSeconds = World::kSteppedFrameSeconds)
    {
        if (_isTouch)
        {
            const TouchStick& stick = *world.Single<TouchStick>();
            input.TouchAt(0, stick.Centre());
            // Screen y runs downwards, so W pushes the stick to (0, -1). Any other key pushes it
            // right, so on the touch rig only W and D keep their meaning.
            input.TouchAt(0, stick.Centre() + stick.Radius() * (key == Key::W ? Vec2(0, -1) : Vec2(1, 0)));
        }
        else
        {
            input.Press(key);
        }
        for (double time = 0; time < seconds; time += frameSeconds)
            world.Step(frameSeconds);
        _isTouch ? input.Lift(0) : input.Release(key);
        // The extra half second leaves time to slow to a stop, so positions read afterwards are at
        // rest.
        world.StepFor(0.5);
    }

    /// Right and down.
    void Turn(Vec2 degrees)
    {
        if (_isTouch)
        {
            const Vec2 start = input.ScreenSize() / 2.0f;
            input.TouchAt(1, start);
            // The finger must be seen at its start for one frame, so that the next frame has a
            // movement to turn by. It is finger 1, as the stick uses 0.
            world.Step();
            // Degrees become pixels: a drag over the full screen height is worth
            // `kDegreesPerScreen`.
            input.TouchAt(1, start + degrees * (input.ScreenSize().y / TouchPad::kDegreesPerScreen));
            world.Step();
            input.Lift(1);
        }
        else
        {
            // Dividing by the axis value of one pixel makes the mouse axis itself come to
            // `degrees`.
            input.MoveMouse(degrees / Input::kMouseAxisPerPixel);
        }
        world.StepFor(0.1);
    }

    void Use()
    {
        if (_isTouch)
        {
            // A touch lifted again without moving is a tap, not a turn.
            input.TouchAt(1, input.ScreenSize() / 2.0f);
            input.Lift(1);
        }
        else
        {
            input.PressAndRelease(Key::MouseLeft);
        }
        world.StepFor(0.1);
    }

    PlayerBase& Rig() { return *world.Single<PlayerBase>(); }
    FPSLookController& Look() { return *world.Single<FPSLookController>(); }
    UI::PlayerUIManager& Hud() { return *world.Single<UI::PlayerUIManager>(); }
    Vec3 Feet() { return Rig().Body().Position(); }

    void UpdateTriggered(ObservableType kind, Guest::Npc*) override { ++events[kind]; }

    // Looking up a kind that was not raised adds it with 0, so tests may read any kind.
    std::map<ObservableType, int> events;
    World world;
    Input& input = world.Get<Input>();

private:
    bool _isTouch;
    // Subscribed before the constructor's body runs, so a failure logged while the trainee is
    // being built counts too. It is declared after `world`, so it is released before the log goes
    // away.
    Base::Subscription _onLog =
        world.GetLog().Written.Subscribe([](const LogEntry& entry) { EXPECT_FALSE(entry.IsFailure()) << entry.text; });
};

class BothRigs : public testing::TestWithParam<bool>
{
protected:
    // False runs a test with mouse and keys, true with stick and touch pad.
    Room room{GetParam()};
};

// At eye height and straight ahead of a new trainee, so `Use()` meets it without any turn.
constexpr Vec3 kInFrontOfTheEyes{0, 1.65f, 2};

} // namespace

INSTANTIATE_TEST_SUITE_P(Trainee, BothRigs, testing::Bool(),
                         [](const auto& rig) { return rig.param ? "Touch" : "Mouse"; });

TEST_P(BothRigs, WalksTheWayItLooksUntilAShelfIsInTheWay)
{
    // The near face is at x = 4 - 0.5 = 3.5, and the body comes to rest about 0.3 before it. Five
    // seconds at 2.4 would otherwise lead some 12 metres on.
    room.Block({4, 1, 0}, {1, 2, 6});
    room.Turn({90, 44});
    EXPECT_NEAR(room.Look().CurrentLook().x, 90, 0.5f);
    // Of the 44 degrees asked for, the look stops at its limit of 30.
    EXPECT_NEAR(room.Look().CurrentLook().y, 30, 0.01f);

    room.Walk(Key::W, 5);
    EXPECT_LT(glm::distance(room.Feet(), Vec3(3.2f, 0, 0)), 0.1f);
    EXPECT_GT(room.events[ObservableType::PlayerMovedForward], 0);
    EXPECT_EQ(room.events[ObservableType::PlayerStopped], 1);
}

TEST_P(BothRigs, ReportsTheTurnsItMadeWhicheverWayTheBodyFaces)
{
    room.Rig().Teleport(Vec3(0), FromEuler({0, 90, 0}));
    room.world.Step();
    room.Turn({30, -10});
    // The 90 of the teleport plus the 30 turned. The pitch of -10 is upwards.
    EXPECT_NEAR(room.Look().CurrentLook().x, 120, 0.5f);
    EXPECT_NEAR(room.Look().CurrentLook().y, -10, 0.5f);
}

TEST_P(BothRigs, CoversTheSameGroundAtAnyFrameRate)
{
    room.Walk(Key::W, 6, 1.0 / 20);
    const float slowly = room.Feet().z;
    // Goes on from where the first walk ended, hence the subtraction below. Two walks of about 6 *
    // 2.4 = 14.4 metres still fit on the floor, which ends at z = 30.
    room.Walk(Key::W, 6, 1.0 / 144);
    EXPECT_GT(slowly, 12);
    EXPECT_NEAR(room.Feet().z - slowly, slowly, 0.05f * slowly);
}

TEST_P(BothRigs, KeepsToTheAllowedAxes)
{
    room.world.Single<MovementInputController>()->LimitMovement(MovementInputController::Direction::Sideways);
    room.Look().ChangeControllerState(LookMode::OnlyY, false);
    room.Turn({30, -10});
    room.Walk(Key::W, 1);
    room.Walk(Key::D, 1);
    EXPECT_NEAR(room.Look().CurrentLook().y, -10, 0.1f);
    // Also shows that the 30 degrees to the right were ignored: with the body turned, a second of
    // walking sideways would have changed z by about a metre.
    EXPECT_NEAR(room.Feet().z, 0, 0.01f);
    EXPECT_GT(room.Feet().x, 1);
}

TEST_P(BothRigs, IsTurnedBackAtTheDoorway)
{
    Entity& doorway = room.Block({0, 1, 3}, {3, 2, 0.2f});
    // A trigger does not block a body, so what keeps the feet short of 2.5 is the push from the
    // bounce layer. Four seconds unhindered would lead about 9.6 metres on.
    doorway.Get<Collider>().SetTrigger(true);
    doorway.SetTag("EntranceCollider");
    doorway.SetLayer(kBounceLayer);
    room.Walk(Key::W, 4);
    EXPECT_LT(room.Feet().z, 2.5f);
    EXPECT_GT(room.events[ObservableType::PlayerExitedStore], 0);
}

TEST_P(BothRigs, UsesAThingAgainAndAgainOnceItIsWithinReach)
{
    auto& button = room.Block({0, 1.65f, 6}).Add<ObjectSimple>();
    int uses = 0;
    button.Listen(button.selectEvents.OnActivated, [&] { ++uses; });
    // The near face is 5.75 metres away, so this use counts for nothing. The two expected below
    // come after walking about 1.5 * 2.4 = 3.6 metres closer.
    room.Use();
    EXPECT_EQ(room.Hud().Crosshair->State(), CrosshairState::Normal);

    room.Walk(Key::W, 1.5);
    EXPECT_EQ(room.Hud().Crosshair->State(), CrosshairState::HoverSelectable);
    room.Use();
    room.Use();
    EXPECT_EQ(uses, 2);
}

TEST(Objects, AHoldActsOnlyWhenItLastsAndIsNotDisabled)
{
    Room room;
    auto& litter = room.Block(kInFrontOfTheEyes).Add<ObjectPickup>(SELECTTYPE::HOLD);
    litter.GetEntity().SetTag("CleanTask");

    // `Walk` serves here to hold E for 2 seconds and let go, which is too short. Half the ring at
    // 1.25 seconds below means a full hold of 2.5, and that the first attempt left no progress
    // behind.
    room.Walk(Key::E, 2);
    room.input.Press(Key::E);
    room.world.StepFor(1.25);
    EXPECT_NEAR(room.world.Get<Ui>().Find("Hud/crosshair")->Data().value, 0.5f, 0.02f);
    // E stays down. The 3 seconds that follow would complete the hold if the thing were still
    // enabled.
    litter.ToggleInteractable(false);
    room.world.StepFor(3);
    EXPECT_FALSE(litter.IsPickedUp());

    litter.ToggleInteractable(true);
    // Long enough for a whole hold from the start, with the key still down from before.
    room.world.StepFor(3.2);
    EXPECT_FALSE(litter.GetEntity().IsActive());
    EXPECT_GT(room.events[ObservableType::TaskAvailable], 0);
}

TEST(Objects, ACrookedThingIsPutStraightAboutItsPivot)
{
    Room room;
    auto& box = room.Block(kInFrontOfTheEyes).Add<ObjectRotatorRange>();
    box.minTargetAngle = 10;
    box.targetAngle = 20;
    box.type = ObjectRotatorRange::Type::Mirror;
    box.pivotOffset = {0.2f, 0, 0};
    // The fields must be set before this step, which tilts the box.
    room.world.Step();
    // The tilt may lie anywhere from 10 to 20, hence 15 with a tolerance of 5.
    EXPECT_NEAR(AngleBetween(box.GetEntity().Rotation(), kNoRotation), 15, 5);

    room.Use();
    ASSERT_TRUE(room.world.StepUntil([&] { return box.IsDone(); }, 2));
    EXPECT_LT(AngleBetween(box.GetEntity().Rotation(), kNoRotation), 0.01f);
    // The pivot is off the centre, so tilting also shifts the box. Putting it straight has to
    // bring the position back as well.
    EXPECT_LT(glm::distance(box.GetEntity().Position(), kInFrontOfTheEyes), 0.001f);
}

TEST(Objects, WhatTurnsKeepsItsRateAtAnyFrameRateAndAUsedOneStopsAtItsTarget)
{
    // At 360 degrees a second and ten frames a second, the last step is what is left of the turn.
    const struct
    {
        float target;
        std::vector<float> steps;
    } cases[] = {{90, {36, 36, 18}}, {-90, {36, 36, 18}}, {0, {}}};
    for (const auto& [target, steps] : cases)
    {
        Room room;
        auto& box = room.Block(kInFrontOfTheEyes).Add<ObjectRotator>();
        box.targetAngle = target;
        room.world.Step();
        room.input.PressAndRelease(Key::MouseLeft);
        std::vector<float> turned;
        // Three frames are enough for a turn of 90 (36 + 36 + 18). The others must add nothing, or
        // the list would grow longer.
        for (int frame = 0; frame < 6; ++frame)
        {
            const Quat before = box.GetEntity().Rotation();
            room.world.Step(0.1);
            if (const float angle = AngleBetween(before, box.GetEntity().Rotation()); angle > 0.01f)
                turned.push_back(std::round(angle));
        }
        EXPECT_EQ(turned, steps) << target;
        EXPECT_TRUE(box.IsDone() && !box.IsInteractable()) << target;
        // The steps are compared without a sign, so this is where the direction is checked: a
        // target of 90 ends at -90 about y.
        EXPECT_LT(AngleBetween(box.GetEntity().Rotation(), FromEuler({0, -target, 0})), 0.01f) << target;
    }

    for (const double frameSeconds : {0.1, World::kSteppedFrameSeconds})
    {
        World world;
        auto& fan = world.Create("fan").Add<Rotator>();
        fan.RotateDirection = {0, 45, 0};
        // Ending just short of 2 keeps rounding in the sum from adding a step. Two seconds at 45
        // degrees each make the 90 expected.
        for (double time = 0; time < 1.999; time += frameSeconds)
            world.Step(frameSeconds);
        EXPECT_LT(AngleBetween(fan.GetEntity().Rotation(), FromEuler({0, 90, 0})), 0.5f) << frameSeconds;
    }
}

TEST(Rig, AGlideWaitsForTheMenuAndHoldsTheTraineeUntilReleased)
{
    Room room;
    auto& spot = room.world.Create("spot", {{2, 1.65f, 0}, FromEuler({0, 90, 0})}).Add<PlayerSpot>();
    spot.LookAwayRotation = {0, 180, 0};
    spot.ActivateSpot();
    room.world.StepFor(0.1);

    room.Hud().MenuToggle(true);
    const Vec3 halfway = room.Feet();
    room.world.StepFor(3);
    EXPECT_EQ(room.Feet(), halfway);
    room.Hud().MenuToggle(false);
    // The walk does two jobs: its time lets the glide finish, and its held key shows that the spot
    // keeps the trainee in place.
    room.Walk(Key::W, 3);
    EXPECT_LT(glm::distance(room.Feet(), Vec3(2, 0, 0)), 0.01f);
    EXPECT_EQ(room.Look().CurrentLookMode(), LookMode::Free);

    spot.DeactivateSpot();
    room.Walk(Key::W, 3);
    // `LookAwayRotation` faces -z, so walking forward after the release lowers z.
    EXPECT_LT(room.Feet().z, -2);
}

TEST(Rig, ASpotTellsOnceWhenItTakesTheTraineeAndOnceWhenItLetsGo)
{
    Room room;
    auto& spot = room.world.Create("spot", {{2, 1.65f, 0}, FromEuler({0, 90, 0})}).Add<PlayerSpot>();
    std::string told;
    const auto activations = spot.OnActivation.Subscribe([&] { told += "taken "; });
    const auto releases = spot.OnDeactivation.Subscribe([&] { told += "released "; });

    spot.DeactivateSpot();
    spot.ActivateSpot();
    spot.ActivateSpot();
    room.world.StepFor(0.1);
    spot.DeactivateSpot();
    spot.DeactivateSpot();
    // Of the five calls, only the first activation and the release after it tell anything. A
    // release before any activation and a repeat of either are silent.
    EXPECT_EQ(told, "taken released ");
}

TEST(Rig, AReleasedFocusStaysReleasedAndAModeSetInTheMenuAppliesAfterIt)
{
    Room room;
    room.Rig().FocusSet({5, 1, 0});
    room.world.StepFor(0.1);
    room.Rig().FocusRelease();
    // Time enough for a focus that was let go halfway to come back, which it must not.
    room.world.StepFor(2);
    EXPECT_TRUE(room.input.IsCursorCaptured());

    room.Hud().MenuToggle(true);
    room.Look().ChangeControllerState(LookMode::OnlyX, false);
    // A mode chosen with the menu open must not capture the cursor yet. It takes effect when the
    // menu closes.
    EXPECT_FALSE(room.input.IsCursorCaptured());
    room.Hud().MenuToggle(false);
    EXPECT_EQ(room.Look().CurrentLookMode(), LookMode::OnlyX);
}

TEST(Rig, ReleasingAFocusLeavesAGlideToASpotGoing)
{
    Room room;
    room.world.Create("spot", {{2, 1.65f, 0}, FromEuler({0, 90, 0})}).Add<PlayerSpot>().ActivateSpot();
    room.world.StepFor(0.1);
    // No focus was set, so this release has nothing to undo and must not cut short the glide begun
    // above.
    room.Rig().FocusRelease();
    room.world.StepFor(3);
    EXPECT_LT(glm::distance(room.Feet(), Vec3(2, 0, 0)), 0.01f);
}

TEST(Rig, BracketsFreeTheCursorExceptWhileTyping)
{
    for (const bool isTyping : {false, true})
    {
        Room room;
        room.world.Get<StageFramework::TrainingGlobals>().IsUserTyping = isTyping;
        room.Walk(Key::LeftBracket, 0.1);
        // The cursor starts out captured. The bracket frees it, unless the trainee is typing, so
        // the expected value equals `isTyping`.
        EXPECT_EQ(room.input.IsCursorCaptured(), isTyping);
    }
}
