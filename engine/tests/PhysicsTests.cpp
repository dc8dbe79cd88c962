/*
 * Places colliders in a world and checks rays, overlaps, character movement, trigger reports and
 * falling bodies. Queries and Move act at once, so those tests mostly need no step, whereas
 * trigger reports and rigid bodies advance with the world's steps. Expected positions follow from
 * box faces and the character's radius of 0.3.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using testing::ElementsAre;

struct PhysicsTest : testing::Test
{
    BoxCollider& Box(Vec3 position, Vec3 size = Vec3(1))
    {
        return world.Create("Box", {position}).Add<BoxCollider>(size);
    }

    // Returns the first collider ahead. A miss falls back to a default RayHit, whose collider the
    // tests expect to be null.
    Collider* HitAhead(Vec3 origin, LayerMask layers = kDefaultRayLayers)
    {
        return physics.CastRay({origin, kForward}, 100, layers).value_or(RayHit{}).collider;
    }

    World world;
    Physics& physics = world.Get<Physics>();
};

// Records trigger calls in order, with the name of the other entity.
struct ContactLog : Component
{
    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.GetEntity().Name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.GetEntity().Name()); }

    std::vector<std::string> lines;
};

TEST_F(PhysicsTest, ARayFindsTheNearestLiveColliderInItsMask)
{
    Box({0, 0, 0});
    world.Create("Around the origin").Add<CapsuleCollider>(0.3f, 1.8f);
    auto& near = Box({0, 0, 3});
    auto& far = world.Create("Ball", {{0, 0, 6}}).Add<SphereCollider>(0.5f);
    near.SetTrigger(true);

    // The ray starts inside the box at the origin, which must not count as a hit. The next box is
    // centred on 3 with half a size of 0.5, so its face is at 2.5, and a trigger is found like a
    // solid one.
    const RayHit hit = physics.CastRay({}, 100).value();
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 2.5, 0.01);
    EXPECT_NEAR(hit.normal.z, -1, 0.01);
    EXPECT_FALSE(physics.CastRay({}, 2.4f));

    near.GetEntity().SetLayer(kIgnoreRaysLayer);
    EXPECT_EQ(HitAhead({}), &far);
    EXPECT_EQ(HitAhead({}, kAllLayers), &near);
    near.SetEnabled(false);
    EXPECT_EQ(HitAhead({}, kAllLayers), &far);
}

TEST_F(PhysicsTest, CollidersFollowTheirParentsAtOnce)
{
    Entity& parent = world.Create("Parent");
    auto& box = parent.AddChild("Child", {{0, 0, 5}}).Add<BoxCollider>();
    EXPECT_EQ(HitAhead({}), &box);
    // The box now spans x from 1.5 to 2.5, so a ray along x = 0 misses. Scaling by 5 widens it to
    // -0.5 to 4.5 and the ray hits again, with no step in between.
    parent.SetPosition({2, 0, 0});
    EXPECT_EQ(HitAhead({}), nullptr);
    parent.SetLocalScale({5, 1, 1});
    EXPECT_EQ(HitAhead({}), &box);
}

TEST_F(PhysicsTest, ASphereOverlapsShapesAndNotTheirBounds)
{
    auto& first = Box({1, 0, 0});
    // Its nearest edge is at (0.9, 0.9), about 1.27 from the centre: outside the sphere of radius
    // 1, though inside the sphere's bounding box.
    Box({1.4f, 0, 1.4f});
    auto& around = Box({0, 0, 0}, Vec3(10));
    EXPECT_THAT(physics.OverlapSphere({}, 1), ElementsAre(&first, &around));
    around.GetEntity().SetLayer(9);
    EXPECT_THAT(physics.OverlapSphere({}, 1, MaskOf(9)), ElementsAre(&around));
    around.SetEnabled(false);
    EXPECT_THAT(physics.OverlapSphere({}, 1, kAllLayers), ElementsAre(&first));
}

TEST_F(PhysicsTest, ACharacterSlidesAlongWallsHoweverThinOrFast)
{
    Box({0, -0.5f, 0}, {40, 1, 40});
    Box({0, 1, 2}, {40, 2, 0.02f});
    world.Create("Pane").Add<MeshCollider>(std::vector<Vec3>{{5, -9, -9}, {5, 9, -9}, {5, 0, 20}},
                                           std::vector<std::uint32_t>{0, 1, 2});
    auto& body = world.Create("Walker").Add<CharacterController>(0.3f, 1.8f);

    // The wall's near face is at z = 1.99, less the radius 0.3 gives 1.69. The blocked part of the
    // move is lost while x still advances by the full 3.
    body.Move({3, 0, 6});
    EXPECT_LT(glm::distance(body.GetEntity().Position(), Vec3(3, 0, 1.69f)), 0.02);
    // The pane is a single triangle at x = 5 without thickness; it stops the body at 5 - 0.3 =
    // 4.7.
    body.Move({6, 0, 1});
    EXPECT_LT(glm::distance(body.GetEntity().Position(), Vec3(4.7f, 0, 1.69f)), 0.02);
}

TEST_F(PhysicsTest, ACharacterHangsWhereItIsPutAndIsPutThroughWalls)
{
    Box({0, 1, 2}, {40, 2, 0.2f});
    auto& body = world.Create("Walker", {{0, 3, 0}}).Add<CharacterController>(0.3f, 1.8f);
    world.StepFor(1);
    EXPECT_EQ(body.GetEntity().Position(), Vec3(0, 3, 0)) << "no gravity";

    // Setting the position ignores the wall, and the next step must not push the body back. Move
    // does collide: coming from behind, it stops at the far face 2.1 plus 0.3.
    body.GetEntity().SetPosition({0, 0, 4});
    world.Step();
    EXPECT_EQ(body.GetEntity().Position(), Vec3(0, 0, 4));
    body.Move({0, 0, -4});
    EXPECT_NEAR(body.GetEntity().Position().z, 2.4f, 0.05f);
}

TEST_F(PhysicsTest, TriggersReportMoversToBothSidesAndIgnoreScenery)
{
    // The floor's top is at 0.1, so it overlaps the door. Still it must not be reported, and as it
    // is also named Box, it would show up as an extra line.
    Box({0, -0.4f, 0}, {40, 1, 40});
    auto& door = Box({0, 1, 3}, {2, 2, 0.5f});
    door.SetTrigger(true);
    const auto& doorLog = door.GetEntity().Add<ContactLog>();
    auto& body = world.Create("Walker").Add<CharacterController>(0.3f, 1.8f);
    const auto& walkerLog = body.GetEntity().Add<ContactLog>();

    // 120 moves of 0.05 carry the walker 6 m, right through the door at z = 3.
    for (int frame = 0; frame < 120; ++frame)
    {
        body.Move({0, 0, 0.05f});
        world.Step();
    }
    EXPECT_THAT(doorLog.lines, ElementsAre("enter Walker", "exit Walker"));
    EXPECT_THAT(walkerLog.lines, ElementsAre("enter Box", "exit Box"));

    body.GetEntity().SetPosition({0, 0, 3});
    world.StepFor(0.1);
    // Deactivating a walker inside the trigger must count as leaving it.
    body.GetEntity().SetActive(false);
    world.StepFor(0.1);
    EXPECT_THAT(doorLog.lines, ElementsAre("enter Walker", "exit Walker", "enter Walker", "exit Walker"));
}

TEST_F(PhysicsTest, ABodyFallsHangsWhileAsleepAndComesToRestOnTheFloor)
{
    Box({0, -0.5f, 0}, {40, 1, 40});
    Entity& crate = Box({0, 4, 0}).GetEntity();
    auto& body = crate.Add<RigidBody>();
    world.StepFor(0.5);
    // Half a second at 9.8 m/s² gives 4.9 downwards.
    EXPECT_NEAR(body.Velocity().y, -4.9, 0.3);

    body.Sleep();
    const Vec3 hanging = crate.Position();
    world.StepFor(0.5);
    EXPECT_EQ(body.Velocity(), Vec3(0));
    EXPECT_EQ(crate.Position(), hanging);

    body.WakeUp();
    world.StepFor(5);
    // Half the crate's size above the floor's top at 0; once at rest, the body falls asleep by
    // itself.
    EXPECT_NEAR(crate.Position().y, 0.5, 0.03);
    EXPECT_TRUE(body.IsSleeping());
}

} // namespace
} // namespace Engine
