#pragma once

#include "base/NamedEnum.h"
#include "engine/scene/Math.h"

#include <array>

namespace Engine
{

struct Model;

enum class Side
{
    Left,
    Right
};
inline constexpr std::array kSides{Side::Left, Side::Right};

/// -1 on the left and 1 on the right: what mirrors an x.
[[nodiscard]] constexpr float SignOf(Side side)
{
    return side == Side::Left ? -1 : 1;
}

/// One value for each member of an enumeration that counts from 0.
template <typename Enum, typename T, Enum Last>
struct EnumArray : std::array<T, static_cast<std::size_t>(Last) + 1>
{
    T& operator[](Enum member) { return this->data()[static_cast<std::size_t>(member)]; }
    const T& operator[](Enum member) const { return this->data()[static_cast<std::size_t>(member)]; }
};

template <typename T>
using PerSide = EnumArray<Side, T, Side::Right>;

// The joints of a person, parents first, by their names in a model. The right side repeats the order of the left.
// A twist bone carries the far half of its limb, so that the skin winds along it instead of pinching at one end.
KESTROW_NAMED_ENUM(Bone, Hips, Spine, Ribs, Chest, Neck, Head, LeftEye, LeftUpperLeg, LeftLowerLeg, LeftFoot, LeftToes,
                   LeftCollar, LeftShoulder, LeftUpperArm, LeftUpperArmTwist, LeftLowerArm, LeftLowerArmTwist, LeftHand,
                   LeftThumb1, LeftThumb2, LeftThumb3, LeftIndex1, LeftIndex2, LeftIndex3, LeftMiddle1, LeftMiddle2,
                   LeftMiddle3, LeftRing1, LeftRing2, LeftRing3, LeftLittle1, LeftLittle2, LeftLittle3, RightEye,
                   RightUpperLeg, RightLowerLeg, RightFoot, RightToes, RightCollar, RightShoulder, RightUpperArm,
                   RightUpperArmTwist, RightLowerArm, RightLowerArmTwist, RightHand, RightThumb1, RightThumb2,
                   RightThumb3, RightIndex1, RightIndex2, RightIndex3, RightMiddle1, RightMiddle2, RightMiddle3,
                   RightRing1, RightRing2, RightRing3, RightLittle1, RightLittle2, RightLittle3)

template <typename T>
using PerBone = EnumArray<Bone, T, Bone::RightLittle3>;

/// A bone of the left side, or its twin on the right.
[[nodiscard]] constexpr Bone OnSide(Bone left, Side side)
{
    constexpr int kBonesPerSide = static_cast<int>(Bone::RightEye) - static_cast<int>(Bone::LeftEye);
    return side == Side::Left ? left : static_cast<Bone>(static_cast<int>(left) + kBonesPerSide);
}

/// The hips are their own parent.
[[nodiscard]] Bone ParentOf(Bone bone);

// Points on the dressed body that hands go to or stay clear of. The last three lie on the right side.
KESTROW_NAMED_ENUM(Landmark, Mouth, Breastbone, Waist, Thigh, Heel)

/// One person's build, at rest in model space: standing on y = 0 and facing +z, with the elbows a little bent.
struct Skeleton
{
    /// Reads the nodes that are named after bones and landmarks. Throws `Base::MissingItemError` when one is missing.
    [[nodiscard]] static Skeleton Of(const Model& model);
    /// An adult of 1.75 m, for a figure that has no model.
    [[nodiscard]] static Skeleton Average();

    [[nodiscard]] float ArmLength() const;
    [[nodiscard]] float LegLength() const;

    PerBone<Vec3> joints{};
    EnumArray<Landmark, Vec3, Landmark::Heel> landmarks{};
};

/// Where a joint is in model space, and how far it has turned from rest.
struct JointPose
{
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};
using Pose = PerBone<JointPose>;

} // namespace Engine
