/*
 * Drives a dressed person through a simulated world and checks what its skeleton does: feet that
 * hold still while planted, poses without jumps, hands that fetch and carry, and a gaze that
 * settles on its target. The fixture dresses one body for a test; Travel moves it, steps the world
 * and then calls a probe, so a probe sees the frame just stepped. The walking speed carries over
 * from one Travel to the next. The last test builds its own worlds, because it compares two runs.
 */
#include "engine/scene/World.h"
#include "game/people/Person.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

class PersonTest : public testing::Test
{
protected:
    /// Of a point of the rest pose, as a bone carries it.
    Vec3 InWorld(Bone bone, Vec3 restPoint) const
    {
        // The offset from the joint is taken in the rest pose and turned by the joint's present
        // rotation. The pose is relative to the body, so the body's transform comes last.
        const JointPose& joint = animator.GetPose()[bone];
        return body.Global().Apply(joint.position + joint.rotation * (restPoint - animator.GetSkeleton().joints[bone]));
    }

    void Travel(
        float speed, float turnRate, float seconds, float frame, const std::function<void()>& each = [] {})
    {
        for (int count = 0; count < seconds / frame; ++count)
        {
            // The speed eases towards its goal by a tenth of the difference per frame at 60 frames
            // a second, and by half at 12. From rest towards 1.2 m/s, the first frames at 60 give
            // 0.12 and then 0.228.
            pace = Lerp(pace, speed, 6 * frame);
            body.Place(body.Position() + body.Forward() * (pace * frame),
                       AxisAngle(kUp, turnRate * frame) * body.Rotation());
            world.Step(frame);
            each();
        }
    }

    World world{3};
    Entity& body = world.Create("Person");
    Animator& animator = People::DressAsPerson(body, nullptr);
    Hands& hands = body.Get<Hands>();
    float pace = 0;
};

} // namespace

TEST_F(PersonTest, APlantedFootStaysPut)
{
    const struct
    {
        float speed, turnRate, frame;
    } cases[] = {{0.3f, 0, 1 / 60.f},  {0.8f, 0, 1 / 60.f}, {1.2f, 0, 1 / 60.f}, {1.6f, 0, 1 / 60.f},
                 {1.1f, 50, 1 / 60.f}, {1.2f, 0, 1 / 12.f}, {0, 120, 1 / 60.f},  {0, -180, 1 / 30.f}};
    for (const auto& c : cases)
    {
        // The foot rolls on its heel and then on its ball, so one of the two must be still.
        PerSide<std::optional<std::array<Vec3, 2>>> before;
        PerSide<float> slide{};
        float worst = 0;
        int steps = 0;
        const auto measure = [&] {
            const Skeleton& skeleton = animator.GetSkeleton();
            for (const Side side : kSides)
            {
                const Bone foot = OnSide(Bone::LeftFoot, side);
                const Vec3 heel = InWorld(foot, skeleton.landmarks[Landmark::Heel] * Vec3(SignOf(side), 1, 1));
                const Vec3 ball = InWorld(foot, skeleton.joints[OnSide(Bone::LeftToes, side)]);
                const bool planted = animator.GetGait().Foot(side).planted;
                // Counts footfalls: planted now, but not in the frame before. It has to read
                // `before` ahead of the update below. A foot already planted at the first
                // measurement counts too.
                steps += planted && !before[side];
                // Adds the smaller of the two movements since the last frame: 1 mm at the heel and
                // 30 mm at the ball add 1 mm. The sum covers one plant and restarts at 0 when the
                // foot lifts.
                if (const auto& last = before[side]; planted && last)
                    slide[side] += std::min(glm::distance(heel, (*last)[0]), glm::distance(ball, (*last)[1]));
                else
                    slide[side] = 0;
                before[side] = planted ? std::optional(std::array{heel, ball}) : std::nullopt;
                worst = std::max(worst, slide[side]);
            }
        };
        Travel(c.speed, c.turnRate, 4, c.frame, measure);
        Travel(0, 0, 3, c.frame, measure);
        RecordProperty("slide " + std::to_string(&c - cases), std::to_string(worst));
        EXPECT_LT(worst, 0.02f) << c.speed << " m/s, " << c.turnRate << " degrees/s";
        EXPECT_GE(steps, 8);
        EXPECT_LT(animator.GetGait().Stepping(), 0.05f);
        for (const Side side : kSides)
            EXPECT_LT(glm::distance(animator.GetGait().Foot(side).ground, body.Position()), 0.2f);
    }
}

TEST_F(PersonTest, NothingPopsWhenMotionsInterruptEachOther)
{
    Random dice(1);
    std::vector<std::string> parameters = animator.GetMotions().parameters;
    std::erase_if(parameters,
                  [](const std::string& name) { return !name.starts_with("Is") && !name.starts_with("Do"); });
    Travel(0, 0, 1, 1 / 60.f);
    Pose before = animator.Appear().pose;
    for (int change = 0; change < 300; ++change)
    {
        const std::string& name = parameters[dice.Integer(0, static_cast<int>(parameters.size()))];
        animator.SetBool(name, !animator.GetBool(name));
        Travel(change % 20 < 10 ? 1.2f : 0, 0, dice.Real(0.1f, 0.8f), 1 / 60.f, [&] {
            const Pose pose = animator.Appear().pose;
            for (const Bone bone :
                 {Bone::Head, Bone::LeftLowerArm, Bone::RightLowerArm, Bone::RightHand, Bone::LeftFoot})
                ASSERT_LT(glm::distance(pose[bone].position, before[bone].position), 0.12f) << Base::NameOf(bone);
            // Reached only when all five bones passed, since a failed ASSERT returns from this
            // lambda alone. The next frame is then compared with the last pose that passed.
            before = pose;
        });
    }
}

TEST_F(PersonTest, FetchesThingsFromAnyShelfAndKeepsThemInThePalm)
{
    for (const Vec3 place :
         {Vec3(0.2f, 1.2f, 0.6f), Vec3(-0.2f, 0.35f, 0.9f), Vec3(0.4f, 1.7f, 0.8f), Vec3(0, 0.8f, 1.1f)})
    {
        body.Place({0, 0, 0}, kNoRotation);
        Holdable& thing = world.Create("Thing", {place}).Add<Holdable>();
        // Stays empty if the thing is never picked up; the check then reads a gap of 1 m and
        // fails.
        std::optional<float> gap;
        const auto listening =
            thing.PickedUp.Subscribe([&] { gap = glm::distance(hands.PalmPosition(Side::Right), place); });
        hands.PickUp(Side::Right, thing);
        Travel(0, 0, 2, 1 / 60.f);
        EXPECT_LT(gap.value_or(1), 0.06f) << place.y;
        Travel(1.2f, 30, 2, 1 / 60.f, [&] {
            ASSERT_LT(glm::distance(hands.PalmPosition(Side::Right), thing.GetEntity().Position()), 0.001f);
        });
        // Destroyed while still in the hand, which has to let go of it by itself.
        thing.GetEntity().Destroy();
        Travel(0, 0, 2, 1 / 60.f);
        EXPECT_EQ(hands.Held(Side::Right), nullptr);
    }
}

TEST_F(PersonTest, WhatIsMadeAtTheFeetIsInHandAtOnce)
{
    Holdable& can = body.AddChild("Can").Add<Holdable>();
    hands.PickUp(Side::Left, can);
    world.Step();
    EXPECT_EQ(hands.Held(Side::Left), &can);
    EXPECT_GT(can.GetEntity().Position().y, 0.9f);
}

TEST_F(PersonTest, TheEyesLeadAndTheHeadEndsSquareOnItsTarget)
{
    Entity& trainee = world.Create("Trainee", {{2, 1.65f, 2}});
    Gaze& gaze = body.Get<Gaze>();
    const auto offTarget = [&](Bone bone) {
        // Body space passes for world space here, since the body stays unrotated at the origin.
        const JointPose joint = animator.Appear().pose[bone];
        return std::abs(AngleBetween(YawOf(joint.rotation * kForward), YawOf(trainee.Position() - joint.position)));
    };
    gaze.ClearTarget();
    world.StepFor(1);
    gaze.LookAt(trainee);
    world.StepFor(0.08);
    EXPECT_GT(offTarget(Bone::Head), 40);
    EXPECT_NEAR(offTarget(Bone::Head) - offTarget(Bone::LeftEye), 30, 3);
    world.StepFor(1);
    Travel(0, 0, 20, 1 / 30.f, [&] { ASSERT_LT(offTarget(Bone::Head), 2); });

    // The target stays set, so it is the weight alone that turns the head away again.
    gaze.headWeight = 0;
    world.StepFor(2);
    EXPECT_GT(offTarget(Bone::Head), 40);
}

TEST(Person, MovesTheSameWhetherDrawnOrNot)
{
    const auto run = [](bool drawn) {
        World world(5);
        Animator& animator = People::DressAsPerson(world.Create("Person"), nullptr);
        for (int frame = 0; frame < 600; ++frame)
        {
            world.Step();
            if (drawn)
                (void)animator.Appear();
        }
        // The random bits show a difference that the pose may hide: had Appear drawn a number, the
        // two worlds would be out of step.
        return std::pair(animator.BoneEntity(Bone::Head).Forward(), world.GetRandom().Bits());
    };
    EXPECT_EQ(run(true), run(false));
}
