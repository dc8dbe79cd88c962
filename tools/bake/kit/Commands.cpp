/*
 * Turns the arguments of shape commands into solids and painted marks. Two constant tables link
 * each command name to the named values it takes and to a function; the lookups at the end return
 * entries of these tables. Solid functions read their arguments, choose a number of facets from
 * the tolerance and leave the geometry to the mesh builders. Paint functions get their own copy of
 * the brush, adjust it where the command needs that, and make one call on the canvas.
 */
#include "tools/bake/kit/Commands.h"

#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Pillow.h"
#include "tools/bake/kit/Solids.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace Bake::Kit
{
namespace
{

/// The plain values from `first` on as points; one that is a list of points counts as all of them.
std::vector<vec3> Points(const Arguments& a, size_t first)
{
    std::vector<vec3> points;
    // Runs at least once, so `a[first]` is read even when no plain value was given there. Two
    // values (0, 0) and (1, 0) yield the same points as one value that lists both.
    for (size_t i = first; i < std::max(a.plain.size(), first + 1); ++i)
        if (a[i].Items()[0].IsList())
            for (const Value& point : a[i].Items())
                points.push_back(PointOf(point));
        else
            points.push_back(PointOf(a[i]));
    return points;
}

/// With `smooth`, a curve through the points, in as many pieces as `tolerance` calls for.
std::vector<vec3> Curve(const std::vector<vec3>& points, const Arguments& a, bool closed, float tolerance)
{
    if (!a.Get("smooth").IsTrue())
        return points;
    Bounds bounds;
    for (const vec3 point : points)
        bounds.Add(point);
    // The more points the outline has, the fewer pieces each stretch gets. If `SidesFor` gives 32,
    // then 12 points get 64 / 12 = 5, held to 4, and 40 points get 1.
    const int steps = 2 * SidesFor(glm::length(bounds.Size()) / 2, tolerance) / static_cast<int>(points.size());
    return Spline(points, std::clamp(steps, 1, 4), closed);
}

std::vector<vec2> Flatten(const std::vector<vec3>& points)
{
    // Each `vec2` is built from a `vec3`, which drops z.
    return {points.begin(), points.end()};
}

int Sides(const Arguments& a, float radius, float tolerance)
{
    return a.Has("sides") ? std::max(a.Get("sides").Whole(), 3) : SidesFor(radius, tolerance);
}

/// A bevel too small to see is left off, and a large one gets more facets.
std::pair<float, int> Bevel(const Arguments& a, float tolerance)
{
    const float bevel = a.Number("bevel");
    // A bevel is a quarter of a circle, hence the division by 4: a full circle of 12 sides gives 3
    // facets. With a tolerance of 0.01, a bevel of up to 0.015 becomes 0.
    return {bevel > tolerance * 1.5f ? bevel : 0, std::clamp(SidesFor(bevel, tolerance) / 4, 1, 4)};
}

Mesh Moved(Mesh mesh, vec3 to, vec3 scale = vec3(1))
{
    Transform(mesh, Placement(to, vec3(0), scale));
    return mesh;
}

Mesh MakeBox(const Arguments& a, float tolerance)
{
    const auto [bevel, steps] = Bevel(a, tolerance);
    // Two values are opposite corners, in either order: (1, 0, 0) and (-1, 2, 1) give a size of
    // (2, 2, 1) round (0, 1, 0.5). A single value is a size, and that box stands on y = 0.
    if (a.plain.size() == 2)
        return Moved(Box(glm::abs(a[1].Vec3() - a[0].Vec3()), bevel, steps), (a[0].Vec3() + a[1].Vec3()) * 0.5f);
    return Moved(Box(a[0].Vec3(), bevel, steps), {0, a[0].Vec3().y / 2, 0});
}

Mesh MakePanel(const Arguments& a, float /*tolerance*/)
{
    return Panel(a[0].Vec2());
}

Mesh MakeBall(const Arguments& a, float tolerance)
{
    const vec3 radii = a[0].Vec3();
    const int sides = std::max(Sides(a, std::max({radii.x, radii.y, radii.z}), tolerance), 5);
    const int rows = std::max(sides / 2, 3);
    std::vector<vec2> profile;
    for (int row = 0; row <= rows; ++row)
    {
        const float angle = glm::radians(180.0f * static_cast<float>(row) / static_cast<float>(rows));
        // The profile is half a unit circle from the bottom pole to the top one; with 12 sides
        // there are 6 rows of 30 degrees. The last x is set to 0 outright, because the sine of a
        // rounded pi is not quite 0 and the pole would stay open.
        profile.emplace_back(row == rows ? 0 : std::sin(angle), -std::cos(angle));
    }
    Mesh mesh = Lathe(profile, sides);
    SmoothNormals(mesh, 120);
    // The unit ball is stretched at the end, so one profile serves unequal radii too.
    return Moved(mesh, vec3(0), radii);
}

Mesh MakeCylinder(const Arguments& a, float tolerance)
{
    const float radius = a[0].Number(), height = a[1].Number(), top = a.Number("top", radius);
    const float bevel = Bevel(a, tolerance).first;
    // Runs from the centre of the bottom, up the side, to the centre of the top. With radius 1,
    // top 0.5, height 2 and bevel 0.1 the side goes from (1, 0.1) to (0.5, 1.9). A `top` of 0
    // gives a cone, where the `max` keeps the bevel from crossing the axis.
    return Lathe({{0, 0},
                  {radius - bevel, 0},
                  {radius, bevel},
                  {top, height - bevel},
                  {std::max(top - bevel, 0.0f), height},
                  {0, height}},
                 Sides(a, std::max(radius, top), tolerance));
}

Mesh MakeLathe(const Arguments& a, float tolerance)
{
    const std::vector<vec2> profile = Flatten(Curve(Points(a, 0), a, false, tolerance));
    float radius = 0;
    for (const vec2 point : profile)
        radius = std::max(radius, point.x);
    return Lathe(profile, Sides(a, radius, tolerance), a.Number("arc", 360));
}

Mesh MakeRing(const Arguments& a, float tolerance)
{
    const vec2 radii = a[0].Vec2();
    const float arc = a.Number("arc", 360);
    const bool closed = arc >= 360;
    // A part of a ring gets its share of a full ring's pieces: of 24, an arc of 90 degrees gets 6.
    // An open path then needs 7 points, whereas a closed one returns to its first.
    const float pieces = std::ceil(static_cast<float>(std::max(SidesFor(radii.x, tolerance), 6)) * arc / 360);
    std::vector<vec3> path;
    for (int i = 0; i < static_cast<int>(pieces) + (closed ? 0 : 1); ++i)
    {
        // The arc is centred on -z: 90 degrees run from -45 to 45.
        const float angle = glm::radians(arc * (static_cast<float>(i) / pieces - 0.5f));
        path.emplace_back(radii.x * std::sin(angle), 0, -radii.y * std::cos(angle));
    }
    // `sides` counts the facets round the tube's own section, not the pieces along the ring.
    return Tube(path, a[1].Numbers(), Sides(a, a[1].Numbers()[0], tolerance), closed);
}

Mesh MakeTube(const Arguments& a, float tolerance)
{
    const bool closed = a.Get("closed").IsTrue();
    const std::vector<float> radii = a[0].Numbers();
    // The first plain value holds the radii, so the path starts at the second. The thickest radius
    // decides the sides for the whole length.
    return Tube(Curve(Points(a, 1), a, closed, tolerance), radii,
                Sides(a, *std::max_element(radii.begin(), radii.end()), tolerance), closed, a.Number("flat", 1));
}

Mesh MakeExtrusion(const Arguments& a, float tolerance)
{
    const auto [bevel, steps] = Bevel(a, tolerance);
    return Extrude(Flatten(Curve(Points(a, 1), a, true, tolerance)), a[0].Number(), bevel, steps);
}

Mesh MakePillow(const Arguments& a, float /*tolerance*/)
{
    // Always fine: thinning out afterwards keeps the form better than starting with few points.
    const float depth = a[0].Number();
    Mesh mesh = Pillow(Flatten(Spline(Points(a, 1), 3, true)), depth, a.Number("round", depth / 2));
    MapFromFront(mesh, BoundsOf(mesh));
    return mesh;
}

Mesh MakeLoft(const Arguments& a, float tolerance)
{
    // Centres and sizes are curved separately, so both need a point for every section.
    std::vector<vec3> centres, sizes;
    float widest = 0;
    for (const Value& section : a.plain)
    {
        std::vector<float> n = section.Numbers();
        // A section is height, width, depth and then an optional x and z of its centre. Missing
        // offsets become 0: 1.5, 0.4, 0.2 is centred on (0, 1.5, 0).
        n.resize(5);
        centres.emplace_back(n[3], n[0], n[4]);
        sizes.emplace_back(n[1], n[0], n[2]);
        widest = std::max({widest, n[1], n[2]});
    }
    const int sides = Sides(a, widest / 2, tolerance);
    if (a.Get("smooth").IsTrue() && a.plain.size() > 2)
    {
        const int steps = std::clamp(sides / static_cast<int>(a.plain.size()), 1, 4);
        centres = Spline(centres, steps, false);
        sizes = Spline(sizes, steps, false);
    }
    std::vector<Section> sections;
    // A curve can swing below 0 between two narrow sections, so sizes are held at 0 or more.
    for (size_t i = 0; i < std::min(centres.size(), sizes.size()); ++i)
        sections.push_back({centres[i], glm::max(vec2(sizes[i].x, sizes[i].z), 0.0f), a.Number("square", 2)});
    return Loft(sections, sides);
}

Mesh MakeSheet(const Arguments& a, float /*tolerance*/)
{
    std::vector<std::vector<vec3>> rows;
    // Each plain value is one row; wrapping it as the sole argument lets `Points` unpack its list.
    for (const Value& row : a.plain)
        rows.push_back(Points({.plain = {row}}, 0));
    return Sheet(rows);
}

// The names must cover what a function reads through helpers as well: `smooth` in `Curve`, `sides`
// in `Sides`, `bevel` in `Bevel`. The last flag is `flat`.
const std::map<std::string_view, SolidCommand> kSolids = {
    {"box", {{"bevel"}, MakeBox, true}},
    {"panel", {{}, MakePanel, true}},
    {"extrude", {{"bevel", "smooth"}, MakeExtrusion, true}},
    {"pillow", {{"round"}, MakePillow}},
    {"ball", {{"sides"}, MakeBall}},
    {"cylinder", {{"top", "bevel", "sides"}, MakeCylinder}},
    {"lathe", {{"arc", "smooth", "sides"}, MakeLathe}},
    {"ring", {{"arc", "sides"}, MakeRing}},
    {"tube", {{"closed", "smooth", "flat", "sides"}, MakeTube}},
    {"loft", {{"square", "smooth", "sides"}, MakeLoft}},
    {"sheet", {{}, MakeSheet}},
};

void PaintFill(Canvas& canvas, const Arguments& /*a*/, Brush brush)
{
    // The rectangle is as large as the picture, so a placement would shift it off the edges.
    // Without that placement nothing is turned over, and the fade must not be swapped either.
    brush.placement = mat4(1);
    brush.yUp = false;
    canvas.Rectangle(vec2(0), canvas.Size(), 0, brush);
}

void PaintRectangle(Canvas& canvas, const Arguments& a, Brush brush)
{
    canvas.Rectangle(a[0].Vec2(), a[1].Vec2(), a.Number("round"), brush);
}

void PaintDisc(Canvas& canvas, const Arguments& a, Brush brush)
{
    canvas.Ellipse(a[0].Vec2(), a[1].Vec2(), brush);
}

void PaintPolygon(Canvas& canvas, const Arguments& a, Brush brush)
{
    canvas.Polygon(a.Has("smooth") ? Spline(Points(a, 0), 12, true) : Points(a, 0), true, brush);
}

void PaintStroke(Canvas& canvas, const Arguments& a, Brush brush)
{
    // The width is the first plain value and replaces the one in the brush; the points follow it.
    brush.line = a[0].Number();
    brush.dash = a.Number("dash");
    canvas.Polygon(a.Has("smooth") ? Spline(Points(a, 1), 12, false) : Points(a, 1), false, brush);
}

void PaintText(Canvas& canvas, const Arguments& a, Brush brush)
{
    const std::string align = a.Text("align");
    const Lettering lettering{.size = a[2].Number(),
                              .weight = a.Get("weight", 600.0f).Whole(),
                              .align = align == "Left" ? 0 : (align == "Right" ? 1 : 0.5f),
                              .maxWidth = a.Number("fit"),
                              .spacing = a.Number("spacing"),
                              .italic = a.Get("italic").IsTrue()};
    canvas.Text(a[0].Text(), a[1].Vec2(), lettering, brush);
}

void PaintIcon(Canvas& canvas, const Arguments& a, Brush brush)
{
    canvas.Icon(a[0].Text(), a[1].Vec2(), a[2].Number(), brush);
}

void PaintMottle(Canvas& canvas, const Arguments& a, Brush /*brush*/)
{
    // Measured in pixels of the picture, whatever the brush's placement. Without `size` the area
    // may reach past the edge, where the canvas cuts it off.
    canvas.Mottle(a.Get("from").Vec2(), a.Has("size") ? a.Get("size").Vec2() : canvas.Size(), a[0].Number(),
                  glm::max(glm::ivec2(a[1].Vec2()), 1), a.Get("octaves", 3.0f).Whole(), a.Get("seed").Whole());
}

/// A skyline across the picture, filled down to its bottom edge.
void PaintRidge(Canvas& canvas, const Arguments& a, Brush brush)
{
    const vec2 size = canvas.Size();
    const int peaks = std::max(a[2].Whole(), 1), seed = a.Get("seed").Whole(), steps = peaks * 16;
    // Starts with the two bottom corners, right then left, so that the skyline runs left to right
    // and closing the polygon draws the right side.
    std::vector<vec3> points{{size.x, size.y, 0}, {0, size.y, 0}};
    for (int i = 0; i <= steps; ++i)
    {
        const float across = static_cast<float>(i) / static_cast<float>(steps);
        float rise = 0, weight = 1;
        // Adds four layers of straight slopes with knots 8, 4, 2 and 1 steps apart, each weaker by
        // `rough`: 1, 0.45, 0.2025 and so on. Odd knots point up and even ones down, so 16 steps
        // of the widest layer hold one summit; 3 peaks take 48 steps, with summits at knots 1, 3
        // and 5. Step 20 lies halfway between knots 2 and 3.
        for (int stride = 8; stride >= 1; stride /= 2, weight *= a.Number("rough", 0.45f))
        {
            const auto at = [&](int k) { return (k % 2 ? 1.0f : -0.6f) * (0.2f + 0.8f * Hash(k, stride, seed)); };
            rise += weight * std::lerp(at(i / stride), at(i / stride + 1),
                                       static_cast<float>(i % stride) / static_cast<float>(stride));
        }
        // y grows downwards, so a rise is subtracted from the base line.
        points.emplace_back(across * size.x, a[0].Number() - rise * a[1].Number(), 0);
    }
    canvas.Polygon(points, true, brush);
}

// `fade` and `line` are listed though no function here reads them from its arguments: they take
// effect through the brush that is passed in.
const std::map<std::string_view, PaintCommand> kMarks = {
    {"fill", {{"fade"}, PaintFill}},
    {"rect", {{"fade", "line", "round"}, PaintRectangle}},
    {"disc", {{"fade", "line"}, PaintDisc}},
    {"polygon", {{"fade", "line", "smooth"}, PaintPolygon}},
    {"stroke", {{"fade", "dash", "smooth"}, PaintStroke}},
    {"text", {{"fade", "line", "weight", "align", "fit", "spacing", "italic"}, PaintText}},
    {"icon", {{"line"}, PaintIcon}},
    {"mottle", {{"from", "size", "octaves", "seed"}, PaintMottle}},
    {"ridge", {{"fade", "rough", "seed"}, PaintRidge}},
};

} // namespace

const SolidCommand* FindSolidCommand(std::string_view name)
{
    // The pointer leads into a constant table and stays valid while the program runs; an unknown
    // name gives null.
    const auto found = kSolids.find(name);
    return found == kSolids.end() ? nullptr : &found->second;
}

const PaintCommand* FindPaintCommand(std::string_view name)
{
    const auto found = kMarks.find(name);
    return found == kMarks.end() ? nullptr : &found->second;
}

vec3 PointOf(const Value& value)
{
    return value.Items().size() == 2 ? vec3(value.Vec2(), 0) : value.Vec3();
}

} // namespace Bake::Kit
