#pragma once

#include "engine/animation/Skeleton.h"

// Motions do not turn joints. They set the controls below, from which the joints of any build are solved.
// All controls at zero are a person standing at ease. Lengths are metres and angles are degrees.
namespace Engine
{

// `Step` moves the whole person, whose feet follow. `Hips` moves the pelvis above the planted feet.
// Hips, chest and head each turn in model space, so the head stays level whatever happens below it.
// Positive pitch bows, positive yaw turns to the right and positive roll leans to the left. `Neck` juts the head out.
KESTROW_NAMED_ENUM(TrunkControl, StepX, StepZ, HipsX, HipsY, HipsZ, HipsPitch, HipsYaw, HipsRoll, ChestPitch, ChestYaw,
                   ChestRoll, HeadPitch, HeadYaw, HeadRoll, Neck, EyesPitch, EyesYaw)

// The `At` controls, from 0 to 1, take the wrist from where it hangs to a landmark. `Out`, `Up` and `Forward` move it
// on from there, and `Elbow` swings the elbow out. `Turn` brings the palm up, `Flex` bends the wrist towards the palm
// and `Tilt` towards the thumb. `Curl` runs from -1 (flat) to 1 (a fist), and `Point` keeps the index finger straight.
KESTROW_NAMED_ENUM(ArmControl, AtMouth, AtChest, AtWaist, Out, Up, Forward, Elbow, Shrug, Hunch, Turn, Flex, Tilt, Curl,
                   Point, Thumb, Spread)

// The morphs of a face, by their names in a model.
KESTROW_NAMED_ENUM(FaceShape, Blink, EyesWide, Squint, BrowsDown, BrowsInnerUp, BrowsOuterUp, BrowCocked, Smile, Frown,
                   JawOpen, Pucker, Funnel, Press, Stretch, UpperLipUp, LowerLipDown, Sneer)

using TrunkControls = EnumArray<TrunkControl, float, TrunkControl::EyesYaw>;
using ArmControls = EnumArray<ArmControl, float, ArmControl::Spread>;
using Face = EnumArray<FaceShape, float, FaceShape::Sneer>;

/// Draws a palm to a point in model space.
struct Reach
{
    Vec3 point{0};
    float weight = 0;
};

struct Controls
{
    TrunkControls trunk{};
    PerSide<ArmControls> arms{};
    PerSide<Reach> reaches{};
    Face face{};
};

} // namespace Engine
