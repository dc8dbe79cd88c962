/*
 * Turns the notes of a place into colliders and a navigation mesh. `AddColliders` writes boxes
 * into nodes, while `WalkedBounds` and `BakeNavigation` go back to the `solid` notes themselves
 * and work in world space. Nodes are only added at the end of the list, so a parent comes before
 * its children, which the walk up the tree counts on. Markers for products must be in place before
 * `BakeNavigation`, as it checks that each can be reached.
 */
#include "tools/bake/places/Layout.h"

#include "engine/navigation/NavMesh.h"
#include "tools/bake/kit/Script.h"
#include "tools/bake/kit/Solids.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <algorithm>
#include <numeric>

namespace Bake::Places
{
namespace
{

using namespace Kit;

constexpr float kSpotReachMetres = 0.1f;
constexpr float kProductReachMetres = 1.5f;

/// Like the `box` solid: a size that stands on the origin, or two corners.
Bounds BoxOf(const Arguments& a)
{
    Bounds box;
    const vec3 first = a[0].Vec3();
    box.Add(a.plain.size() > 1 ? first : first * vec3(-0.5f, 0, -0.5f));
    box.Add(a.plain.size() > 1 ? a[1].Vec3() : first * vec3(0.5f, 1, 0.5f));
    return box;
}

// Parents have lower indices than their children, so the climb can stop as soon as it reaches or
// passes `ancestor`. An `ancestor` one past the last node matches nothing.
bool IsBelowOrSame(const Assembly& place, int node, int ancestor)
{
    while (node > ancestor)
        node = place.nodes[node].parent;
    return node == ancestor;
}

void SetBox(Node& node, const Bounds& box)
{
    node.properties.named["box"] = box.Size();
    node.properties.named["boxCentre"] = box.Centre();
}

Mesh MeshOfBox(const Arguments& a, const mat4& placement)
{
    const Bounds box = BoxOf(a);
    Mesh mesh = Box(box.Size());
    Transform(mesh, placement * Placement(box.Centre()));
    return mesh;
}

// Fits the node's box around whatever parts hang below the named node. The node moves to their
// middle and loses any turn it had, so its box lies along the world's axes. A margin of 0.1 counts
// on both sides: 1 m becomes 1.2 m. An unknown name finds no parts, and so ends in the same error
// as a node without any.
void Surround(const Assembly& place, const std::vector<Part>& stock, Node& node)
{
    const std::string name = node.properties.Text("around");
    const auto thing = std::find_if(place.nodes.begin(), place.nodes.end(), [&](auto& n) { return n.name == name; });
    Bounds bounds;
    for (const std::vector<Part>* parts : {&place.parts, &stock})
        for (const Part& part : *parts)
            if (IsBelowOrSame(place, part.node, static_cast<int>(thing - place.nodes.begin())))
                bounds.Add(part.mesh);
    if (bounds.Empty())
        throw ScriptError(node.where, fmt::format("there is nothing to see in a node '{}'", name));

    node.world = Placement(bounds.Centre());
    node.local = glm::inverse(place.nodes[node.parent].world) * node.world;
    const vec3 half = bounds.Size() * 0.5f + node.properties.Get("margin", 0.1f).Vec3();
    SetBox(node, {-half, half});
}

// The nearest point is sought from the floor below the node, and must then lie within `reach` of
// it.
void CheckReach(const Engine::NavMesh& mesh, const Node& node, float reach)
{
    // Only the distance over the floor counts, as a product may lie on a high shelf.
    const vec3 foot = Engine::Flattened(node.world[3]);
    const std::optional<vec3> nearest = mesh.NearestPoint(foot, Engine::NavMesh::kReachMetres);
    if (!nearest || glm::distance(Engine::Flattened(*nearest), foot) > reach)
        throw ScriptError(node.where,
                          fmt::format("\"{}\" at x={:.2f}, z={:.2f} cannot be reached: nobody can walk to within {} m "
                                      "of it. Move it, or what is in the way.",
                                      node.name, foot.x, foot.z, reach));
}

} // namespace

// `parent` must be the index of an existing node. Adding may move the nodes in memory, so keep
// indices across this call rather than references.
int AddNode(Assembly& place, std::string name, int parent, const mat4& world, Values properties, std::string where)
{
    place.nodes.push_back({std::move(name), parent, glm::inverse(place.nodes[parent].world) * world, world,
                           Arguments{.named = std::move(properties)}, std::move(where)});
    return static_cast<int>(place.nodes.size()) - 1;
}

void AddColliders(Assembly& place, const std::vector<Part>& stock)
{
    for (Node& node : place.nodes)
        if (node.properties.Has("around"))
            Surround(place, stock, node);

    // A solid gets a node of its own, which takes over the note's named arguments. A hitbox
    // belongs to the node it was noted on, and is the upright box around the noted one: a square
    // of 1 m turned by 45 degrees grows to about 1.41 m.
    for (const Note& note : place.notes)
        if (note.command == "solid")
        {
            // Centred on its node, a box stays the same when mirrored, which a node cannot be.
            const Bounds box = BoxOf(note.arguments);
            const int node =
                AddNode(place, "Solid", note.node, place.WorldOf(note) * Placement(box.Centre()), note.arguments.named);
            place.nodes[node].properties.named["box"] = box.Size();
        }
        else if (note.command == "hitbox")
            SetBox(place.nodes[note.node], BoundsOf(MeshOfBox(note.arguments, note.local)));
}

Bounds WalkedBounds(const Assembly& place)
{
    Bounds bounds;
    for (const Note& note : place.notes)
        if (note.command == "solid" && note.arguments.Text("layer") == "Floor")
            bounds.Add(MeshOfBox(note.arguments, place.WorldOf(note)));
    return bounds;
}

std::string BakeNavigation(const Assembly& place)
{
    std::vector<vec3> corners;
    for (const Note& note : place.notes)
        if (note.command == "solid")
            for (const Triangle& triangle : MeshOfBox(note.arguments, place.WorldOf(note)))
                for (const Corner& corner : triangle)
                    corners.push_back(corner.position);
    // The triangles share no corners, so the indices just count up.
    std::vector<uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0u);

    // The mesh is grown from the first marker that someone stands on, so without one there is
    // nowhere to begin.
    const auto isSpot = [](const Node& node) { return node.properties.Has("standing"); };
    const auto first = std::find_if(place.nodes.begin(), place.nodes.end(), isSpot);
    if (first == place.nodes.end())
        throw ScriptError(place.nodes[0].name, "nobody stands anywhere: add a marker with standing=1");
    std::string bytes = Engine::BakeNavMesh(corners, indices, {.reachableFrom = Engine::Flattened(first->world[3])});

    // The check reads the mesh back from the bytes that are handed out. Where someone stands must
    // be met almost exactly; a product need only be within an arm's length or so.
    const Engine::NavMesh mesh(bytes);
    for (const Node& node : place.nodes)
        if (isSpot(node) || node.properties.Has("target"))
            CheckReach(mesh, node, isSpot(node) ? kSpotReachMetres : kProductReachMetres);
    return bytes;
}

} // namespace Bake::Places
