#pragma once

#include "tools/bake/kit/Mesh.h"

/// The basic solids. Each has normals, and texture coordinates that lay one picture over it, readable from -z.
namespace Bake::Kit
{

/// A cut across a loft: an ellipse at squareness 2, nearing a rectangle as it grows.
struct Section
{
    vec3 centre{0};
    vec2 size{0}; ///< Along x and z.
    float squareness = 2;
};

/// How many sides keep a circle within `tolerance` metres of round.
[[nodiscard]] int SidesFor(float radius, float tolerance);

/// A curve through `points`, with `steps` pieces from each to the next. A point given twice is a sharp corner.
[[nodiscard]] std::vector<vec3> Spline(const std::vector<vec3>& points, int steps, bool closed);

/// Centred on the origin. Its edges are rounded by `bevel` metres in `steps` facets.
[[nodiscard]] Mesh Box(vec3 size, float bevel = 0, int steps = 1);

/// A rectangle centred on the origin, facing -z.
[[nodiscard]] Mesh Panel(vec2 size);

/// A surface through a grid of points. With rows rising and their points running along +x, it faces -z.
[[nodiscard]] Mesh Sheet(const std::vector<std::vector<vec3>>& rows);

/// Turns a profile of (radius, height) about the y axis. A rising profile faces outwards.
[[nodiscard]] Mesh Lathe(const std::vector<vec2>& profile, int sides, float arcDegrees = 360);

/// Skins sections that follow each other along y, and closes both ends.
[[nodiscard]] Mesh Loft(std::vector<Section> sections, int sides);

/// Gives an outline in x and y a thickness along z, centred, with its rim rounded by `bevel` in `steps` facets.
[[nodiscard]] Mesh Extrude(std::vector<vec2> outline, float depth, float bevel = 0, int steps = 1);

/// A pipe along `path`, whose radius runs evenly through `radii`. `flatness` below 1 makes it a strap.
[[nodiscard]] Mesh Tube(const std::vector<vec3>& path, const std::vector<float>& radii, int sides, bool closed = false,
                        float flatness = 1);

} // namespace Bake::Kit
