/*
 * Checks the animation code from its parts up to a whole figure: limb solving, key curves, the
 * parser of motion texts, the animator and lip sync. The animator tests share a fixture that
 * parses a small motion text and steps a world, then reads the outcome from the bones' entities or
 * from the composed pose. The order of steps matters there, as a parameter or goal shows on the
 * bones only after the world has moved on.
 */
#include "base/Errors.h"
#include "engine/animation/LipSync.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TwoBoneIk, ReachesWhatItCanAndKeepsItsBones)
{
    // A limb that hangs straight down, with bones of 0.3 and 0.4.
    const LimbPose rest{{0, 0, 0}, {0, -0.3f, 0}, {0, -0.7f, 0}};
    const struct
    {
        Vec3 target, tip;
    } cases[] = {
        {{0.2f, -0.4f, 0.1f}, {0.2f, -0.4f, 0.1f}}, {{0, -2, 0}, {0, -0.7f, 0}}, {{0.01f, 0, 0}, {0.101f, 0, 0}}};
    // The first target is within reach. The second is 2 away, so the limb stretches to its full
    // 0.7. The third is nearer than the 0.1 by which the bones differ, so the tip stops just
    // outside that, at 0.101.
    for (const auto& c : cases)
    {
        const LimbPose limb = SolveTwoBone(rest, c.target, kForward);
        EXPECT_NEAR(glm::distance(limb.tip, c.tip), 0, 0.0001f);
        EXPECT_NEAR(glm::distance(limb.root, limb.joint), 0.3f, 0.0001f);
        EXPECT_NEAR(glm::distance(limb.joint, limb.tip), 0.4f, 0.0001f);
        // The joint has to bend towards kForward, so it may not lie behind the middle of the line
        // from root to tip.
        EXPECT_GE(limb.joint.z, limb.tip.z / 2 - 0.0001f);
    }
}

TEST(KeyCurve, PassesThroughItsKeysWithoutOvershooting)
{
    // The steep rise to 0.9 followed by a slow one to 1, and the turn down to -1, are where a
    // plain smooth curve would swing past its keys.
    const KeyCurve curve({{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, -1}}, false);
    EXPECT_FLOAT_EQ(curve.At(0.1f), 0.9f);
    // Past the last key the curve holds that key's value.
    EXPECT_FLOAT_EQ(curve.At(5), -1);
    for (int step = 0; step < 200; ++step)
        EXPECT_LE(std::abs(curve.At(step * 0.01f)), 1.00001f);
}

TEST(Motions, AFaultNamesItsLine)
{
    const struct
    {
        const char *text, *message;
    } cases[] = {{"HeadPitch 3", "line 1: expected"},
                 {"clip A 0", "line 1: the clip is too short"},
                 {"clip A 1 loop from 1", "line 1: the clip is too short"},
                 {"clip A nan", "line 1: nan is not a number"},
                 {"clip A 1\nTail 3", "line 2: unknown control Tail"},
                 {"clip A 1\nThird.Curl 3", "line 2: unknown control"},
                 {"clip A 1\nNeck", "line 2: the line ends too soon"},
                 {"clip A 1\nNeck 0.5:1 0.5:2", "line 2: keys"},
                 {"clip A 1\n\nlayer L\nB", "line 4: unknown clip B"},
                 {"clip A 1\nlayer L\nA while P", "line 3: unknown parameter P"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { return Motions::Parse(c.text); }, ThrowsMessage<Base::Error>(HasSubstr(c.message)));
}

class AnimatorTest : public testing::Test
{
protected:
    // Read from the head's entity, so it includes the blending and the layer weights.
    float HeadPitch() { return AnglesOf(animator.BoneEntity(Bone::Head).Forward()).x; }

    World world;
    // Must come after the world, which creates it. IK Layer has no clips of its own: its weight
    // sets how far the goals pull.
    Animator& animator =
        world.Create("Figure").Add<Animator>(Skeleton::Average(), std::make_shared<Motions>(Motions::Parse(R"(
        parameters IsLow DoJerk
        clip Low 1
            HeadPitch 20
        clip Jerk 1
            HeadPitch -10
        layer Head
            Low while IsLow
            Jerk on DoJerk
        layer IK Layer)")));
};

TEST_F(AnimatorTest, ATriggerInterruptsABoolOnce)
{
    std::vector<std::string> entered;
    const auto listening = animator.StateEntered.Subscribe([&](const std::string& name) { entered.push_back(name); });
    animator.SetBool("IsLow", true);
    world.StepFor(0.5);
    EXPECT_NEAR(HeadPitch(), 20, 0.01f);
    animator.SetTrigger("DoJerk");
    world.StepFor(0.5);
    EXPECT_NEAR(HeadPitch(), -10, 0.01f);
    // Two seconds outlast the one-second Jerk. IsLow is still set and the trigger is used up, so
    // Low comes back and stays.
    world.StepFor(2);
    animator.SetLayerWeight(animator.LayerIndex("Head"), 0.5f);
    world.Step();
    // Half the layer's weight gives half of Low's 20 degrees.
    EXPECT_NEAR(HeadPitch(), 10, 0.01f);
    EXPECT_THAT(entered, testing::ElementsAre("Low", "Jerk", "Low"));
    EXPECT_THROW(animator.SetBool("IsHigh", true), Base::MissingItemError);
}

TEST_F(AnimatorTest, AtSpeedZeroNothingPlays)
{
    animator.speed = 0;
    animator.SetBool("IsLow", true);
    world.StepFor(1);
    // Without time passing for the animator, Low does not even begin to blend in.
    EXPECT_NEAR(HeadPitch(), 0, 0.01f);
}

TEST_F(AnimatorTest, GoalsPullAsFarAsTheIkLayerLets)
{
    // In world space: with the figure moved to x = 5, the goal is 0.2 to its side, 1.3 up and 0.3
    // along z.
    const Vec3 goal{5.2f, 1.3f, 0.3f};
    animator.GetEntity().SetPosition({5, 0, 0});
    animator.goals.hands[Side::Right] = {.position = goal, .positionWeight = 1};
    world.Step();
    EXPECT_LT(glm::distance(animator.BoneEntity(Bone::RightHand).Position(), goal), 0.001f);
    animator.SetLayerWeight(animator.LayerIndex(Animator::kIkLayer), 0);
    world.Step();
    // Without the pull the hand sinks back below 1, well under the goal's height of 1.3.
    EXPECT_LT(animator.BoneEntity(Bone::RightHand).Position().y, 1);
}

TEST_F(AnimatorTest, MovingABoneCarriesThoseBelowIt)
{
    // The eye hangs from the head, so raising the head by one unit has to show in the next
    // composed pose without a world step.
    const Vec3 before = animator.Appear().pose[Bone::LeftEye].position;
    Entity& head = animator.BoneEntity(Bone::Head);
    head.SetPosition(head.Position() + kUp);
    EXPECT_NEAR(animator.Appear().pose[Bone::LeftEye].position.y, before.y + 1, 0.0001f);
}

TEST(LipSync, FollowsPhonemesOrElseLoudness)
{
    // One second of samples, silent in the first half and loud in the second.
    std::vector<std::int16_t> samples(AudioClip::kSampleRate);
    std::fill(samples.begin() + AudioClip::kSampleRate / 2, samples.end(), 6000);
    // The times are where each phoneme ends: "m" lasts from 0.3 to 0.38 and "uw" from there to
    // 0.7.
    const auto word = AudioClip::FromSamples("", samples, {{"aa", 0.3f}, {"m", 0.38f}, {"uw", 0.7f}, {"pau", 1}});
    // The samples are silent here, so the open jaw comes from "aa" alone.
    EXPECT_GT(MouthAt(*word, 0.15f)[FaceShape::JawOpen], 0.5f);
    EXPECT_LT(MouthAt(*word, 0.32f)[FaceShape::JawOpen], 0.05f);
    EXPECT_GT(MouthAt(*word, 0.5f)[FaceShape::Pucker], 0.7f);
    // The samples are loud here, yet the pause keeps the mouth shut: phonemes take precedence over
    // loudness.
    EXPECT_EQ(MouthAt(*word, 0.9f)[FaceShape::JawOpen], 0);

    // The same samples without phonemes, so the loudness moves the jaw.
    const auto noise = AudioClip::FromSamples("", samples);
    EXPECT_EQ(MouthAt(*noise, 0.2f)[FaceShape::JawOpen], 0);
    EXPECT_GT(MouthAt(*noise, 0.8f)[FaceShape::JawOpen], 0.3f);
}
