/*
 * Checks that a garment is lined only where its inside can be seen. Each test builds a shape whose
 * triangles face outwards, lets `FindWhatShowsFromBehind` mark it, and then calls `Line`, which
 * acts on those marks. The backs are expected behind the triangles that were there before, so the
 * count taken between the two calls tells them apart.
 */
#include "tools/bake/people/Painting.h"

#include <gmock/gmock.h>

namespace Bake::People
{
namespace
{

/// An upright tube, open at both ends like a sleeve or a skirt, with its normals outwards.
Piece Tube(float bottom, float top, float radius)
{
    // There is one more ring of vertices than bands between them, so 41 rings of 24. The second
    // test's indices depend on both numbers.
    constexpr int kSides = 24, kRings = 40;
    Piece tube;
    for (int ring = 0; ring <= kRings; ++ring)
        for (int side = 0; side < kSides; ++side)
        {
            const float angle = 6.2832f * static_cast<float>(side) / kSides;
            const Vec3 outward(std::cos(angle), 0, std::sin(angle));
            const float y = Engine::Lerp(bottom, top, static_cast<float>(ring) / kRings);
            // No texture seam parts the tube, so each vertex has a `source` of its own.
            tube.vertices.push_back(
                {.position = outward * radius + Vec3(0, y, 0), .normal = outward, .source = ring * kSides + side});
        }
    for (int ring = 0; ring < kRings; ++ring)
        for (int side = 0; side < kSides; ++side)
        {
            // Side 24 wraps to side 0, which closes the tube without doubled vertices.
            const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * kSides + (s % kSides)); };
            // Wound so that the cross product of the edges points away from the axis, as the
            // normals do.
            tube.triangles.push_back({at(ring, side), at(ring + 1, side), at(ring + 1, side + 1)});
            tube.triangles.push_back({at(ring, side), at(ring + 1, side + 1), at(ring, side + 1)});
        }
    return tube;
}

// Not of unit length, as only the sign of its dot products is used.
Vec3 FrontOf(const Piece& piece, const Piece::Triangle& triangle)
{
    const Vec3 a = piece.vertices[triangle[0]].position;
    return glm::cross(piece.vertices[triangle[1]].position - a, piece.vertices[triangle[2]].position - a);
}

TEST(Lining, OnlyWhatShowsOfTheInsideGetsABackFacingInwards)
{
    // Seen from above, the inside of a tall tube shows near its top, and its hems may turn out; the rest is hidden.
    Piece tube = Tube(0.2f, 1.2f, 0.1f);
    FindWhatShowsFromBehind(tube, {&tube});
    const std::size_t outside = tube.triangles.size();
    tube.Line();
    // Stops the test here, because the loop and the check for `none_of` would pass with no backs
    // at all.
    ASSERT_GT(tube.triangles.size(), outside);

    std::vector<float> linedHeights;
    for (std::size_t i = outside; i < tube.triangles.size(); ++i)
    {
        const Piece::Triangle& triangle = tube.triangles[i];
        // The axis is at x = z = 0, so the middle's x and z point outwards, and a negative dot
        // product means inwards.
        const Vec3 middle = (tube.vertices[triangle[0]].position + tube.vertices[triangle[1]].position +
                             tube.vertices[triangle[2]].position) /
                            3.0f;
        EXPECT_LT(glm::dot(FrontOf(tube, triangle), Vec3(middle.x, 0, middle.z)), 0) << "faces the axis";
        // A back that shared its vertices with the outside would have the right winding but fail
        // here.
        EXPECT_LT(glm::dot(tube.vertices[triangle[0]].normal, Vec3(middle.x, 0, middle.z)), 0) << "lit from inside";
        linedHeights.push_back(middle.y);
    }
    EXPECT_TRUE(std::ranges::any_of(linedHeights, [](float y) { return y > 1.1f; })) << "the top";
    EXPECT_TRUE(std::ranges::any_of(linedHeights, [](float y) { return y < 0.25f; })) << "the hem";
    // Between 0.6 and 1.1 nothing is checked, so the exact depth at which the lining ends is left
    // open.
    EXPECT_TRUE(std::ranges::none_of(linedHeights, [](float y) { return y > 0.3f && y < 0.6f; })) << "deep inside";
}

TEST(Lining, AClosedShapeNeedsNone)
{
    // The same tube, closed by a lid at each end, shows no inside from anywhere.
    constexpr std::uint32_t kSides = 24, kTopRing = 40 * kSides;
    Piece box = Tube(0.2f, 1.2f, 0.1f);
    for (const bool isTop : {false, true})
    {
        // The index that the next vertex will get: 984 for the lower lid and 985 for the upper
        // one.
        const auto centre = static_cast<std::uint32_t>(box.vertices.size());
        box.vertices.push_back({.position = Vec3(0, isTop ? 1.2f : 0.2f, 0),
                                .normal = Vec3(0, isTop ? 1 : -1, 0),
                                .source = static_cast<int>(centre)});
        for (std::uint32_t side = 0; side < kSides; ++side)
        {
            const std::uint32_t a = (isTop ? kTopRing : 0) + side, b = (isTop ? kTopRing : 0) + (side + 1) % kSides;
            // The two lids are wound in opposite ways, so that each faces out of the box.
            box.triangles.push_back(isTop ? Piece::Triangle{a, centre, b} : Piece::Triangle{a, b, centre});
        }
    }
    FindWhatShowsFromBehind(box, {&box});
    const std::size_t outside = box.triangles.size();
    box.Line();
    // The lids share the tube's end rings, so a single marked vertex there would already add
    // backs.
    EXPECT_EQ(box.triangles.size(), outside);
}

} // namespace
} // namespace Bake::People
