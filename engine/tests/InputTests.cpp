/*
 * Hands key, mouse and touch events to a world's Input and checks what game code reads back.
 * Events arrive between frames, and the following step turns them into that frame's state. The
 * last test also sends touches through a stick and a look pad.
 */
#include "engine/input/TouchControls.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

struct InputTest : testing::Test
{
    World world;
    Input& input = world.Get<Input>();
};

// Press and release both precede the first step, yet the click must not be lost: it is spread over
// two frames, down and held in one, up in the next.
TEST_F(InputTest, AClickBetweenTwoFramesIsSeenDownForAFrameAndThenUp)
{
    input.PressAndRelease(Key::MouseLeft);
    EXPECT_FALSE(input.IsHeld(Key::MouseLeft));
    const struct
    {
        bool down, held, up;
    } frames[] = {{true, true, false}, {false, false, true}, {false, false, false}};
    for (const auto& frame : frames)
    {
        world.Step();
        EXPECT_EQ(input.WentDown(Key::MouseLeft), frame.down);
        EXPECT_EQ(input.IsHeld(Key::MouseLeft), frame.held);
        EXPECT_EQ(input.WentUp(Key::MouseLeft), frame.up);
    }
}

TEST_F(InputTest, MouseMovementAddsUpForOneFrameAndLosingFocusLetsGo)
{
    input.SetCursorCaptured(true);
    input.Press(Key::W);
    input.MoveMouse({10, -5});
    input.MoveMouse({20, -5});
    world.Step();
    // The moves sum to (30, -10); the axes scale by 0.1 and flip the vertical sign.
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(input.Axis("Mouse Y"), 1);

    input.ReleaseAll();
    world.Step();
    EXPECT_EQ(input.Axis("Mouse X"), 0);
    EXPECT_TRUE(input.WentUp(Key::W));
    EXPECT_FALSE(input.IsHeld(Key::W));
}

TEST_F(InputTest, OnlyAShortStillTouchIsATap)
{
    const struct
    {
        float pixels, seconds;
        int taps;
    } cases[] = {{0, 0, 1}, {5, 0.2f, 1}, {60, 0.1f, 0}, {0, 1, 0}};
    // Moving 60 pixels or holding for 1 s spoils the tap; 5 pixels in 0.2 s do not.
    for (const auto& c : cases)
    {
        int taps = 0;
        const auto onTap = input.Tapped.Subscribe([&](const Tap&) { ++taps; });
        input.TouchAt(1, {600, 300});
        input.TouchAt(1, {600 + c.pixels, 300});
        world.StepFor(c.seconds);
        input.Lift(1);
        world.StepFor(0.1);
        EXPECT_EQ(taps, c.taps) << c.pixels << " pixels in " << c.seconds << " s";
    }
}

TEST_F(InputTest, OneThumbTiltsTheStickWhileTheOtherTurnsTheHead)
{
    Entity& head = world.Create("Head");
    auto& stick = head.Add<TouchStick>();
    auto& pad = head.Add<TouchPad>();
    pad.target = head;
    pad.maxDownDegrees = 30;
    int ends = 0;
    const auto onEnd = stick.MoveEnded.Subscribe([&] { ++ends; });

    input.TouchAt(0, stick.Centre());
    // Screen y grows downwards, so subtracting the radius pushes the stick fully forward.
    input.TouchAt(0, stick.Centre() - Vec2(0, stick.Radius()));
    input.TouchAt(1, {700, 600});
    input.TouchAt(1, {1060, 100});
    world.StepFor(0.1);
    EXPECT_EQ(stick.Tilt(), Vec2(0, 1));
    EXPECT_EQ(input.Axis("Vertical"), 1);
    // The drag of 360 pixels to the right gives 45 degrees; the pitch stops at maxDownDegrees.
    EXPECT_NEAR(ToEuler(head.Rotation()).y, 45, 0.01);
    EXPECT_NEAR(ToEuler(head.Rotation()).x, 30, 0.01);

    // Disabling ends the touch in progress at once, without a step.
    stick.SetEnabled(false);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(input.Axis("Vertical"), 0);
}

} // namespace
} // namespace Engine
