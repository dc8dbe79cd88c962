/*
 * Builds triangle meshes for simple solids from a few measurements. The builders work on rows of
 * points, and Skin joins neighbouring rows with triangles whose winding decides which side is
 * outside, so the order of the rows and of the points within them matters. Panel, Lathe, Loft and
 * Tube go through Sheet, which checks the grid, maps it and smooths it; the last three then smooth
 * again with an angle of their own. Box and Extrude call Skin themselves and add their flat ends.
 * Rows may coincide or shrink to a point, because AddTriangle drops the slivers that result.
 */
#include "tools/bake/kit/Solids.h"

#include "base/Errors.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Bake::Kit
{
namespace
{

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCreaseDegrees = 50;

// Drops triangles with next to no area, which have no usable normal. Area is half of base times
// height, so the bound amounts to a height of a millionth of a metre over the longer edge at `a`,
// however long that edge is.
void AddTriangle(Mesh& mesh, const Corner& a, const Corner& b, const Corner& c)
{
    const Triangle triangle{a, b, c};
    const float longest = std::max(glm::distance(a.position, b.position), glm::distance(a.position, c.position));
    if (Area(triangle) > longest * 5e-7f)
        mesh.push_back(triangle);
}

// Each row must be at least as long as the one before it, since its points are looked up by the
// earlier row's indices. With rows rising and points along +x, the winding is anticlockwise as
// seen from -z.
Mesh Skin(const std::vector<std::vector<Corner>>& rows)
{
    Mesh mesh;
    for (size_t row = 0; row + 1 < rows.size(); ++row)
        for (size_t i = 0; i + 1 < rows[row].size(); ++i)
        {
            AddTriangle(mesh, rows[row][i], rows[row + 1][i], rows[row + 1][i + 1]);
            AddTriangle(mesh, rows[row][i], rows[row + 1][i + 1], rows[row][i + 1]);
        }
    return mesh;
}

/// The direction `share` of the way round the y axis, starting at the back, so that the seam lies there.
vec3 Round(float share)
{
    return {-std::sin(share * 2 * kPi), 0, std::cos(share * 2 * kPi)};
}

// Positive when `b` points anticlockwise of `a`, which is how the callers tell convex corners and
// the sense of an outline.
float Cross(vec2 a, vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Cuts an anticlockwise outline into triangles, by clipping its ears, shortest cut first.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<vec2>& points)
{
    std::vector<size_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    // Each pass cuts off one point, so an outline of 6 points gives 4 triangles. If no ear
    // qualifies, `best` stays 0 and the first point goes, so the loop still ends.
    while (left.size() >= 3)
    {
        const auto ear = [&](size_t i) {
            return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        };
        size_t best = 0;
        float shortest = 1e30f;
        for (size_t i = 0; i < left.size(); ++i)
        {
            const vec2 a = points[ear(i)[0]], b = points[ear(i)[1]], c = points[ear(i)[2]];
            const auto inside = [&](size_t other) {
                // Points are compared by position, not index, so a second point at the same place
                // as a corner does not block the ear. A point on an edge does block it.
                const vec2 p = points[other];
                return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                       Cross(a - c, p - c) >= 0;
            };
            // A positive turn means that the corner is convex. The costly search for points inside
            // comes last, for corners that would beat the shortest cut so far.
            if (Cross(b - a, c - b) > 0 && glm::distance(a, c) < shortest &&
                std::none_of(left.begin(), left.end(), inside))
            {
                best = i;
                shortest = glm::distance(a, c);
            }
        }
        triangles.push_back(ear(best));
        left.erase(left.begin() + static_cast<long>(best));
    }
    return triangles;
}

/// Moves each point of an anticlockwise outline inwards.
std::vector<vec2> Inset(const std::vector<vec2>& outline, float distance)
{
    std::vector<vec2> inset;
    for (size_t i = 0, n = outline.size(); i < n; ++i)
    {
        const vec2 in = glm::normalize(outline[i] - outline[(i + n - 1) % n]);
        const vec2 out = glm::normalize(outline[(i + 1) % n] - outline[i]);
        // The sum of the two inward normals, scaled so that both edges move by the full distance:
        // at a right angle from +x to +y it is (-1, 1). The floor of 0.5 takes over for turns
        // sharper than 120 degrees, which keeps the shift within twice the distance.
        const vec2 mitre = vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.5f);
        inset.push_back(outline[i] + mitre * distance);
    }
    return inset;
}

} // namespace

int SidesFor(float radius, float tolerance)
{
    // The middle of a side lies radius * (1 - cos(pi / sides)) inside the circle, and this solves
    // that for the sides. Radius 0.1 and tolerance 0.001 give 22.2, which becomes 24. The upper
    // clamp keeps the divisor above zero when the tolerance is tiny.
    const float sides = kPi / std::acos(std::clamp(1 - tolerance / std::max(radius, 1e-5f), 0.0f, 0.9999f));
    // Halving, rounding up and doubling makes the count even.
    return std::clamp(static_cast<int>(std::ceil(sides / 2)) * 2, 4, 32);
}

std::vector<vec3> Spline(const std::vector<vec3>& points, int steps, bool closed)
{
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round, and adding `count` keeps index -1 valid. An open one repeats its
    // end points, which makes the tangents there aim straight along the piece.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i)
    {
        const vec3 a = at(i), b = at(i + 1);
        const float length = glm::distance(a, b);
        // A point given twice makes a piece of no length. It adds nothing itself, but the pieces
        // beside it see a neighbour equal to their own end, so their tangents there ignore the far
        // side and a corner remains.
        if (length == 0)
            continue;
        // Tangents are scaled to this piece, so that a short piece beside a long one does not overshoot.
        const vec3 leave = (b - at(i - 1)) * length / (length + glm::distance(a, at(i - 1)));
        const vec3 arrive = (at(i + 2) - a) * length / (length + glm::distance(b, at(i + 2)));
        // With a corner or a curve's end on both sides the piece is straight, so one step is
        // enough.
        const int pieces = a == at(i - 1) && b == at(i + 2) ? 1 : steps;
        for (int step = 0; step < pieces; ++step)
        {
            const float t = static_cast<float>(step) / static_cast<float>(pieces), s = 1 - t;
            // The cubic Hermite form: it passes through `a` at t = 0 and nears `b` at t = 1. The
            // point at `b` itself is left to the next piece.
            curve.push_back(a * (s * s * (1 + 2 * t)) + b * (t * t * (3 - 2 * t)) + (leave * s - arrive * t) * s * t);
        }
    }
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

Mesh Box(vec3 size, float bevel, int steps)
{
    const vec3 half = size * 0.5f;
    // A bevel over half the smallest side would push the rounded corners past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});
    steps = bevel > 0 ? steps : 1;

    // A ball cut into eighths, each pushed out to its corner.
    std::vector<std::vector<Corner>> rows;
    // The equator comes twice, once for the lower corners and once for the upper, and the strip
    // between the two is the upright sides. With 2 steps the latitudes are -90, -45, 0, 0, 45 and
    // 90 degrees.
    for (int row = 0; row < 2 * (steps + 1); ++row)
    {
        const bool upper = row > steps;
        const float latitude = (static_cast<float>(row - (upper ? 1 : 0)) / static_cast<float>(steps) - 1) * kPi / 2;
        std::vector<Corner>& ring = rows.emplace_back();
        for (int quarter = 0; quarter < 4; ++quarter)
            for (int step = 0; step <= steps; ++step)
            {
                // The last step of a quarter and the first of the next share a direction but not a
                // corner, so the strip between them is a flat face.
                const float share = static_cast<float>(quarter * steps + step) / static_cast<float>(4 * steps);
                const vec3 normal = Round(share) * std::cos(latitude) + vec3(0, std::sin(latitude), 0);
                const vec3 side(quarter < 2 ? -1 : 1, upper ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1);
                ring.push_back({side * (half - bevel) + normal * bevel, normal});
            }
        ring.push_back(ring.front());
    }
    Mesh mesh = Skin(rows);
    // Each quarter adds steps + 1 points, so this picks its first. In the first and last rows a
    // quarter's points all lie at one corner of the flat bottom or top.
    const auto corner = [&](const std::vector<Corner>& ring, int quarter) { return ring[quarter * (steps + 1)]; };
    for (const int quarter : {1, 2})
    {
        AddTriangle(mesh, corner(rows.front(), 0), corner(rows.front(), quarter), corner(rows.front(), quarter + 1));
        AddTriangle(mesh, corner(rows.back(), 0), corner(rows.back(), quarter + 1), corner(rows.back(), quarter));
    }
    // Without a bevel the normals still come from the ball and lean away from the faces, so they
    // are made anew.
    if (bevel <= 0)
        SmoothNormals(mesh, 1);
    MapFromFront(mesh, BoundsOf(mesh));
    // The picture reads the right way round from behind too.
    for (Triangle& triangle : mesh)
        if (FaceNormal(triangle).z > 0.99f)
            for (Corner& corner : triangle)
                corner.uv.x = 1 - corner.uv.x;
    return mesh;
}

Mesh Panel(vec2 size)
{
    const vec2 h = size * 0.5f;
    return Sheet({{{-h.x, -h.y, 0}, {h.x, -h.y, 0}}, {{-h.x, h.y, 0}, {h.x, h.y, 0}}});
}

Mesh Sheet(const std::vector<std::vector<vec3>>& rows)
{
    if (rows.size() < 2 || rows[0].size() < 2)
        throw Base::InvalidArgumentError("a surface needs at least two rows of two points");

    // Rows share the picture's height by their distance, so that a label is not stretched where they are sparse.
    std::vector<float> climbed{0};
    for (size_t row = 1; row < rows.size(); ++row)
    {
        if (rows[row].size() != rows[0].size())
            throw Base::InvalidArgumentError("the rows of a surface must be equally long");
        const size_t middle = rows[row].size() / 2;
        // Measured along the middle column. Rows at heights 0, 1 and 4 get v = 1, 0.75 and 0.
        climbed.push_back(climbed.back() + glm::distance(rows[row][middle], rows[row - 1][middle]));
    }
    std::vector<std::vector<Corner>> corners(rows.size());
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t i = 0; i < rows[row].size(); ++i)
        {
            const float across = static_cast<float>(i) / static_cast<float>(rows[row].size() - 1);
            corners[row].push_back({rows[row][i], {}, {across, 1 - climbed[row] / std::max(climbed.back(), 1e-6f)}});
        }
    Mesh mesh = Skin(corners);
    SmoothNormals(mesh, kCreaseDegrees);
    return mesh;
}

Mesh Lathe(const std::vector<vec2>& profile, int sides, float arcDegrees)
{
    const float arc = arcDegrees / 360;
    // `sides` counts a full turn, so 24 sides over 90 degrees become 6.
    sides = std::max(1, static_cast<int>(std::ceil(static_cast<float>(sides) * arc)));
    std::vector<std::vector<vec3>> rows;
    for (const vec2 point : profile)
    {
        std::vector<vec3>& ring = rows.emplace_back();
        for (int i = 0; i <= sides; ++i)
        {
            // The arc is centred on share 0.5, the front: 90 degrees run from 0.375 to 0.625. A
            // full turn ends on share 0 rather than 1, so that its last point equals its first
            // exactly despite rounding.
            const float share = 0.5f + arc * (static_cast<float>(i) / static_cast<float>(sides) - 0.5f);
            ring.push_back(Round(i == sides && arc == 1 ? 0 : share) * point.x + vec3(0, point.y, 0));
        }
    }
    Mesh mesh = Sheet(rows);
    // The limit follows the turn between neighbouring sides with 5 degrees to spare: 6 sides turn
    // by 60 and get 65. The cap of 75 stays below the 90 degree turn of 4 sides.
    SmoothNormals(mesh, std::clamp(arcDegrees / static_cast<float>(sides) + 5, kCreaseDegrees, 75.0f));
    return mesh;
}

Mesh Loft(std::vector<Section> sections, int sides)
{
    if (sections.size() < 2)
        throw Base::InvalidArgumentError("a loft needs at least two sections");
    // The winding faces outwards when the sections rise, so a falling list is turned over. Just
    // the first and last heights are compared.
    if (sections.front().centre.y > sections.back().centre.y)
        std::reverse(sections.begin(), sections.end());
    // A section of no size at each end shrinks the skin to a point there, which closes the loft.
    sections.insert(sections.begin(), Section{sections.front().centre});
    sections.push_back(Section{sections.back().centre});

    std::vector<std::vector<vec3>> rows;
    for (const Section& section : sections)
    {
        std::vector<vec3>& ring = rows.emplace_back();
        for (int i = 0; i <= sides; ++i)
        {
            // Half a step on, four sides make a box rather than a diamond.
            const vec3 d = Round((static_cast<float>(i % sides) + 0.5f) / static_cast<float>(sides));
            const float n = section.squareness;
            // Stretches the direction until |x|^n + |z|^n = 1. On the diagonal this is 1 at
            // squareness 2 and nears 1.41, the corner of a square, as it grows.
            const float reach = std::pow(std::pow(std::abs(d.x), n) + std::pow(std::abs(d.z), n), -1 / n);
            ring.push_back(section.centre + d * reach * vec3(section.size.x, 0, section.size.y) * 0.5f);
        }
    }
    Mesh mesh = Sheet(rows);
    SmoothNormals(mesh, 70);
    MapFromFront(mesh, BoundsOf(mesh));
    return mesh;
}

Mesh Extrude(std::vector<vec2> outline, float depth, float bevel, int steps)
{
    // Repeated neighbours, and a last point that equals the first, would give edges without
    // direction, which Inset cannot normalise.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    if (outline.size() < 3)
        throw Base::InvalidArgumentError("an outline needs at least three points");
    // Twice the signed area. It is negative for a clockwise outline, which is reversed because
    // Inset, Triangulate and the winding rely on an anticlockwise one.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::reverse(outline.begin(), outline.end());

    bevel = std::min(bevel, depth / 2);
    steps = bevel > 0 ? steps : 0;
    std::vector<std::vector<Corner>> rows;
    // Rows run from the back face at +z over the rim to the front face at -z. The angle is 90
    // degrees at the faces, where the inset is the whole bevel, and 0 at the rim, where there is
    // none.
    for (int row = 0; row < 2 * (steps + 1); ++row)
    {
        const bool front = row > steps;
        const int fromRim = front ? row - steps - 1 : steps - row;
        const float angle = static_cast<float>(fromRim) / static_cast<float>(std::max(steps, 1)) * kPi / 2;
        const float z = (depth / 2 - bevel + bevel * std::sin(angle)) * (front ? -1.0f : 1.0f);
        std::vector<Corner>& ring = rows.emplace_back();
        for (const vec2 point : Inset(outline, bevel * (1 - std::cos(angle))))
            ring.push_back({vec3(point, z)});
        ring.push_back(ring.front());
    }
    Mesh mesh = depth > 0 ? Skin(rows) : Mesh();
    // The outline is cut up once, and its indices fit both end rows because Inset keeps the number
    // and order of points. The front swaps two corners to face -z. At depth 0 the front alone
    // remains, without rim or back.
    for (const auto& t : Triangulate(outline))
    {
        AddTriangle(mesh, rows.back()[t[0]], rows.back()[t[2]], rows.back()[t[1]]);
        if (depth > 0)
            AddTriangle(mesh, rows.front()[t[0]], rows.front()[t[1]], rows.front()[t[2]]);
    }
    SmoothNormals(mesh, kCreaseDegrees);
    MapFromFront(mesh, BoundsOf(mesh));
    return mesh;
}

Mesh Tube(const std::vector<vec3>& path, const std::vector<float>& radii, int sides, bool closed, float flatness)
{
    const int count = static_cast<int>(path.size());
    if (count < 2 || radii.empty())
        throw Base::InvalidArgumentError("a tube needs a radius and at least two points");
    const auto at = [&](int i) { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto direction = [](vec3 from, vec3 to) { return from == to ? vec3(0) : glm::normalize(to - from); };

    std::vector<std::vector<vec3>> rows;
    vec3 wide(0);
    for (int i = 0; i < count; ++i)
    {
        // The mean of the directions into and out of the point, so that the ring halves the bend.
        // At an open end one of them is zero and the other decides.
        const vec3 along = direction(vec3(0), direction(at(i - 1), at(i)) + direction(at(i), at(i + 1)));
        if (i == 0)
            wide = std::abs(along.x) < 0.9f ? vec3(1, 0, 0) : vec3(0, 1, 0);
        // Takes the part along the path out of the previous ring's `wide`, so that the frame turns
        // no more than the path does. The first ring starts from an axis that is not nearly
        // parallel to the path.
        wide = direction(along * glm::dot(wide, along), wide);
        const vec3 thin = glm::cross(wide, along) * flatness;

        // Spreads the radii over the points by count, not by length: 3 radii on 5 points give 0,
        // 0.5, 1, 1.5 and 2, so the second point gets the mean of the first two radii.
        const float place = static_cast<float>(i * (radii.size() - 1)) / static_cast<float>(count - 1);
        const auto before = static_cast<size_t>(place);
        const float radius =
            std::lerp(radii[before], radii[std::min(before + 1, radii.size() - 1)], place - std::floor(place));
        std::vector<vec3>& ring = rows.emplace_back();
        for (int side = 0; side <= sides; ++side)
        {
            const vec3 d = Round((static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides));
            ring.push_back(at(i) + (wide * d.x + thin * d.z) * radius);
        }
    }
    if (closed)
        rows.push_back(rows.front());
    Mesh mesh = Sheet(rows);
    SmoothNormals(mesh, 125);
    if (closed)
        return mesh;

    // The ends are fans from the first point of a ring, wound oppositely to face away from each
    // other. They are smoothed before they join the pipe, so that its normals do not blend into
    // theirs.
    Mesh ends;
    for (int side = 1; side + 1 < sides; ++side)
    {
        AddTriangle(ends, {rows.front()[0]}, {rows.front()[side]}, {rows.front()[side + 1]});
        AddTriangle(ends, {rows.back()[0]}, {rows.back()[side + 1]}, {rows.back()[side]});
    }
    SmoothNormals(ends, 1);
    Append(mesh, ends);
    return mesh;
}

} // namespace Bake::Kit
