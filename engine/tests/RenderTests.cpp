/*
 * Checks, on small hand-made data, how a surface is deformed, how a model becomes entities and how
 * a light grid is sampled and read back. Skinning and light are pure calculations with results
 * worked out by hand. Only the model test needs a world.
 */
#include "base/Errors.h"
#include "engine/render/Lighting.h"
#include "engine/render/PlaceModel.h"
#include "engine/render/Shapes.h"
#include "engine/render/Skinning.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(Skinning, MorphsComeFirstAndJointsBlendByWeight)
{
    const Surface arm{.positions = {{2, 0, 0}, {2, 0, 0}},
                      .normals = {kUp, kUp},
                      .joints = {{1, 0, 0, 0}, {0, 1, 99, 0}},
                      .weights = {{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}},
                      .morphs = {{"long", {{2, 0, 0}, {0, 0, 0}}}}};
    const Transform bind[] = {{}, {{1, 0, 0}}};
    const Transform posed[] = {{}, {{1, 0, 0}, AxisAngle(kForward, 90)}};

    std::vector<Vec3> positions, normals;
    Deform(arm, JointMatrices(bind, posed), {{"long", 0.5f}, {"other", 1}}, positions, normals);
    // The half morph moves x from 2 to 3. That is 2 from the joint at x = 1, and the quarter turn
    // makes it (1, 2, 0).
    EXPECT_LT(glm::distance(positions[0], Vec3(1, 2, 0)), 1e-5f);
    EXPECT_LT(glm::distance(normals[0], -kRight), 1e-5f);
    // Halfway between the unmoved (2, 0, 0) and the turned (1, 1, 0).
    EXPECT_LT(glm::distance(positions[1], Vec3(1.5f, 0.5f, 0)), 1e-5f);
}

TEST(PlaceModel, MakesEntitiesOfAllButJoints)
{
    const auto mesh = MeshOf(Box(Vec3(1)));
    Model model{{{.name = "Hip"},
                 {.name = "Hat", .parent = 0},
                 {.name = "Body", .parent = 0, .mesh = mesh, .skin = 0, .properties = {{"lodTo", "4.5"}}},
                 {.name = "Shelf", .local = {{1, 0, 0}}, .mesh = mesh, .properties = {{"unseen", ""}}},
                 {.name = "Tin", .parent = 3, .local = {{0, 1, 0}}, .mesh = mesh}},
                {{{0}, {Transform()}}}};
    World world;
    Entity& root = world.Create("Root");
    PlaceModel(model, root);

    // Hip is a joint of the skin and gets no entity, so Hat and Body hang from the root instead,
    // where the shared pose is kept.
    EXPECT_EQ(root.FindChild("Hip"), nullptr);
    EXPECT_EQ(root.Child("Body").Get<SkinnedRenderer>().GetPose(), root.Find<SkinPose>());
    EXPECT_EQ(root.Child("Body").Get<MeshRenderer>().Range(), (DetailRange{0, 4.5f}));
    // An unseen node gets no renderer but remains an entity, since Tin takes its position from it.
    EXPECT_EQ(root.Child("Shelf").Find<MeshRenderer>(), nullptr);
    EXPECT_EQ(root.Child("Tin").Position(), Vec3(1, 1, 0));

    model.nodes[2].properties["lodTo"] = "far";
    EXPECT_THROW(PlaceModel(model, root), Base::NumberFormatError);
}

TEST(LightGrid, BlendsItsSamplesAndRefusesDamagedBytes)
{
    const std::string bytes =
        LightGrid{{0, 0, 0}, {1, 1, 4}, {1, 1, 2}, {{.sky = Vec3(0)}, {.sky = Vec3(1)}}}.ToBytes();
    const LightGrid grid = LightGrid::FromBytes(bytes).value();
    // Samples are 4 apart along z, so z = 1 is a quarter of the way from 0 to 1. Coordinates
    // outside the grid are clamped, and NaN reads the first sample.
    EXPECT_FLOAT_EQ(grid.At({9, -9, 1}).sky.r, 0.25f);
    EXPECT_FLOAT_EQ(grid.At({0, 0, 50}).sky.r, 1);
    EXPECT_FLOAT_EQ(grid.At(Vec3(NAN)).sky.r, 0);
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(LightGrid::FromBytes(bytes.substr(0, size))) << size;
}

} // namespace
