/*
 * Feeds limb goals to the animator and offsets single bones. The three IK components write their
 * goals on the animator's IkPass event. IKHandling and IKProduct prepare poses or trackers in
 * OnUpdate, and IKProduct blends there from the hand poses that its last IkPass stored.
 * OverrideBone works apart from them, on its own entity's local transform.
 */
#include "game/guests/ik/LimbHelpers.h"

#include "engine/scene/World.h"

namespace IKControls
{
namespace
{

using namespace Engine;

constexpr float kFootControllerRayMetres = 1.5f;
constexpr float kFootPlacementRayMetres = 1;
/// The right hand is held a little farther out than a mirrored left one.
constexpr float kRightHandSpread = 1.1f;

Entity& BoneOn(Animator& animator, Bone left, Side side)
{
    return animator.BoneEntity(OnSide(left, side));
}

JointPose PoseOf(const Entity& entity)
{
    return {entity.Position(), entity.Rotation()};
}

void Aim(IkGoal& goal, const JointPose& pose, float weight)
{
    goal.position = pose.position;
    goal.rotation = pose.rotation;
    goal.positionWeight = weight;
    goal.rotationWeight = weight;
}

IKProduct::GestureValues LeftHandPose(IKProduct::IKGesture gesture)
{
    const Vec3 elbow(-0.2f, 1.1f, -0.1f);
    if (gesture == IKProduct::IKGesture::BAG)
        return {{{-0.25f, 0.8f, 0}, Quat(0.5f, 0.5f, -0.5f, 0.5f)}, elbow};
    return {{{-0.2f, 1, 0.1f}, Quat(0, -0.3f, 0, -1)}, elbow};
}

} // namespace

void IKFootController::OnCreate()
{
    _animator = GetEntity().Find<Animator>();
    if (!_animator)
    {
        GetLog().Warning("@IKFootController, Animator not right setup to use IKFootController.");
        SetEnabled(false);
        return;
    }
    Listen(_animator->IkPass, [this] {
        for (const Side side : kSides)
            if (IsLive())
                PlaceFoot(side);
    });
}

void IKFootController::PlaceFoot(Side side)
{
    const float weight = _animator->GetFloat(side == Side::Left ? "IK_FootLeft" : "IK_FootRight");
    IkGoal& goal = _animator->goals.feet[side];
    // Written before the early return, so a weight of 0 releases the foot and spares the ray. On a
    // miss only the weights change here.
    goal.positionWeight = weight;
    goal.rotationWeight = weight;
    if (weight <= 0)
        return;

    // Our bones rest unrotated, so the sole of a foot faces its bone's down.
    const Entity& foot = BoneOn(*_animator, Bone::LeftFoot, side);
    const auto hit =
        GetWorld().Get<Physics>().CastRay({foot.Position(), -foot.Up()}, kFootControllerRayMetres, layerMask);
    // The offset backs up along the ray from the hit point. The rotation takes the foot's heading
    // first and then tilts it to the ground's normal; on level ground there is no tilt and only
    // the heading is left.
    if (hit)
        Aim(goal,
            {hit->point + foot.Up() * feetOffset,
             RotationBetween(kUp, hit->normal) * AxisAngle(kUp, YawOf(foot.Forward()))},
            weight);
}

void IKHandling::OnCreate()
{
    _animator = GetEntity().Get<Animator>();
    ResetTargetsToBone();
    Listen(_animator->IkPass, [this] { SetGoals(); });
}

void IKHandling::ResetTargetsToBone()
{
    for (const Side side : kSides)
    {
        _footPoses[side] = PoseOf(BoneOn(*_animator, Bone::LeftFoot, side));
        if (feet[side].target)
            feet[side].target->SetPosition(_footPoses[side].position);
        if (hands[side].target)
            hands[side].target->SetPosition(BoneOn(*_animator, Bone::LeftHand, side).Position());
    }
}

void IKHandling::OnUpdate()
{
    for (const Side side : kSides)
    {
        if (feet[side].weight <= 0 || !feet[side].target)
            continue;
        if (!useRayCastFootPlacement)
        {
            _footPoses[side] = PoseOf(*feet[side].target);
            continue;
        }
        const Ray down{BoneOn(*_animator, Bone::LeftFoot, side).Position(), -kUp};
        // This ray goes straight down in the world, not along the foot, and the foot takes the
        // whole character's rotation, tilted to the ground. A miss keeps the last pose.
        if (const auto hit = GetWorld().Get<Physics>().CastRay(down, kFootPlacementRayMetres))
            _footPoses[side] = {hit->point + kUp * offsetY,
                                RotationBetween(GetEntity().Up(), hit->normal) * GetEntity().Rotation()};
    }
}

void IKHandling::SetGoals()
{
    const bool isActive = isMasterActive && IsLive();
    _animator->lookAt = look;
    if (isActive && lookTarget)
        _animator->lookAt.position = lookTarget->Position();
    else
        _animator->lookAt.weight = 0;

    // Goals are written even while inactive, at weight 0, so that an earlier weight does not
    // linger. A weight of 1.4 with a target becomes 1; without a target it is 0.
    const auto weightOf = [isActive](const Limb& limb) { return isActive && limb.target ? Clamp01(limb.weight) : 0; };
    for (const Side side : kSides)
    {
        const Limb& hand = hands[side];
        Aim(_animator->goals.feet[side], _footPoses[side], weightOf(feet[side]));
        Aim(_animator->goals.hands[side], hand.target ? PoseOf(*hand.target) : JointPose{}, weightOf(hand));
    }
}

void IKProduct::OnCreate()
{
    _animator = GetEntity().Get<Animator>();
    for (const Side side : kSides)
    {
        // MoveTrackers blends from these, so they are filled before the first IK pass.
        _animatedHands[side] = PoseOf(BoneOn(*_animator, Bone::LeftHand, side));
        ChangeGesture(IKGesture::IFI, side);
    }
    Listen(_animator->IkPass, [this] {
        for (const Side side : kSides)
            if (IsLive())
                SetGoal(side);
    });
}

void IKProduct::ChangeGesture(IKGesture gesture, Side side)
{
    GestureValues& values = _gestures[side] = LeftHandPose(gesture);
    if (side == Side::Left)
        return;
    // Mirrors the left pose: a hand at x = -0.2 goes to 0.22. Negating x and w gives the same
    // rotation as negating y and z, since a quaternion and its negative turn alike, and that
    // mirrors the turn across the plane x = 0.
    values.handPoint.position.x *= -kRightHandSpread;
    values.handPoint.rotation.x *= -1;
    values.handPoint.rotation.w *= -1;
    values.elbowLocation.x *= -1;
}

void IKProduct::OnUpdate()
{
    for (const Side side : kSides)
    {
        Arm& arm = arms[side];
        if (!arm.handTracker)
            arm.positionWeight = arm.rotationWeight = 0;
        else if (!updateTrackers)
            MoveTrackers(side);
    }
}

void IKProduct::MoveTrackers(Side side)
{
    const Arm& arm = arms[side];
    const GestureValues& gesture = _gestures[side];
    const JointPose& animated = _animatedHands[side];
    const Transform& character = GetEntity().Global();
    // Not all gesture rotations have unit length: components 0, -0.3, 0 and -1 give 1.044.
    const Quat rotation = glm::normalize(gesture.handPoint.rotation);
    const Quat boneOrientation = FromEuler({0, 0, -180 * SignOf(side)});

    arm.handTracker->Place(
        Lerp(animated.position, character.Apply(gesture.handPoint.position), arm.positionWeight),
        Slerp(animated.rotation * boneOrientation * rotation, character.rotation * rotation, arm.rotationWeight));
    if (arm.elbowTracker && arm.positionWeight > 0)
        arm.elbowTracker->SetPosition(Lerp(BoneOn(*_animator, Bone::LeftLowerArm, side).Position(),
                                           character.Apply(gesture.elbowLocation), arm.positionWeight));
}

void IKProduct::SetGoal(Side side)
{
    const Arm& arm = arms[side];
    _animatedHands[side] = PoseOf(BoneOn(*_animator, Bone::LeftHand, side));

    // The weights are already worked into the trackers.
    IkGoal& goal = _animator->goals.hands[side] = {};
    if (!arm.handTracker)
        return;
    goal.position = arm.handTracker->Position();
    goal.rotation = arm.handTracker->Rotation();
    // Any weight above 0 becomes a full one. At 0.25 MoveTrackers has already put the tracker a
    // quarter of the way to the gesture, and a goal weight of 0.25 on top would leave a sixteenth.
    goal.positionWeight = arm.positionWeight > 0 ? 1 : 0;
    goal.rotationWeight = arm.rotationWeight > 0 ? 1 : 0;
    if (arm.elbowTracker)
    {
        goal.hint = arm.elbowTracker->Position();
        goal.hintWeight = Clamp01(arm.positionWeight);
    }
}

void OverrideBone::OnLateUpdate()
{
    Entity& bone = GetEntity();
    // A zero vector means that the bone is left alone. Adding builds on the bone's current local
    // value, so it would pile up from frame to frame if nothing wrote the bone anew. The rotation
    // goes first because the position offset below is turned by the bone's new rotation.
    if (rotation != Vec3(0))
        bone.SetLocalRotation((addRotation ? bone.Local().rotation : kNoRotation) * FromEuler(rotation));
    if (position != Vec3(0))
        bone.SetLocalPosition((addPosition ? bone.Local().position : Vec3(0)) + bone.Rotation() * position);
}

} // namespace IKControls
