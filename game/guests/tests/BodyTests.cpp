/*
 * Checks guests' eyes, walking and limbs in a simulated world that the tests step by hand. The
 * tests place bodies, give an order and then step for a set time or until a condition holds. The
 * fixture's log subscription also fails a test in which a failure is logged.
 */
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"
#include "game/guests/GuestTemplates.h"
#include "game/guests/aids/NavMeshAgentController.h"
#include "game/guests/contact/VisionController.h"
#include "game/guests/ik/LimbHelpers.h"
#include "game/guests/walking/AgentAvoidance.h"
#include "game/people/Person.h"
#include "game/player/events/PauseManager.h"

#include <gmock/gmock.h>

namespace Guest
{
namespace
{

using namespace Engine;
using AgentState = AgentController::AgentState;

/// An empty floor of 20 by 20 m, with guests' bodies that are told what to do by hand.
struct BodyTest : testing::Test
{
    // The floor is two triangles that share a diagonal. Baking runs once for the whole test
    // program, as the bytes are static; each test builds its own mesh from them.
    BodyTest()
    {
        static const std::string bytes =
            BakeNavMesh(std::vector<Vec3>{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                        std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}, {.cellSize = 0.2f});
        world.Create("Floor").Add<NavSurface>(std::make_shared<NavMesh>(bytes));
    }

    AgentController& Walker(Vec3 position, float yaw = 0)
    {
        const auto build = [](Entity& root) { AssembleGuest(root, nullptr); };
        auto& walker = world.Spawn("Guest", build, nullptr, {position, AxisAngle(kUp, yaw)}).Get<AgentController>();
        walker.SetEnabled(true);
        world.Step();
        return walker;
    }

    VisionController& Head(Vec3 position, Vec3 euler)
    {
        Entity& head = world.Create("Head", {position, FromEuler(euler)});
        return head.Add<VisionController>(head, head.Add<SphereCollider>(0.2f));
    }

    Entity& Spot(Vec3 position) { return world.Create("Spot", {position}); }

    World world;
    Pause::PauseManager& pause = world.Get<Pause::PauseManager>();
    Base::Subscription onLog =
        world.GetLog().Written.Subscribe([](const LogEntry& entry) { EXPECT_FALSE(entry.IsFailure()) << entry.text; });
};

TEST_F(BodyTest, HeadsMeasureWholeMetresWithHalvesToEven)
{
    const VisionController& origin = Head({}, {});
    // 2.5 and 8.5 go down to 2 and 8 while 3.5 goes up to 4: a half goes to the even neighbour.
    for (const auto& [metres, whole] : {std::pair{2.5f, 2}, {3.4f, 3}, {3.5f, 4}, {4.5f, 4}, {8.5f, 8}, {8.6f, 9}})
        EXPECT_EQ(origin.DistanceTo(Head({0, 0, metres}, {})), whole) << metres;
}

TEST_F(BodyTest, TheVerticalZoneReachesFartherDownThanUpAndShrinksWithDistance)
{
    // Positive pitch looks down. At 2 m the limit lies between 44 and 46 degrees down and between
    // 14 and 16 up; at 3 m 14 up is already too much, while 29 down still fits.
    const struct
    {
        float pitch, metres;
        bool isInZone;
    } cases[] = {{44, 2, true}, {46, 2, false}, {-14, 2, true}, {-16, 2, false}, {-14, 3, false}, {29, 3, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Head({}, {c.pitch, 0, 0}).AngleZoneVertical(Head({0, 0, c.metres}, {})), c.isInZone) << c.pitch;
}

TEST_F(BodyTest, EyeContactNeedsBothGazesAndAFreeLine)
{
    const VisionController& guest = Head({}, {20, 4, 0});
    const VisionController& trainee = Head({0, 0, 3}, {0, 180, 0});
    EXPECT_TRUE(guest.EyeContact(trainee));
    // Six degrees off is too far for eye contact, but the line of sight still holds.
    trainee.HeadTransform->SetRotation(AxisAngle(kUp, 186));
    EXPECT_FALSE(guest.EyeContact(trainee));
    EXPECT_TRUE(guest.LineOfSight(trainee));
    Spot({0, 0, 1.5f}).Add<BoxCollider>();
    EXPECT_FALSE(guest.LineOfSight(trainee));
}

TEST_F(BodyTest, AWalkerTurnsRoundWalksArrivesOnceAndFacesItsLookTarget)
{
    AgentController& walker = Walker({0, 0, 0});
    int arrivals = 0;
    const auto onArrival = walker.OnHasArrived.Subscribe([&](Entity&) { ++arrivals; });
    Entity& target = Spot({0, 0, -5});
    ASSERT_TRUE(walker.NewTarget(target, &Spot({100, 0, -5}), true));

    world.StepFor(0.3);
    EXPECT_TRUE(walker.IsTurningOnSpot());
    EXPECT_LT(glm::length(walker.Root().Position()), 0.01f);
    // Arriving does not end the movement: the turn to the look target follows, so both are
    // awaited.
    ASSERT_TRUE(world.StepUntil([&] { return walker.HasArrived() && !walker.IsTurning(); }, 15));
    EXPECT_NEAR(walker.Root().Position().z, -5, walker.AgentErrorDistance());
    EXPECT_NEAR(YawOf(walker.Root().Forward()), 90, 2);
    world.StepFor(2);
    // The timer has to start once the turn is over, or it would read more than the two seconds
    // stepped here.
    EXPECT_NEAR(walker.ArrivedTimer(), 2, 0.1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(BodyTest, AWalkerBrakesBeforeItTurnsAndStandsFrozenInAPause)
{
    AgentController& walker = Walker({0, 0, 0});
    Entity& target = Spot({0, 0, 9});
    walker.NewTarget(target, nullptr, true);
    world.StepFor(2);

    pause.Pause(1);
    const Vec3 frozen = walker.Root().Position();
    // An order given during a pause is refused, and the walk under way goes on afterwards without
    // a new one.
    EXPECT_FALSE(walker.NewTarget(target, nullptr, true));
    world.StepFor(10);
    EXPECT_EQ(walker.Root().Position(), frozen);
    pause.Resume(1);
    world.StepFor(1);
    EXPECT_TRUE(walker.IsMoving());

    walker.TurnToPoint({9, 0, 0}, false);
    std::vector<AgentState> states = {walker.State()};
    for (int frame = 0; frame < 180; ++frame)
    {
        world.Step();
        // Notes changes only, but looks after every step, so even a state that lasts one frame
        // shows up in the sequence.
        if (walker.State() != states.back())
            states.push_back(walker.State());
    }
    EXPECT_THAT(states, testing::ElementsAre(AgentState::SlowDown, AgentState::Stopped, AgentState::TargetTurning,
                                             AgentState::Stopped));
}

TEST_F(BodyTest, TheSlowerOfTwoWalkersYieldsButNeitherForEverNorIntoAPause)
{
    AgentController& slow = Walker({0, 0, -4});
    AgentController& fast = Walker({0, 0, 4}, 180);
    // So wide that steering cannot keep them out of touch, and they stay in touch while the slow one stands.
    for (const AgentController* walker : {&slow, &fast})
        walker->Root().Child("Avoidance").Get<CapsuleCollider>().SetRadius(1.5f);
    const auto& yielding = *slow.Root().FindInChildren<AgentAvoidance>();
    slow.ToggleSpeedState(AgentController::SpeedState::Slow);
    slow.NewTarget(Spot({0, 0, 4}), nullptr, true);
    fast.NewTarget(Spot({1, 0, -3}), nullptr, true);

    // A walker that yields becomes an obstacle, which is the sign awaited here.
    ASSERT_TRUE(world.StepUntil([&] { return yielding.GetEntity().Get<NavObstacle>().IsLive(); }, 10));
    EXPECT_FALSE(fast.Root().FindInChildren<AgentAvoidance>()->IsBlocked());
    pause.Pause(1);
    // Longer than the yielding lasts, so it would end here if it ran on paused time.
    world.StepFor(20);
    EXPECT_TRUE(yielding.IsBlocked());
    EXPECT_EQ(slow.State(), AgentState::Stopped);
    pause.Resume(1);

    // Yielding ends between 5 and 7 unpaused seconds after it began: still blocked after these
    // five, over after two more.
    world.StepFor(5);
    EXPECT_TRUE(yielding.IsBlocked());
    world.StepFor(2);
    EXPECT_FALSE(yielding.GetEntity().Get<NavObstacle>().IsLive());
    EXPECT_TRUE(world.StepUntil([&] { return slow.HasArrived(); }, 30));
}

TEST_F(BodyTest, AWalkerGetsToItsSpotEvenWhenAnObstacleStandsOnIt)
{
    AgentController& walker = Walker({0, 0, 0});
    Entity& target = Spot({0, 0, 4});
    // Covers the target itself, so the exact point may be out of reach.
    target.Add<NavObstacle>().radius = 0.6f;
    walker.NewTarget(target, nullptr, true);
    EXPECT_TRUE(world.StepUntil([&] { return walker.HasArrived(); }, 20));
}

TEST_F(BodyTest, AFigureLedByItsAnimationArrivesAndTurnsOnTheSpot)
{
    Entity& figure = Spot({0, 0, 0});
    People::DressAsPerson(figure, nullptr);
    figure.Add<NavAgent>();
    auto& walker = figure.Add<NavMeshAgentController>(0.5f, 1.2f);
    world.Step();
    walker.StartMoving({5, 0, 2}, false);
    ASSERT_TRUE(world.StepUntil([&] { return walker.HasArrived(); }, 30));
    EXPECT_LT(glm::distance(figure.Position(), Vec3(5, 0, 2)), 0.3f);

    // So far away that the 0.3 m by which the figure may miss its goal turns the heading by less
    // than 0.2 degrees, which makes straight back a fair measure.
    walker.TurnToTarget({5, 0, -100});
    ASSERT_TRUE(world.StepUntil([&] { return !walker.IsTurning(); }, 5));
    EXPECT_LT(AngleBetween(figure.Forward(), -kForward), 7);
}

TEST_F(BodyTest, LimbHelpersBringHandsAndFeetToTheirGoals)
{
    Entity& figure = Spot({0, 0, 0});
    Animator& animator = People::DressAsPerson(figure, nullptr);
    const auto distance = [&](Bone bone, Vec3 goal) {
        return glm::distance(animator.BoneEntity(bone).Position(), goal);
    };

    auto& handling = figure.Add<IKControls::IKHandling>();
    const Vec3 goal(-0.2f, 1.3f, 0.35f);
    handling.hands[Side::Left].target = Spot(goal);
    world.StepFor(0.2);
    // Shows that the hand is nowhere near by itself, so the later closeness comes from the helper.
    EXPECT_GT(distance(Bone::LeftHand, goal), 0.3f);
    handling.isMasterActive = true;
    world.StepFor(0.2);
    EXPECT_LT(distance(Bone::LeftHand, goal), 0.02f);
    // Gone before the next helpers set goals on the same animator.
    handling.Destroy();

    // Only the right side gets a tracker, so only that hand is posed. The figure stands unturned
    // at the origin, which makes the pose in its own space a world position too.
    figure.Add<IKControls::IKProduct>().arms[Side::Right].handTracker = Spot({});
    // The box's top is at 0.02, half a metre above its centre; with a `feetOffset` of 0.15 the
    // ankle belongs at 0.17.
    Spot({0, -0.48f, 0}).Add<BoxCollider>();
    figure.Add<IKControls::IKFootController>();
    world.StepFor(0.2);
    EXPECT_LT(distance(Bone::RightHand, {0.22f, 1, 0.1f}), 0.02f);
    EXPECT_NEAR(animator.BoneEntity(Bone::LeftFoot).Position().y, 0.17, 0.02);
}

TEST_F(BodyTest, AnOverriddenBoneIsSetOrTurnedFurtherEachFrameAndZeroLeavesItAlone)
{
    const Vec3 rest(0, 1, 0);
    const Vec3 nudge(0, 0, 0.1f);
    // Rotation 20 replaces the bone's 30 or adds to it for 50. A set position counts from the
    // parent's origin, an added one from `rest`.
    const struct
    {
        Vec3 rotation;
        bool addRotation;
        Vec3 position;
        bool addPosition;
        float yaw;         // of the bone in its parent, after one frame
        bool nudgedToRest; // the nudge lands on the rest position rather than on the parent's origin
    } cases[] = {{{0, 0, 0}, false, {0, 0, 0}, false, 30, true},
                 {{0, 20, 0}, false, {0, 0, 0}, false, 20, true},
                 {{0, 20, 0}, true, {0, 0, 0}, false, 50, true},
                 {{0, 0, 0}, false, nudge, false, 30, false},
                 {{0, 0, 0}, false, nudge, true, 30, true}};
    for (const auto& c : cases)
    {
        Entity& bone =
            world.Create("Body", {{0, 0, 0}, AxisAngle(kUp, 90)}).AddChild("Bone", {rest, AxisAngle(kUp, 30)});
        auto& override = bone.Add<IKControls::OverrideBone>();
        override.rotation = c.rotation;
        override.addRotation = c.addRotation;
        override.position = c.position;
        override.addPosition = c.addPosition;
        // One step exactly, since an added turn grows with each frame and would read 70 after two.
        world.Step();

        EXPECT_NEAR(AngleBetween(bone.Local().rotation, AxisAngle(kUp, c.yaw)), 0, 0.01f) << c.yaw;
        // The offset is taken in the bone's own axes, which point the parent's way and then the bone's.
        const Vec3 moved = c.position == Vec3(0) ? Vec3(0) : bone.Rotation() * c.position;
        // In the nudged cases the bone's world yaw is 90 + 30 = 120, so the nudge of 0.1 becomes
        // about (0.087, 0, -0.05).
        const Vec3 expected = (c.nudgedToRest ? rest : Vec3(0)) + moved;
        EXPECT_LT(glm::distance(bone.Local().position, expected), 1e-5f) << c.yaw << " " << c.addPosition;
    }
}

} // namespace
} // namespace Guest
