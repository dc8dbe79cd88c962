/*
 * Builds a closed cushion from a flat outline. The rim is cut into short pieces and the inside
 * filled with points, which are raised by their distance from the rim and joined into triangles in
 * the plane. Each triangle is then used twice, at +z and mirrored at -z. Rim points stay at height
 * zero, which closes the two halves, and come first in the list, which the loop over the heights
 * relies on.
 */
#include "tools/bake/kit/Pillow.h"

#include "base/Errors.h"
#include "tools/bake/kit/Noise.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <set>

namespace Bake::Kit
{
namespace
{

using Face = std::array<size_t, 3>;

/// The outline with extra points, so that none is further than `spacing` from the next.
std::vector<vec2> Densify(const std::vector<vec2>& outline, float spacing)
{
    std::vector<vec2> rim;
    for (size_t i = 0; i < outline.size(); ++i)
    {
        const vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // An edge of 1 with a spacing of 0.3 gets 4 pieces of 0.25. Its end is left to the next
        // edge, and an edge without length adds nothing, so no point is doubled.
        const float pieces = std::ceil(glm::distance(from, to) / spacing);
        for (int piece = 0; piece < static_cast<int>(pieces); ++piece)
            rim.push_back(glm::mix(from, to, static_cast<float>(piece) / pieces));
    }
    return rim;
}

// Counts the edges to the right of the point: an odd number means inside, whichever way the
// outline runs. Comparing with `>` at both ends counts a shared corner once and skips level edges,
// which would divide by zero.
bool Encloses(const std::vector<vec2>& rim, vec2 point)
{
    bool inside = false;
    for (size_t i = 0; i < rim.size(); ++i)
    {
        const vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
        if ((a.y > point.y) != (b.y > point.y) && point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

/// The distance to a straight rim. Unlike the true distance, it has no crease where two sides are equally near.
float SoftDistance(const std::vector<vec2>& rim, vec2 point)
{
    // Along an endless straight line at distance d, 1/r³ adds up to 2/d², which the last line
    // turns back into d. Midway between two such lines the sum doubles and the result is about
    // 0.71 d, so narrow places come out thinner.
    float sum = 0;
    for (size_t i = 0; i < rim.size(); ++i)
    {
        const vec2 a = rim[i] - point, b = rim[(i + 1) % rim.size()] - point;
        const float near = glm::length(a), far = glm::length(b);
        // The integral of 1/r³ along this piece.
        sum += glm::distance(a, b) * (near + far) / std::max(near * far * (near * far + glm::dot(a, b)), 1e-30f);
    }
    return std::sqrt(2 / sum);
}

/// Delaunay's triangles, anticlockwise: each point in turn replaces the triangles whose circles hold it.
std::vector<Face> Triangulate(const std::vector<vec2>& given, const Bounds& bounds)
{
    // Scaling to about unit size lets the fixed nudge and the outer triangle below suit an outline
    // of any size.
    const double reach = glm::length(bounds.Size());
    std::vector<glm::dvec2> points;
    // The nudge keeps four points of a regular pattern off one circle.
    for (const vec2 point : given)
    {
        const int i = static_cast<int>(points.size());
        points.push_back(glm::dvec2(point - vec2(bounds.Centre())) / reach + glm::dvec2(Hash(i), Hash(i, 1)) * 1e-6);
    }
    const size_t count = points.size();
    // A triangle far round everything, so that each new point falls inside some face. Its corners
    // have the numbers from `count` on.
    points.insert(points.end(), {{-20, -10}, {20, -10}, {0, 20}});

    std::vector<Face> faces{{count, count + 1, count + 2}};
    for (size_t added = 0; added < count; ++added)
    {
        const auto lifted = [&](size_t i) {
            const glm::dvec2 offset = points[i] - points[added];
            return glm::dvec3(offset, glm::dot(offset, offset));
        };
        std::set<std::pair<size_t, size_t>> hole;
        std::erase_if(faces, [&](const Face& face) {
            // For an anticlockwise face, this determinant is positive just when the new point lies
            // inside the circle through its corners.
            if (glm::determinant(glm::dmat3(lifted(face[0]), lifted(face[1]), lifted(face[2]))) <= 0)
                return false;
            // An edge between two removed faces turns up once in each direction and cancels out,
            // so what is left is the border of the hole, still anticlockwise.
            for (size_t i = 0; i < 3; ++i)
                if (hole.erase({face[(i + 1) % 3], face[i]}) == 0)
                    hole.emplace(face[i], face[(i + 1) % 3]);
            return true;
        });
        for (const auto& edge : hole)
            faces.push_back({edge.first, edge.second, added});
    }
    // Faces that hang on the outer triangle are scaffolding.
    std::erase_if(faces, [&](const Face& face) { return std::ranges::max(face) >= count; });
    return faces;
}

} // namespace

Mesh Pillow(const std::vector<vec2>& outline, float depth, float rounding)
{
    Bounds bounds;
    for (const vec2 point : outline)
        bounds.Add(vec3(point, 0));
    const float span = std::sqrt(bounds.Size().x * bounds.Size().y);
    if (outline.size() < 3 || span <= 0 || rounding <= 0)
        throw Base::InvalidArgumentError("a pillow needs an outline round some area, and some rounding");
    // The limits keep the number of points reasonable: with a span of 1, a rounding of 0.1 gives
    // 0.06, and the spacing stays between 0.042 and 0.111.
    const float spacing = std::clamp(rounding * 0.6f, span / 24, span / 9);

    const std::vector<vec2> rim = Densify(outline, spacing);
    std::vector<vec2> points = rim;
    const auto addIfRoomy = [&](vec2 point, float room) {
        const auto crowds = [&](vec2 other) { return glm::distance(point, other) < room; };
        if (Encloses(rim, point) && SoftDistance(rim, point) > room * 0.7f && std::ranges::none_of(points, crowds))
            points.push_back(point);
    };
    // A row close inside the rim, where the surface is steepest, and a lattice for the rest.
    for (size_t i = 0; i < rim.size(); ++i)
    {
        // The outline may run either way, so both sides are tried, and `Encloses` turns down the
        // outer one.
        const vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
        const vec2 aside = glm::normalize(vec2(a.y - b.y, b.x - a.x)) * spacing * 0.35f;
        addIfRoomy((a + b) / 2.0f + aside, spacing * 0.33f);
        addIfRoomy((a + b) / 2.0f - aside, spacing * 0.33f);
    }
    // Odd rows shift by half a step, which makes the triangles more even than a square grid would.
    const glm::ivec2 cells(vec2(bounds.Size()) / spacing + 1.0f);
    for (int row = 0; row < cells.y; ++row)
        for (int column = 0; column < cells.x; ++column)
            addIfRoomy(vec2(bounds.min) + vec2(column * 2 + row % 2, row * 2) * spacing / 2.0f, spacing * 0.55f);

    std::vector<float> heights(points.size());
    for (size_t i = rim.size(); i < points.size(); ++i)
    {
        // A quarter of an ellipse, steep at the rim and level at `rounding`: halfway there, the
        // height is 0.87 of `depth / 2`.
        const float toGo = 1 - std::min(SoftDistance(rim, points[i]) / rounding, 1.0f);
        heights[i] = depth / 2 * std::sqrt(1 - toGo * toGo);
    }

    Mesh mesh;
    for (const Face& face : Triangulate(points, bounds))
    {
        const auto corner = [&](size_t i, float side) {
            return Corner{vec3(points[face[i]], heights[face[i]] * side)};
        };
        const Triangle back{corner(0, 1), corner(1, 1), corner(2, 1)};
        // The triangles fill hollows in the outline too, so those whose middle lies outside are
        // dropped, as are slivers along the rim.
        if (Area(back) < spacing * spacing * 1e-4f ||
            !Encloses(rim, (points[face[0]] + points[face[1]] + points[face[2]]) / 3.0f))
            continue;
        mesh.push_back(back);
        // The order is reversed so that this one faces -z.
        mesh.push_back({corner(0, -1), corner(2, -1), corner(1, -1)});
    }
    SmoothNormals(mesh, 100);
    return mesh;
}

} // namespace Bake::Kit
