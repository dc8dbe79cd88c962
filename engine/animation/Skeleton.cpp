/*
 * Builds the rest pose of a person, either from the named nodes of a model or from a fixed table
 * of average proportions. The order of the Bone enumeration carries much of the logic: ParentOf
 * steps back through it, and Average fills the joints in sequence. Reordering the bones means
 * changing both.
 */
#include "engine/animation/Skeleton.h"

#include "base/Errors.h"
#include "engine/render/Model.h"

namespace Engine
{
namespace
{

Vec3 PositionOfNode(const Model& model, const std::string& name)
{
    for (const ModelNode& node : model.nodes)
    {
        if (node.name != name)
            continue;
        Vec3 position = node.local.position;
        // Each node is placed relative to its parent, so the position is carried up through every
        // ancestor until a negative index marks the root.
        for (int parent = node.parent; parent >= 0; parent = model.nodes[parent].parent)
            position = model.nodes[parent].local.Apply(position);
        return position;
    }
    throw Base::MissingItemError("The model of a person has no node \"" + name + "\".");
}

} // namespace

Bone ParentOf(Bone bone)
{
    const Side side = bone >= Bone::RightEye ? Side::Right : Side::Left;
    // True for the given left bone or its twin, so each rule below is written once for both sides.
    const auto is = [&](Bone left) { return bone == OnSide(left, side); };
    if (bone == Bone::Hips || is(Bone::LeftUpperLeg))
        return Bone::Hips;
    if (is(Bone::LeftEye))
        return Bone::Head;
    if (is(Bone::LeftCollar))
        return Bone::Chest;
    if (is(Bone::LeftIndex1) || is(Bone::LeftMiddle1) || is(Bone::LeftRing1) || is(Bone::LeftLittle1))
        return OnSide(Bone::LeftHand, side);
    // Within a chain the parent is listed just before its child: Spine gives Hips, and LeftThumb1
    // gives LeftHand. The cases above are where a new chain starts.
    return static_cast<Bone>(static_cast<int>(bone) - 1);
}

Skeleton Skeleton::Of(const Model& model)
{
    Skeleton skeleton;
    for (const Bone bone : Base::ValuesOf<Bone>())
        skeleton.joints[bone] = PositionOfNode(model, Base::NameOf(bone));
    for (const Landmark landmark : Base::ValuesOf<Landmark>())
        skeleton.landmarks[landmark] = PositionOfNode(model, Base::NameOf(landmark));
    return skeleton;
}

Skeleton Skeleton::Average()
{
    const Vec3 trunk[] = {{0, 0.95f, 0},      {0, 1.05f, -0.02f}, {0, 1.16f, -0.03f},
                          {0, 1.30f, -0.03f}, {0, 1.50f, 0},      {0, 1.61f, 0.03f}};
    const Vec3 rightSide[] = {{0.03f, 1.64f, 0.12f}, {0.10f, 0.92f, 0},     {0.12f, 0.50f, 0.02f},
                              {0.14f, 0.08f, 0},     {0.14f, 0.02f, 0.13f}, {0.03f, 1.44f, 0.04f},
                              {0.11f, 1.45f, 0},     {0.19f, 1.41f, 0},     {0.24f, 1.35f, 0},
                              {0.36f, 1.20f, 0},     {0.41f, 1.13f, 0.08f}, {0.47f, 1.06f, 0.17f}};
    const Vec3 alongHand{0.45f, -0.55f, 0.70f};
    const Vec3 towardsThumb{-0.55f, 0.45f, 0.70f};

    Skeleton skeleton;
    // Joints are written in enumeration order: 6 of the trunk, then 12 and 15 finger joints for
    // each side, which makes 60. The left side must come first.
    Vec3* next = std::copy(std::begin(trunk), std::end(trunk), skeleton.joints.data());
    for (const Side side : kSides)
    {
        const Vec3 mirror{SignOf(side), 1, 1};
        for (const Vec3 joint : rightSide)
            *next++ = joint * mirror;
        // Five fingers from thumb to little finger, three joints each, laid out from the hand, the
        // last entry of the table. RightThumb1 lands near (0.483, 1.033, 0.268).
        for (const float across : {0.05f, 0.03f, 0.01f, -0.01f, -0.03f})
            for (const float along : {0.09f, 0.12f, 0.15f})
                *next++ = (std::end(rightSide)[-1] + alongHand * along + towardsThumb * across) * mirror;
    }
    skeleton.landmarks = {
        {{{0, 1.57f, 0.15f}, {0, 1.34f, 0.13f}, {0.16f, 1.04f, 0}, {0.19f, 0.85f, 0}, {0.14f, 0, -0.06f}}}};
    return skeleton;
}

float Skeleton::ArmLength() const
{
    // Measured along the bend at the elbow, not straight from end to end. The right arm stands for
    // both.
    return glm::distance(joints[Bone::RightUpperArm], joints[Bone::RightLowerArm]) +
           glm::distance(joints[Bone::RightLowerArm], joints[Bone::RightHand]);
}

float Skeleton::LegLength() const
{
    return glm::distance(joints[Bone::RightUpperLeg], joints[Bone::RightLowerLeg]) +
           glm::distance(joints[Bone::RightLowerLeg], joints[Bone::RightFoot]);
}

} // namespace Engine
