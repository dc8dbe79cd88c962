#pragma once

#include "engine/animation/Controls.h"
#include "engine/animation/Gait.h"
#include "engine/animation/Ik.h"

// The full-body solver: from controls, footings and goals to joints. Everything here is in model space.
namespace Engine
{

struct BodyGoals
{
    PerSide<IkGoal> hands;
    PerSide<IkGoal> feet;
};

/// Poses the hips, as high as the feet let them, and the spine and head above them.
void PoseTrunk(const Skeleton& skeleton, const TrunkControls& trunk, const PerSide<Footing>& feet, Pose& pose);

// These hang on a posed trunk.
void PoseLeg(const Skeleton& skeleton, Side side, const Footing& foot, const IkGoal& goal, Pose& pose);
void PoseArm(const Skeleton& skeleton, Side side, const Controls& controls, const IkGoal& goal, Pose& pose);
void PoseFingers(const Skeleton& skeleton, Side side, const ArmControls& arm, Pose& pose);
/// `angles` are pitch and yaw within the head.
void PoseEye(const Skeleton& skeleton, Side side, Vec2 angles, Pose& pose);

/// The middle of a palm's surface, with z along the fingers and y towards the thumb.
[[nodiscard]] JointPose PalmOf(const Skeleton& skeleton, Side side, const Pose& pose);

} // namespace Engine
