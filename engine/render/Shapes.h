#pragma once

#include "engine/render/Model.h"

// Plain shapes for what the game makes as it runs: markers, icons and stand-ins. All are centred on the origin.
namespace Engine
{

/// Seen from -z, with the top left of a picture at its top left.
[[nodiscard]] Surface Quad(Vec2 size);
[[nodiscard]] Surface Box(Vec3 size);
[[nodiscard]] Surface Sphere(float radius, int sides = 24);
/// Its tip points up.
[[nodiscard]] Surface Cone(float radius, float height);
/// Turns an outline of (radius, height) points, listed from the bottom up, about the y axis.
[[nodiscard]] Surface Turned(const std::vector<Vec2>& outline, int sides = 24);

/// Adds the positions, normals, UVs and triangles of one shape to another.
void Append(Surface& whole, const Surface& part, const Transform& place = {});
[[nodiscard]] std::shared_ptr<const Mesh> MeshOf(Surface surface, Material material = {});

} // namespace Engine
