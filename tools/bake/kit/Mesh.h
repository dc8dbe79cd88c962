#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <vector>

namespace Bake::Kit
{

using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

struct Corner
{
    vec3 position{0};
    vec3 normal{0};
    vec2 uv{0};      ///< (0, 0) is a picture's top left corner.
    vec2 lightUv{0}; ///< Set by whoever lays out a light map.
    vec4 colour{1};  ///< Linear, with opacity.
};

/// Faces the side that `FaceNormal` points to.
using Triangle = std::array<Corner, 3>;

/// Loose triangles, so that cutting, mapping and dropping need no bookkeeping. Corners are shared only on export.
using Mesh = std::vector<Triangle>;

struct Bounds
{
    vec3 min{1e30f};
    vec3 max{-1e30f};

    void Add(vec3 point);
    void Add(const Mesh& mesh);
    [[nodiscard]] bool Empty() const { return min.x > max.x; }
    [[nodiscard]] vec3 Size() const { return max - min; }
    [[nodiscard]] vec3 Centre() const { return (min + max) * 0.5f; }
};

[[nodiscard]] Bounds BoundsOf(const Mesh& mesh);
[[nodiscard]] vec3 FaceNormal(const Triangle& triangle);
[[nodiscard]] float Area(const Triangle& triangle);

/// 0, 1 or 2: the axis that `direction` lies nearest to.
[[nodiscard]] int MainAxis(vec3 direction);

/// Scales, then turns by Euler angles in degrees (about z, then x, then y), then moves.
[[nodiscard]] mat4 Placement(vec3 at, vec3 turn = vec3(0), vec3 scale = vec3(1));

[[nodiscard]] vec3 ToLinear(vec3 srgb);
[[nodiscard]] vec3 ToSrgb(vec3 linear);

/// A mirroring `matrix` keeps the outside outside.
void Transform(Mesh& mesh, const mat4& matrix);
void Append(Mesh& mesh, const Mesh& more);
void TurnInsideOut(Mesh& mesh);

/// Moves every corner by a smooth function, and turns the normals along.
void Deform(Mesh& mesh, const std::function<vec3(vec3)>& move);

/// Rounds the shading over edges flatter than `creaseDegrees`, and keeps the others sharp.
void SmoothNormals(Mesh& mesh, float creaseDegrees);

/// Halves edges until none is longer than `length`. Neighbours split alike, so no cracks open.
void Subdivide(Mesh& mesh, float length);

/// Lays one picture over `bounds`, readable from -z.
void MapFromFront(Mesh& mesh, const Bounds& bounds);

/// Maps a repeating texture from the nearest axis, one repeat to `tile` metres.
void ProjectTexture(Mesh& mesh, vec2 tile);

/// Drops the triangles whose loss moves the surface by less than `tolerance` metres.
void Simplify(Mesh& mesh, float tolerance);

} // namespace Bake::Kit
