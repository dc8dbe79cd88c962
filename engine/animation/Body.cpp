/*
 * Builds the joints of a person in model space from trunk and arm controls, footings and IK goals.
 * `PoseTrunk` must run first, because legs, arms and eyes hang on the hips, chest and head that it
 * writes into the shared `Pose`. `PoseArm` must come before `PoseFingers` and `PalmOf`, which
 * start from the hand. Rotations are turns away from the rest pose, so a bone without any turn
 * keeps its rest direction, and `Hang` finds a joint's place from its parent. Limbs are solved as
 * two bones with a hinge between them.
 */
#include "engine/animation/Body.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// Motions are written for an arm of this length, and scaled to others.
constexpr float kUsualArmLength = 0.52f;
/// A limb at its full length would lock, and snap when it leaves it.
constexpr float kLongestLeg = 0.998f;
constexpr float kLongestArm = 0.995f;
// Less than `kLongestArm`, so that a hanging arm keeps a slight bend and stays clear of the clamp
// in `PoseArm`.
constexpr float kHangingArm = 0.982f;

/// Where a point of the rest pose is carried by a bone.
Vec3 Carried(const Skeleton& skeleton, const Pose& pose, Bone bone, Vec3 point)
{
    return pose[bone].position + pose[bone].rotation * (point - skeleton.joints[bone]);
}

// Places a joint where its parent carries it and gives it a rotation in model space. The parent
// must be posed already, so callers work from the trunk outwards.
void Hang(const Skeleton& skeleton, Bone bone, Quat rotation, Pose& pose)
{
    pose[bone] = {Carried(skeleton, pose, ParentOf(bone), skeleton.joints[bone]), rotation};
}

/// Close enough to a slerp for neighbouring joints, and much cheaper.
Quat Between(Quat from, Quat to, float t)
{
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative keeps the blend on the short way round.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

// Finds the ankle of a foot that tips over its toes when the pitch is positive and over its heel
// otherwise, so that the pivot keeps its place on the ground. With no pitch the ankle stands at
// its rest height straight above `ground`. The right foot serves both sides, since only heights
// and depths are read from it.
Vec3 AnkleOf(const Skeleton& skeleton, const Footing& foot)
{
    const Vec3 ankle = skeleton.joints[Bone::RightFoot];
    const Vec3 pivotAtRest = foot.pitch > 0 ? skeleton.joints[Bone::RightToes] : skeleton.landmarks[Landmark::Heel];
    const Vec3 pivot{0, pivotAtRest.y, pivotAtRest.z - ankle.z};
    const Vec3 rolled = pivot + AxisAngle(kRight, foot.pitch) * (kUp * ankle.y - pivot);
    return foot.ground + AxisAngle(kUp, foot.yaw) * rolled + kUp * foot.lift;
}

// Turns of the two bones away from rest, and the axis that the middle joint bends about.
struct LimbTurns
{
    Quat upper;
    Quat lower;
    Vec3 hinge;
};

/// How far the two bones of a limb have turned from rest, given that its middle joint is a hinge.
LimbTurns TurnsOf(const LimbPose& rest, Vec3 restPole, const LimbPose& limb, Vec3 pole)
{
    // A bone's direction alone leaves its twist open. Pairing it with the hinge, at rest and in
    // the pose, fixes a full frame for each, and the turn leads from one frame to the other.
    const Vec3 restHinge = glm::cross(Normalized(restPole), rest.tip - rest.root);
    const Vec3 hinge = Normalized(glm::cross(pole, limb.tip - limb.root));
    return {Facing(limb.joint - limb.root, hinge) * glm::conjugate(Facing(rest.joint - rest.root, restHinge)),
            Facing(limb.tip - limb.joint, hinge) * glm::conjugate(Facing(rest.tip - rest.joint, restHinge)), hinge};
}

LimbPose SolveFrom(Vec3 root, const LimbPose& rest, Vec3 target, Vec3 pole)
{
    // Moves the whole resting limb to the new root, which keeps the lengths of its bones.
    const Vec3 shift = root - rest.root;
    return SolveTwoBone({root, rest.joint + shift, rest.tip + shift}, target, pole);
}

/// The hand at rest, with z along the fingers and y towards the thumb.
Quat HandFrame(const Skeleton& skeleton, Side side)
{
    const auto at = [&](Bone bone) { return skeleton.joints[OnSide(bone, side)]; };
    return Facing(at(Bone::LeftMiddle1) - at(Bone::LeftHand), at(Bone::LeftIndex1) - at(Bone::LeftLittle1));
}

/// From the wrist to the middle of the palm, in the hand's frame.
Vec3 PalmOffset(const Skeleton& skeleton, Side side)
{
    const float length = glm::distance(skeleton.joints[Bone::RightHand], skeleton.joints[Bone::RightMiddle1]);
    // Scaled by the distance from wrist to middle knuckle, so it fits hands of any size. Only the
    // sideways part changes sign between the hands.
    return Vec3(-SignOf(side) * 0.2f, -0.06f, 0.8f) * length;
}

// Works out where the controls want the wrist: from hanging, towards the landmarks, then on by the
// free offsets. It reads the upper arm's position, so `PoseCollar` must have run for this side.
Vec3 WristTarget(const Skeleton& skeleton, Side side, const ArmControls& arm, const Pose& pose)
{
    using enum ArmControl;
    const Vec3 mirror{SignOf(side), 1, 1};
    const float length = skeleton.ArmLength();
    const Vec3 shoulder = pose[OnSide(Bone::LeftUpperArm, side)].position;
    const Quat heading = AxisAngle(kUp, YawOf(pose[Bone::Chest].rotation * kForward));

    // An arm hangs by its weight, however the chest leans, and just clears the thigh.
    const Vec3 thigh = Carried(skeleton, pose, Bone::Hips, skeleton.landmarks[Landmark::Thigh] * mirror);
    // The distance by which the thigh stands out beyond the shoulder, plus a margin. A thigh 0.03
    // further in gives 0.012, which the lower limit raises to 0.02.
    const float out = std::max(glm::dot(thigh - shoulder, heading * kRight) * mirror.x + 0.042f, 0.02f);
    const Vec3 hanging = shoulder + heading * Normalized(Vec3(out, -length, 0.045f) * mirror) * (length * kHangingArm);

    Vec3 wrist = hanging;
    const struct
    {
        ArmControl control;
        Landmark landmark;
        Bone bone;
        float detour; ///< On its way there, the hand goes round the body.
    } anchors[] = {{AtMouth, Landmark::Mouth, Bone::Head, 0.7f},
                   {AtChest, Landmark::Breastbone, Bone::Chest, 0.55f},
                   {AtWaist, Landmark::Waist, Bone::Hips, 0}};
    // Each share adds its own offset from the hanging wrist, so several anchors sum up and are not
    // averaged. The detour is zero at shares 0 and 1 and largest halfway: for the mouth 0.7 * 0.5
    // * 0.5 = 0.175 forward.
    for (const auto& anchor : anchors)
        if (const float share = arm[anchor.control]; share != 0)
            wrist +=
                (Carried(skeleton, pose, anchor.bone, skeleton.landmarks[anchor.landmark] * mirror) - hanging) * share +
                heading * kForward * (anchor.detour * share * (1 - share));
    // An arm of 0.65 moves 1.25 times as far as the controls say. The mirror makes a positive
    // `Out` lead away from the body on both sides.
    return wrist + heading * (Vec3(arm[Out], arm[Up], arm[Forward]) * mirror) * (length / kUsualArmLength);
}

/// The collar follows a hand that rises or reaches out.
void PoseCollar(const Skeleton& skeleton, Side side, const Controls& controls, Pose& pose)
{
    using enum ArmControl;
    constexpr float kRelaxedDegrees = -5;
    const ArmControls& arm = controls.arms[side];
    // An `Up` of 0.5 alone gives -5 + 4 = -1 degree.
    const float raise = kRelaxedDegrees + arm[Shrug] + 8 * arm[Up] + 5 * arm[AtMouth];
    const float hunch =
        arm[Hunch] + 14 * arm[Forward] + 8 * (arm[AtMouth] + arm[AtChest] + controls.reaches[side].weight);
    // Only an elbow swung outwards lifts the shoulder: 40 degrees turn the slope from -15 to -5.
    const float slope = -15 + 0.25f * std::max(arm[Elbow], 0.0f);
    const Quat collar = pose[Bone::Chest].rotation * FromEuler(Vec3(0, -hunch, raise) * SignOf(side));
    Hang(skeleton, OnSide(Bone::LeftCollar, side), collar, pose);
    Hang(skeleton, OnSide(Bone::LeftShoulder, side), collar * AxisAngle(kForward, slope * SignOf(side)), pose);
    // Only the position matters here, as the root of the arm. `PoseArm` replaces the rotation once
    // the elbow is known.
    Hang(skeleton, OnSide(Bone::LeftUpperArm, side), collar, pose);
}

} // namespace

void PoseTrunk(const Skeleton& skeleton, const TrunkControls& trunk, const PerSide<Footing>& feet, Pose& pose)
{
    using enum TrunkControl;
    constexpr float kDeepestSag = 0.12f;

    // In a turn the head leads, and the hips trail with the feet.
    const float trail = (AngleBetween(0.0f, feet[Side::Left].yaw) + AngleBetween(0.0f, feet[Side::Right].yaw)) / 2;
    // With both feet trailing by 20 degrees, the hips turn by 12, the chest by 6 and the head not
    // at all. Equal toe-outs to left and right cancel in the average.
    const Quat hips = FromEuler({trunk[HipsPitch], trunk[HipsYaw] + 0.6f * trail, trunk[HipsRoll]});
    const Quat chest = FromEuler({trunk[ChestPitch], trunk[ChestYaw] + 0.3f * trail, trunk[ChestRoll]});
    const Quat head = FromEuler({trunk[HeadPitch], trunk[HeadYaw], trunk[HeadRoll]});

    const float leg = skeleton.LegLength() * kLongestLeg;
    const Vec3 rest = skeleton.joints[Bone::Hips];
    const Vec3 socket = skeleton.joints[Bone::RightUpperLeg];
    // The height of the hips when a leg of nearly full length stands upright on a flat foot. The
    // last two terms lead from the hip socket up to the hips joint.
    const float standing = skeleton.joints[Bone::RightFoot].y + leg + rest.y - socket.y;
    Vec3 position{trunk[StepX] + trunk[HipsX], standing + trunk[HipsY],
                  rest.z - socket.z + trunk[StepZ] + trunk[HipsZ]};
    float sag = 0;
    for (const Side side : kSides)
    {
        const Vec3 hip = position + hips * (skeleton.joints[OnSide(Bone::LeftUpperLeg, side)] - rest);
        const Vec3 span = hip - AnkleOf(skeleton, feet[side]);
        // How far this hip must come down for its leg to reach the ankle. With a leg of 0.9 and an
        // ankle 0.3 away sideways, the hip may be 0.849 above the ankle, so one at 0.9 sags by
        // 0.051. The inner limit keeps the root real when the foot is further off than the leg is
        // long.
        sag = std::max(sag, span.y - std::sqrt(std::max(0.0f, leg * leg - span.x * span.x - span.z * span.z)));
    }
    // The needier leg decides. Because `sag` starts at 0, this step never raises the hips, and
    // beyond the cap the body stops sinking even if a foot stays out of reach.
    position.y -= std::min(sag, kDeepestSag);

    pose[Bone::Hips] = {position, hips};
    // From here upwards each bone hangs on one already placed, so the order counts. Spine and ribs
    // share out the bend between hips and chest.
    Hang(skeleton, Bone::Spine, Between(hips, chest, 0.35f), pose);
    Hang(skeleton, Bone::Ribs, Between(hips, chest, 0.7f), pose);
    Hang(skeleton, Bone::Chest, chest, pose);
    // The extra turn tips only the neck. The head is carried along but keeps its own rotation, so
    // it juts out without nodding.
    Hang(skeleton, Bone::Neck, Between(chest, head, 0.45f) * AxisAngle(kRight, trunk[Neck]), pose);
    Hang(skeleton, Bone::Head, head, pose);
}

// Solves a leg from the posed hips down to the footing, with the goal blended over it by its
// weights. At zero weights the footing alone decides.
void PoseLeg(const Skeleton& skeleton, Side side, const Footing& foot, const IkGoal& goal, Pose& pose)
{
    const Bone thigh = OnSide(Bone::LeftUpperLeg, side);
    const Bone shin = OnSide(Bone::LeftLowerLeg, side);
    const Bone ankle = OnSide(Bone::LeftFoot, side);
    const LimbPose rest{skeleton.joints[thigh], skeleton.joints[shin], skeleton.joints[ankle]};
    const Vec3 hip = Carried(skeleton, pose, Bone::Hips, rest.root);

    // The knee points mostly where the foot does, and partly where the hips do.
    const Vec3 ahead = AxisAngle(kUp, foot.yaw) * kForward + pose[Bone::Hips].rotation * kForward * 0.5f;
    const Vec3 pole = Lerp(ahead, Normalized(goal.hint - hip), goal.hintWeight);
    const LimbPose leg = SolveFrom(hip, rest, Lerp(AnkleOf(skeleton, foot), goal.position, goal.positionWeight), pole);
    const LimbTurns turns = TurnsOf(rest, kForward, leg, pole);
    const Quat sole = Between(FromEuler({foot.pitch, foot.yaw, 0}), goal.rotation, goal.rotationWeight);

    pose[thigh] = {hip, turns.upper};
    pose[shin] = {leg.joint, turns.lower};
    pose[ankle] = {leg.tip, sole};
    // Bends the toes back against the sole. With a pitch and a toe bend of 30 degrees each, the
    // heel is up and the toes lie flat.
    Hang(skeleton, OnSide(Bone::LeftToes, side), sole * AxisAngle(kRight, -foot.toeBend), pose);
}

// Works from the collar outwards: it settles the wrist, then the elbow, then the hand, and last
// spreads the twist over the bones between them. A `Reach` overrides the controls by its weight,
// and the IK goal overrides both.
void PoseArm(const Skeleton& skeleton, Side side, const Controls& controls, const IkGoal& goal, Pose& pose)
{
    using enum ArmControl;
    constexpr float kRelaxedElbowDegrees = 20;
    constexpr float kRelaxedTurnDegrees = -12;
    const ArmControls& arm = controls.arms[side];
    const float sign = SignOf(side);
    const auto bone = [side](Bone left) { return OnSide(left, side); };
    const LimbPose rest{skeleton.joints[bone(Bone::LeftUpperArm)], skeleton.joints[bone(Bone::LeftLowerArm)],
                        skeleton.joints[bone(Bone::LeftHand)]};

    PoseCollar(skeleton, side, controls, pose);
    const Vec3 shoulder = pose[bone(Bone::LeftUpperArm)].position;
    const Reach& reach = controls.reaches[side];
    // The wrist stops short of the point by the palm's distance along the hand, so that the palm
    // arrives there and not the wrist.
    const Vec3 reaching = reach.point - Normalized(reach.point - shoulder) * PalmOffset(skeleton, side).z;
    Vec3 wrist = Lerp(WristTarget(skeleton, side, arm, pose), reaching, reach.weight);
    // The limit comes after all blending, so even a goal far away cannot pull the arm out
    // straight.
    wrist = MoveTowards(shoulder, Lerp(wrist, goal.position, goal.positionWeight), skeleton.ArmLength() * kLongestArm);

    // The elbow points back when the arm hangs, and down when it is held forward.
    const Quat chest = pose[Bone::Chest].rotation;
    const Vec3 along = glm::conjugate(chest) * Normalized(wrist - shoulder);
    // The two constants are at right angles: an arm held forward and down, and its elbow's
    // direction. Turning the first onto the actual arm carries the elbow along. It ends up
    // straight back for a hanging arm and straight down for one held level in front.
    const Vec3 tucked = RotationBetween({0, -0.5f, 0.87f}, along) * Vec3(0, -0.87f, -0.5f);
    const Vec3 natural = chest * (AxisAngle(along, sign * (kRelaxedElbowDegrees + arm[Elbow])) * tucked);
    const Vec3 pole = Lerp(natural, Normalized(goal.hint - (shoulder + wrist) / 2.0f), goal.hintWeight);
    const LimbPose limb = SolveFrom(shoulder, rest, wrist, pole);
    // At rest the hinge comes from the bend of the arm itself, so the rest pose must not have a
    // perfectly straight arm.
    const LimbTurns turns = TurnsOf(rest, rest.joint - rest.root, limb, pole);

    const Vec3 forearm = limb.tip - limb.joint;
    const Quat thumbUp = Facing(forearm, glm::cross(turns.hinge, forearm));
    // Read from the right: undo the hand's rest frame, bend the wrist, roll about the forearm,
    // then align with the forearm. The result is a turn from rest, like every other rotation in
    // the pose.
    const Quat posed = thumbUp * AxisAngle(kForward, -sign * (kRelaxedTurnDegrees + arm[Turn])) *
                       FromEuler({-arm[Tilt], -sign * arm[Flex], 0}) * glm::conjugate(HandFrame(skeleton, side));
    const Quat hand = Between(posed, goal.rotation, goal.rotationWeight);

    const Quat collar = pose[bone(Bone::LeftCollar)].rotation;
    // The upper arm swung into place from the collar by the shortest way, without twist of its
    // own.
    const Quat untwisted = RotationBetween(collar * (rest.joint - rest.root), limb.joint - limb.root) * collar;
    // The hand's rotation swung onto the forearm, which keeps the hand's roll but drops the bend
    // of the wrist.
    const Quat twisted = RotationBetween(hand * (rest.tip - rest.joint), forearm) * hand;
    pose[bone(Bone::LeftUpperArm)].rotation = Between(untwisted, turns.upper, 0.45f);
    pose[bone(Bone::LeftUpperArmTwist)] = {
        shoulder + turns.upper * (skeleton.joints[bone(Bone::LeftUpperArmTwist)] - rest.root), turns.upper};
    // The roll of the hand comes in gradually, 15 percent at the elbow and 70 percent at the twist
    // bone, so that no single joint takes it all.
    pose[bone(Bone::LeftLowerArm)] = {limb.joint, Between(turns.lower, twisted, 0.15f)};
    Hang(skeleton, bone(Bone::LeftLowerArmTwist), Between(turns.lower, twisted, 0.7f), pose);
    pose[bone(Bone::LeftHand)] = {limb.tip, hand};
}

// Curls the fingers from the hand's rotation, so `PoseArm` must have placed the hand.
void PoseFingers(const Skeleton& skeleton, Side side, const ArmControls& arm, Pose& pose)
{
    using enum ArmControl;
    const Vec3 kRelaxed{14, 26, 12};
    const Vec3 kFlat{-10, -8, -4};
    const Vec3 kFist{72, 88, 55};
    const Quat frame = HandFrame(skeleton, side);
    const Vec3 palmward = frame * Vec3(-SignOf(side), 0, 0);
    const Quat hand = pose[OnSide(Bone::LeftHand, side)].rotation;

    const auto bend = [&](Bone first, Quat base, Vec3 towards, Vec3 degrees) {
        const int index = static_cast<int>(first);
        // The three joints of a finger must follow each other in `Bone`. They share one axis, and
        // `turn` accumulates, so each joint adds its bend to those before it.
        const Vec3 axis = glm::cross(Normalized(skeleton.joints[Bone(index + 1)] - skeleton.joints[first]), towards);
        Quat turn = hand * base;
        for (int joint = 0; joint < 3; ++joint)
        {
            turn = turn * AxisAngle(axis, degrees[joint]);
            Hang(skeleton, Bone(index + joint), turn, pose);
        }
    };

    float slack = 0.7f; // At ease, each finger curls a little more than the one before it.
    for (const Bone left : {Bone::LeftIndex1, Bone::LeftMiddle1, Bone::LeftRing1, Bone::LeftLittle1})
    {
        const Bone first = OnSide(left, side);
        // At a `Point` of 1 the index finger is flat, however tight the fist.
        const float curl = left == Bone::LeftIndex1 ? Lerp(arm[Curl], -1.0f, arm[Point]) : arm[Curl];
        const Vec3 along = glm::conjugate(frame) * (skeleton.joints[Bone(int(first) + 1)] - skeleton.joints[first]);
        // How far the finger fans out at rest. A `Spread` of 0 closes three quarters of that, 0.75
        // leaves it as it is, and 1 opens it by a further quarter.
        const float splay = std::atan2(along.y, along.z) / kRadiansPerDegree;
        bend(first, AxisAngle(frame * kRight, splay * (0.75f - arm[Spread])), palmward,
             Lerp(kRelaxed * slack, curl < 0 ? kFlat : kFist, std::abs(curl)));
        slack += 0.25f;
    }

    const Bone thumb = OnSide(Bone::LeftThumb1, side);
    const Vec3 along = skeleton.joints[OnSide(Bone::LeftThumb3, side)] - skeleton.joints[thumb];
    const Vec3 beside = frame * Vec3(-SignOf(side) * 0.45f, 0.35f, 1);
    // At a `Spread` of 0 the thumb goes 60 percent of the way to lying beside the palm. At 1 it
    // keeps its rest direction.
    const Quat tucked = Between(kNoRotation, RotationBetween(along, beside), 0.6f - 0.6f * arm[Spread]);
    bend(thumb, tucked, palmward * 0.5f - frame * kUp, Vec3(0, 4, 8) + Vec3(8, 24, 36) * arm[Thumb]);
}

// The head must be posed first, since the angles are added to its rotation.
void PoseEye(const Skeleton& skeleton, Side side, Vec2 angles, Pose& pose)
{
    Hang(skeleton, OnSide(Bone::LeftEye, side), pose[Bone::Head].rotation * FromEuler({angles, 0}), pose);
}

JointPose PalmOf(const Skeleton& skeleton, Side side, const Pose& pose)
{
    const JointPose& hand = pose[OnSide(Bone::LeftHand, side)];
    const Quat frame = hand.rotation * HandFrame(skeleton, side);
    return {hand.position + frame * PalmOffset(skeleton, side), frame};
}

} // namespace Engine
