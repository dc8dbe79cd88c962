/*
 * Makes a room, a jointed figure and a navigation mesh entirely in code and bakes them into one
 * bundle. The baker calls the job with an object that takes the finished assets; the job composes
 * the models from the mesh helpers and then derives the navigation mesh from the room's own nodes.
 * Scene.cpp finds the nodes Shelf, Till, Start, Entrance and Panel by name, so a new name is
 * needed in both places.
 */
#include "tools/testscene/Room.h"

#include "engine/assets/Images.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Shapes.h"
#include "tools/bake/core/Baker.h"

#include <sstream>

namespace TestScene
{
namespace
{

using namespace Engine;

constexpr float kRoomMetres = 12;
constexpr float kFigureMetres = 1.7f;

// `brightness` gets coordinates from 0 up to, but not including, 1. It must return 0 to 1, since
// the result times 255 has to fit a byte.
std::shared_ptr<const Image> Painted(const char* name, int size, float (*brightness)(Vec2))
{
    Pixels pixels{size, size};
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            const auto grey = static_cast<std::uint8_t>(255 * brightness(Vec2(x, y) / float(size)));
            pixels.rgba.insert(pixels.rgba.end(), {grey, grey, grey, 255});
        }
    }
    return MakeImage(name, EncodePng(pixels));
}

std::shared_ptr<const Mesh> Floor()
{
    Surface floor;
    Append(floor, Quad(Vec2(kRoomMetres)), {.rotation = AxisAngle(kRight, 90)});
    // The light map keeps the quad's own coordinates, while the tiles repeat once per metre.
    // Copied after the scaling, the light would be scaled twelvefold too.
    floor.lightUvs = floor.uvs;
    for (Vec2& uv : floor.uvs)
        uv *= kRoomMetres;
    return MeshOf(floor,
                  {.shading = Shading::Baked,
                   .color = Color::Hex(0xd8c8a8),
                   .albedo = Painted("Tiles", 256, [](Vec2 at) { return std::min(at.x, at.y) < 0.04f ? 0.6f : 1; }),
                   .lightMap = Painted("Light", 64, [](Vec2 at) { return 1 - glm::distance(at, Vec2(0.5f)) / 2; })});
}

/// A skittle that bends in the middle, at its second joint.
std::shared_ptr<const Mesh> Figure()
{
    std::vector<Vec2> outline;
    // The size before each insertion runs from 0 to 9, so the ten points climb evenly from 0 to
    // 1.7 m. A radius of 0 at both ends closes the shape.
    for (const float radius : {0.0f, 0.2f, 0.22f, 0.2f, 0.18f, 0.2f, 0.22f, 0.08f, 0.14f, 0.0f})
        outline.emplace_back(radius, kFigureMetres * float(outline.size()) / 9);
    Surface body = Turned(outline);
    for (const Vec3& position : body.positions)
    {
        // The weights blend from the lower joint to the upper one and add up to 1: a vertex at
        // 0.85 m, the height of the waist, would get half of each.
        const float upper = InverseLerp(0.6f, 1.1f, position.y);
        body.joints.push_back({0, 1, 0, 0});
        body.weights.emplace_back(1 - upper, upper, 0, 0);
    }
    return MeshOf(body, {.shading = Shading::Unlit, .color = Color::Hex(kFigureColor)});
}

void BakeInto(Bake::IJob& job)
{
    // Parent 2 is the index of "Shelf" in the list below, so a node inserted before it shifts this
    // number. The instances run from x = -1.37 to 1.38, within the shelf's width of 3.
    ModelNode tins{.name = "Tins", .parent = 2, .mesh = MeshOf(Sphere(0.1f), {.roughness = 0.3f})};
    for (int i = 0; i < 12; ++i)
        tins.instances.push_back({{{0.25f * float(i) - 1.37f, 0.6f, 0}}, {1, float(i) / 12, 0.05f, 1}});

    const Model room{{
        {.name = "Floor", .mesh = Floor()},
        {.name = "Wall", .local = {{0, 1.5f, kRoomMetres / 2}}, .mesh = MeshOf(Box({kRoomMetres, 3, 0.2f}))},
        {.name = "Shelf",
         .local = {{0, 0.5f, 0}},
         .mesh = MeshOf(Box({3, 1, 0.6f}), {.shading = Shading::Unlit, .color = Color::Hex(kShelfColor)})},
        tins,
        {.name = "Start", .local = {{0, 0, -5}}},
        {.name = "Entrance", .local = {{0, 0, -2}}},
        {.name = "Till", .local = {{0, 0, 3}}},
        {.name = "Panel", .local = {{4, 1.6f, 5.85f}}},
    }};
    job.PutModel(kBundle, "Room", room);

    const Transform waist{{0, kFigureMetres / 2, 0}};
    job.PutModel(kBundle, "Figure",
                 {{{.name = "Feet"},
                   {.name = "Waist", .parent = 0, .local = waist},
                   {.name = "Body", .mesh = Figure(), .skin = 0}},
                  {{{0, 1}, {Transform(), waist}}}});

    Surface solid;
    // For a node without a parent, `local` is also its place in the room. This takes in the floor,
    // wall and shelf, and leaves out the tins and the empty markers.
    for (const ModelNode& node : room.nodes)
        if (node.mesh && node.parent < 0)
            Append(solid, node.mesh->surfaces.front(), node.local);
    job.Put(kBundle, "Room.nav", BakeNavMesh(solid.positions, solid.indices, {.reachableFrom = {0, 0, -5}}));
}

} // namespace

void BakeRoom(const std::string& folder)
{
    // Takes the baker's progress text, which is then dropped.
    std::ostringstream progress;
    Bake::BakeBundles({{.name = "room", .run = BakeInto}}, {folder + "/bundles", folder + "/cache"}, progress);
}

} // namespace TestScene
