/*
 * Works out where and how a hand holds a model. All meshes are flattened into triangles in the
 * model's own space, their bounding box picks a pose and a first guess at the grip, and a node
 * named "Grip" may overrule that guess. At the end the point is moved onto the nearest surface, so
 * the palm meets the thing and not the air beside it.
 */
#include "engine/render/Model.h"
#include "game/people/Person.h"

#include <algorithm>

namespace People
{

using namespace Engine;

namespace
{

using Triangle = std::array<Vec3, 3>;

Transform PlaceOf(const Model& model, const ModelNode& node)
{
    // Climbs to the root, whose parent is negative, and applies the outermost transform last.
    return node.parent < 0 ? node.local : PlaceOf(model, model.nodes[node.parent]) * node.local;
}

std::vector<Triangle> TrianglesOf(const Model& model)
{
    std::vector<Triangle> triangles;
    for (const ModelNode& node : model.nodes)
        if (const Transform place = PlaceOf(model, node); node.mesh)
            for (const Surface& surface : node.mesh->surfaces)
                for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3)
                {
                    const auto corner = [&](std::size_t k) {
                        return place.Apply(surface.positions[surface.indices[i + k]]);
                    };
                    triangles.push_back({corner(0), corner(1), corner(2)});
                }
    return triangles;
}

// Needs at least one triangle, since the search starts from a corner of the first. Each triangle
// offers a point on each of its edges and, if the given point lies straight above or below its
// face, the foot of the perpendicular.
Vec3 NearestPoint(const std::vector<Triangle>& triangles, Vec3 point)
{
    Vec3 nearest = triangles.front()[0];
    const auto consider = [&](Vec3 other) {
        nearest = glm::distance(other, point) < glm::distance(nearest, point) ? other : nearest;
    };
    for (const Triangle& triangle : triangles)
    {
        const Vec3 normal = Normalized(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
        // A zero normal gives no plane to project onto, so such a triangle counts by its edges
        // alone.
        bool isAbove = normal != Vec3(0);
        for (std::size_t corner = 0; corner < 3; ++corner)
        {
            const Vec3 from = triangle[corner];
            const Vec3 edge = triangle[(corner + 1) % 3] - from;
            // The share of the edge at which the point projects: with an edge 2 long and a point 1
            // along it, 2 out of 4 gives the middle.
            consider(from + edge * InverseLerp(0, glm::dot(edge, edge), glm::dot(point - from, edge)));
            isAbove = isAbove && glm::dot(glm::cross(edge, point - from), normal) >= 0;
        }
        if (isAbove)
            consider(point - normal * glm::dot(point - triangle[0], normal));
    }
    return nearest;
}

} // namespace

Grip GripFor(const Model& model)
{
    constexpr float kFitsTheFingersMetres = 0.11f;
    constexpr float kSmallMetres = 0.36f;
    constexpr float kHangsClearMetres = 0.6f;
    constexpr float kHighestGripMetres = 0.82f;

    const std::vector<Triangle> triangles = TrianglesOf(model);
    // An empty model gets the default grip; this also keeps `NearestPoint` from an empty list.
    if (triangles.empty())
        return {};
    Vec3 low(INFINITY);
    Vec3 high(-INFINITY);
    for (const Triangle& triangle : triangles)
        for (const Vec3 corner : triangle)
        {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }

    // From here on, x runs through the thing's thinnest side, which is turned towards the palm.
    Grip grip;
    // A box 0.3 wide and 0.1 deep is turned, since 0.1 is below 0.27. One of 0.2 by 0.19 stays, so
    // a nearly square thing isn't turned for a trifle.
    if (high.z - low.z < 0.9f * (high.x - low.x))
        grip.rotation = AxisAngle(kUp, 90);
    // The turn can make an extent negative, hence the absolute value.
    const Vec3 size = glm::abs(grip.rotation * (high - low));
    // Starts at the middle of the side face, moved back to 5 cm from the rear: a depth of 0.3
    // gives -0.1, while one of 0.08 stays centred.
    Vec3 fromCentre{size.x / 2, 0, -std::max(size.z / 2 - 0.05f, 0.0f)};
    if (size.y > kHangsClearMetres)
    {
        grip.pose = "HoldTall";
        // The height is measured from the centre: a thing 1 m tall gives 0.82 - 0.5 = 0.32, which
        // is 0.82 above its foot.
        fromCentre = {std::min(size.x / 2, 0.03f), std::min(size.y * 0.9f, kHighestGripMetres) - size.y / 2,
                      size.y > 1.2f ? fromCentre.z : 0};
    }
    else if (std::max(size.y, size.z) > kSmallMetres)
    {
        grip.pose = "HoldAtSide";
        fromCentre = {0, size.y / 2, 0};
    }
    else if (size.x > kFitsTheFingersMetres)
    {
        grip.pose = "HoldOnPalm";
        fromCentre = {0, -size.y / 2, fromCentre.z / 2};
    }
    // The offset was made in the turned frame, and the conjugate undoes that turn to bring it back
    // into the model's.
    grip.point = (low + high) / 2.0f + glm::conjugate(grip.rotation) * fromCentre;

    if (const auto node = std::ranges::find(model.nodes, "Grip", &ModelNode::name); node != model.nodes.end())
    {
        // The node replaces the point, but the pose judged by size stands unless a property names
        // one or the grip lies near the top. A thing 0.3 tall held 2 cm below its top hangs at the
        // side.
        grip.point = PlaceOf(model, *node).position;
        if (const auto pose = node->properties.find("pose"); pose != node->properties.end())
            grip.pose = pose->second;
        else if (high.y - grip.point.y < 0.05f && size.y > 0.2f && size.y < kHangsClearMetres)
            grip.pose = "HoldAtSide";
    }
    grip.point = NearestPoint(triangles, grip.point);
    // Read only now, because the node may have changed the pose.
    grip.swings = grip.pose == "HoldAtSide";
    grip.clearance = grip.swings ? std::min(size.x / 2, 0.2f) : 0;
    return grip;
}

} // namespace People
