/*
 * Runs each hand through reaching, grasping, holding and drawing back. `PickUp` and `ReachTo` only
 * record a goal; `Adjust` then moves the hand's `extension` between 0 and 1 on the animator's
 * updates, and on arrival either grasps the thing or calls the callback. The same update blends
 * the hold pose and the whole-body reach into the controls. In the `HoldPoses` phase `Carry`
 * places a held thing by the palm of the current pose. A thing remembers its last user, so that
 * `Release` can find the hand that has it.
 */
#include "engine/animation/Hands.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr float kReachSeconds = 0.95f;
constexpr float kPoseFadeSeconds = 0.5f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kAtTheFeetMetres = 0.15f;
constexpr float kLongestStepMetres = 0.7f;

// Mirrors the grip point across the holder's x axis, not the thing's own: it is rotated into the
// holder's frame, flipped for the side, and rotated back.
Vec3 GripPoint(const Grip& grip, Side side)
{
    return glm::conjugate(grip.rotation) * (grip.rotation * grip.point * Vec3(SignOf(side), 1, 1));
}

} // namespace

void Holdable::Release()
{
    if (!_lastUser)
        return;
    for (Hands::Hand& hand : _lastUser->_hands)
        if (hand.thing == this)
        {
            // A fetch ends with the loss of its thing, but a hand that already held it may finish
            // reaching elsewhere. This must be worked out before `holding` is cleared.
            hand.reaching = hand.reaching && hand.holding;
            hand.holding = false;
            hand.thing = nullptr;
        }
}

void Hands::OnCreate()
{
    _animator = GetEntity().Get<Animator>();
    Listen(_animator->Adjusting, [this](Controls& controls, float seconds) {
        for (const Side side : kSides)
            Adjust(side, controls, seconds);
    });
    Listen(GetWorld().At(Phase::HoldPoses), [this] {
        for (const Side side : kSides)
            if (IsLive() && Held(side))
                Carry(side);
    });
}

void Hands::PickUp(Side side, Holdable& thing)
{
    // Must come before `_lastUser` changes, since that is how the thing finds the hand that has it
    // now.
    thing.Release();
    thing._lastUser = this;
    Hand& hand = _hands[side];
    hand.thing = thing;
    hand.holding = false;
    ReachTo(side, thing.GetEntity().Global().Apply(GripPoint(thing.grip, side)));
}

void Hands::ReachTo(Side side, Vec3 point, std::function<void()> arrived)
{
    Hand& hand = _hands[side];
    hand.reaching = true;
    hand.worldPoint = point;
    // Replaces the callback of an interrupted reach, which is then not called.
    hand.arrived = std::move(arrived);
}

Holdable* Hands::Held(Side side) const
{
    return _hands[side].holding ? _hands[side].thing.Get() : nullptr;
}

Vec3 Hands::PalmPosition(Side side) const
{
    return GetEntity().Global().Apply(PalmOf(_animator->GetSkeleton(), side, _animator->GetPose()).position);
}

void Hands::Adjust(Side side, Controls& controls, float seconds)
{
    Hand& hand = _hands[side];
    if (hand.thing && !hand.thing->GetEntity().IsActive())
        hand.thing->Release();
    // A thing that no longer exists leaves an empty handle, so the hand stops holding before
    // anything below uses it.
    hand.holding = hand.holding && hand.thing;

    const bool fetching = hand.reaching && hand.thing && !hand.holding;
    if (fetching && glm::distance(hand.thing->GetEntity().Position(), GetEntity().Position()) < kAtTheFeetMetres)
    {
        hand.reaching = false;
        Grasp(side, true);
    }
    if (hand.reaching)
    {
        // A reach from rest starts right at its goal. One that interrupts another slides over from
        // the old point, so the arm does not jump.
        const float share = hand.extension == 0 ? 1 : ShareOfTheWay(seconds, 0.1f);
        hand.point = Lerp(hand.point, GetEntity().Global().Undo(hand.worldPoint), share);
    }
    // Tested before the extension grows, so the hand counts as arrived one update after reaching
    // 1, when the full stretch has already been posed.
    const bool arrives = hand.reaching && hand.extension == 1;
    hand.extension = MoveTowards(hand.extension, hand.reaching ? 1.0f : 0.0f, seconds / kReachSeconds);
    hand.settling = MoveTowards(hand.settling, 0.0f, seconds / kSettleSeconds);
    if (arrives)
    {
        // Cleared before the callback runs, as is the callback's slot, so that `arrived` may
        // itself start another reach without having it wiped.
        hand.reaching = false;
        if (fetching)
            Grasp(side, false);
        else if (const auto arrived = std::exchange(hand.arrived, nullptr))
            arrived();
    }

    _animator->armIsBusy[side] = hand.holding || hand.reaching;
    AddHoldPose(side, controls, seconds);
    if (hand.extension > 0)
        AddReach(side, controls);
}

void Hands::Grasp(Side side, bool atOnce)
{
    Hand& hand = _hands[side];
    Holdable& thing = *hand.thing;
    hand.holding = true;
    // Pose and clearance are kept in the hand because the pose still has to fade out after the
    // thing is gone. `AddHoldPose` relies on `poseFade` staying 0 until a first grasp has set the
    // pose.
    hand.pose = &_animator->GetMotions().ClipNamed(thing.grip.pose);
    hand.clearance = thing.grip.clearance;
    hand.poseFade = atOnce ? 1 : hand.poseFade;
    hand.settling = atOnce ? 0 : 1;
    // Kept in model space, so that the slide into the grip goes along with a holder who walks or
    // turns.
    hand.pickedFrom = GetEntity().Global().Undo(thing.GetEntity().Global());
    thing.GetEntity().SetParent(&_animator->BoneEntity(OnSide(Bone::LeftHand, side)));
    // Raised last, so listeners find the thing held and already a child of the hand.
    thing.PickedUp.Raise();
}

void Hands::AddHoldPose(Side side, Controls& controls, float seconds)
{
    Hand& hand = _hands[side];
    const Holdable* thing = Held(side);
    hand.poseFade = MoveTowards(hand.poseFade, thing ? Clamp01(thing->holdWeight) : 0, seconds / kPoseFadeSeconds);
    if (hand.poseFade == 0)
        return;

    // A hold pose runs from the back of the swing of the arm to its front, and rests in the middle.
    const Gait& gait = _animator->GetGait();
    const float weight = SmoothStep(hand.poseFade);
    // At full stride and a sign of 1, cycle 0.95 gives 1 and the start of the clip, and 0.45 gives
    // -1 and its end. Standing gives 0, the middle.
    const float swing = -std::cos(2 * kPi * (gait.Cycle() - 0.45f)) * SignOf(side) * Clamp01(gait.Stride());
    BlendBody(*hand.pose, {hand.pose->length * (0.5f - swing / 2), weight, side == Side::Left}, controls);
    controls.arms[side][ArmControl::Out] += weight * hand.clearance;
}

void Hands::AddReach(Side side, Controls& controls) const
{
    using enum TrunkControl;
    const Hand& hand = _hands[side];
    const Skeleton& skeleton = _animator->GetSkeleton();
    const Vec3 shoulder = skeleton.joints[OnSide(Bone::LeftUpperArm, side)];
    const float arm = skeleton.ArmLength();

    // What the arm cannot span, the back and knees make up downwards, and a step makes up forwards.
    const float below = shoulder.y - hand.point.y;
    // 0 for a point up to half an arm below the shoulder, and 1 for one 0.1 m above the floor.
    const float stoop = InverseLerp(0.5f * arm, shoulder.y - 0.1f, below);
    // The root brings in the back early and the square brings in the knees late: a stoop of 0.25
    // gives half the extra bow, but a sixteenth of the crouch.
    const float bow = Lerp(8.0f, 66.0f, std::sqrt(stoop));
    const float crouch = 0.52f * skeleton.LegLength() * stoop * stoop;
    const float back = shoulder.y - skeleton.joints[Bone::Hips].y;
    const float drop = below - crouch - back * (1 - std::cos(0.85f * bow * kRadiansPerDegree));
    // The level distance left to the arm by Pythagoras: an arm of 0.6 m with a drop of 0.36 m
    // spans 0.48 m. The floor of 0.04 keeps at least 0.2 m when the drop is longer than the arm.
    const float span = std::sqrt(std::max(0.04f, arm * arm - drop * drop));
    const float lean = back * std::sin(0.85f * bow * kRadiansPerDegree) - 0.2f * stoop;
    const Vec3 across = Flattened(hand.point - Vec3(shoulder.x, 0, 0));
    // The step makes up only what span and lean leave over: for a point 1.2 m away, a span of 0.48
    // and a lean of 0.2 leave 0.52 m.
    const Vec3 step = Normalized(across) * std::clamp(glm::length(across) - span - lean, 0.0f, kLongestStepMetres);
    const float turn = std::clamp(YawOf(hand.point), -60.0f, 60.0f);

    const float body = SmoothStep(hand.extension);
    TrunkControls& trunk = controls.trunk;
    trunk[StepX] += body * step.x;
    trunk[StepZ] += body * step.z;
    trunk[HipsY] -= body * crouch;
    trunk[HipsZ] -= body * 0.2f * stoop;
    trunk[HipsPitch] += body * bow * 0.65f;
    trunk[HipsYaw] += body * turn * 0.3f;
    trunk[ChestPitch] += body * bow;
    trunk[ChestYaw] += body * (turn * 0.6f - SignOf(side) * 10);
    // Blended rather than added, so at full extension the head's earlier angles are gone and it
    // faces the reach.
    trunk[HeadPitch] = Lerp(trunk[HeadPitch], bow * 0.7f + 5, body);
    trunk[HeadYaw] = Lerp(trunk[HeadYaw], turn, body);

    // The body sets off first; the arm joins in from an extension of 0.15.
    const float weight = SmoothStep(InverseLerp(0.15f, 1, hand.extension));
    controls.reaches[side] = {hand.point, weight};
    const float open = weight * (1 - SmoothStep(hand.poseFade * 3));
    controls.arms[side][ArmControl::Curl] -= 0.6f * open;
    controls.arms[side][ArmControl::Spread] += 0.6f * open;
}

void Hands::Carry(Side side) const
{
    const Hand& hand = _hands[side];
    const Grip& grip = hand.thing->grip;
    const Pose& pose = _animator->GetPose();
    const JointPose palm = PalmOf(_animator->GetSkeleton(), side, pose);

    // Only the chest's yaw is used, so a bowed back does not tip the thing.
    Quat rotation = AxisAngle(kUp, YawOf(pose[Bone::Chest].rotation * kForward));
    if (grip.swings)
    {
        const Vec3 arm = palm.position - pose[OnSide(Bone::LeftUpperArm, side)].position;
        // A palm 0.2 m in front of the shoulder tilts the thing by 6 degrees, fading out as the
        // arm reaches.
        rotation = rotation * AxisAngle(kRight, -30 * (glm::conjugate(rotation) * arm).z * (1 - hand.extension));
    }
    const float settling = SmoothStep(hand.settling);
    rotation = Slerp(rotation * grip.rotation, hand.pickedFrom.rotation, settling);

    const Vec3 point = hand.pickedFrom.scale * GripPoint(grip, side);
    const Vec3 at = Lerp(palm.position, hand.pickedFrom.position + hand.pickedFrom.rotation * point, settling);
    const Transform& root = GetEntity().Global();
    // Subtracting the rotated grip point puts that point, not the thing's origin, at `at`.
    hand.thing->GetEntity().Place(root.Apply(at - rotation * point), root.rotation * rotation);
}

} // namespace Engine
