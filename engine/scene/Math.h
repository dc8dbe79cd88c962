#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

// Space is left-handed and in metres: x right, y up, z forward. Angles are degrees.
// glm leaves vectors and quaternions uninitialised, so members of these types always get a value.
namespace Engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// A colour as an artist names it: sRGB from 0 to 1, with straight alpha.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    [[nodiscard]] static constexpr Color Hex(unsigned rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    bool operator==(const Color&) const = default;
};

/// Scales, then rotates, then moves.
struct Transform
{
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    [[nodiscard]] Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    [[nodiscard]] Vec3 Undo(Vec3 point) const { return glm::conjugate(rotation) * (point - position) / scale; }
    /// Places a child. Scales multiply axis by axis, so nothing is ever sheared.
    [[nodiscard]] Transform operator*(const Transform& child) const
    {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }
    /// The child transform that puts something at `placed`.
    [[nodiscard]] Transform Undo(const Transform& placed) const
    {
        return {Undo(placed.position), glm::conjugate(rotation) * placed.rotation, placed.scale / scale};
    }
};

struct Ray
{
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

[[nodiscard]] inline float Clamp01(float value)
{
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Like all interpolation here, this clamps `t` to 0..1.
template <typename T>
[[nodiscard]] T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}
[[nodiscard]] Color Lerp(const Color& from, const Color& to, float t);
/// Where `value` lies between the two, from 0 to 1.
[[nodiscard]] float InverseLerp(float from, float to, float value);
/// Eases in and out of 0..1.
[[nodiscard]] float SmoothStep(float t);
[[nodiscard]] float MoveTowards(float from, float to, float maxStep);
[[nodiscard]] Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Vectors shorter than 0.00001 give zero.
[[nodiscard]] Vec3 Normalized(Vec3 vector);
[[nodiscard]] inline Vec3 Flattened(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

/// Folds an angle into [0, 360).
[[nodiscard]] float WrapDegrees(float degrees);
/// The short way from one angle to another, in (-180, 180].
[[nodiscard]] float AngleBetween(float from, float to);
/// From 0 to 180; 0 when either vector is zero.
[[nodiscard]] float AngleBetween(Vec3 from, Vec3 to);
[[nodiscard]] float AngleBetween(Quat from, Quat to);
/// The heading of a direction seen from above: +z is 0 and +x is 90.
[[nodiscard]] float YawOf(Vec3 direction);

[[nodiscard]] Quat AxisAngle(Vec3 axis, float degrees);
/// Rolls about z, then pitches about x (positive looks down), then yaws about y (positive turns towards +x).
[[nodiscard]] Quat FromEuler(Vec3 degrees);
/// Each angle reads back in [0, 360).
[[nodiscard]] Vec3 ToEuler(Quat rotation);
/// Turns +z to `forward`, keeping +y as near to `up` as it can. A zero vector gives no rotation.
[[nodiscard]] Quat Facing(Vec3 forward, Vec3 up = kUp);
/// The smallest rotation that turns one direction into the other.
[[nodiscard]] Quat RotationBetween(Vec3 from, Vec3 to);
/// Takes the shortest arc.
[[nodiscard]] Quat Slerp(Quat from, Quat to, float t);
[[nodiscard]] Quat TurnTowards(Quat from, Quat to, float maxDegrees);

} // namespace Engine
