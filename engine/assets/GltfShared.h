#pragma once

#include "engine/render/Model.h"

// What the reader and the writer of glTF must agree on.
namespace Engine::Gltf
{

inline constexpr const char* kInstancing = "EXT_mesh_gpu_instancing";
inline constexpr const char* kUnlit = "KHR_materials_unlit";

/// These turn engine space into the file's, and back.
[[nodiscard]] inline Vec3 Mirrored(Vec3 vector)
{
    return {-vector.x, vector.y, vector.z};
}
[[nodiscard]] inline Quat Mirrored(Quat rotation)
{
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}
[[nodiscard]] inline Transform Mirrored(const Transform& place)
{
    return {Mirrored(place.position), Mirrored(place.rotation), place.scale};
}
[[nodiscard]] std::vector<Vec3> Mirrored(std::vector<Vec3> vectors);
/// Mirrored triangles face inwards unless their corners go the other way round.
[[nodiscard]] std::vector<std::uint32_t> Rewound(std::vector<std::uint32_t> indices);

/// Throws `AssetError` when anything in the model could make its users read out of bounds or compute with NaN.
void Validate(const Model& model);

} // namespace Engine::Gltf
