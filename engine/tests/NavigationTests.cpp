/*
 * Bakes one small room into a navigation mesh and lets agents walk in it. The baked bytes are
 * shared by the tests, while each test gets its own world with a floor entity that carries a mesh
 * loaded from them. Walker places an agent and sends it off, then the world is stepped until a
 * condition holds or a time limit in seconds runs out. Further tests cover damaged mesh bytes,
 * manual driving, avoidance between agents and obstacles.
 */
#include "base/Errors.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

/// A floor of 12 by 12 m around the origin, with a closed shelf of 4 by 2 m in the middle.
const std::string& RoomBytes()
{
    // The static is filled once, on first use, so the tests share one bake.
    static const std::string bytes = [] {
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> indices;
        const auto addBox = [&](Vec3 low, Vec3 high) {
            const auto first = static_cast<std::uint32_t>(vertices.size());
            // Bits 0, 1 and 2 of i choose the high x, y and z. Corner 5, binary 101, is thus high
            // x, low y, high z, and the index list below relies on this numbering for its twelve
            // triangles.
            for (int i = 0; i < 8; ++i)
                vertices.emplace_back(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
            for (const int corner : {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                     2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5})
                indices.push_back(first + corner);
        };
        addBox({-6, -0.13f, -6}, {6, 0, 6});
        addBox({-2, 0, -1}, {2, 2.2f, 1});
        return BakeNavMesh(vertices, indices, {.reachableFrom = {0, 0, -4}});
    }();
    return bytes;
}

struct NavigationTest : testing::Test
{
    // The world member is declared further down, but members are built before this body runs.
    NavigationTest() { world.Create("Floor").Add<NavSurface>(std::make_shared<NavMesh>(RoomBytes())); }

    // Creates an agent at one point and sends it to another. The world owns the agent, so the
    // reference lasts until its entity is destroyed.
    NavAgent& Walker(Vec3 from, Vec3 to)
    {
        auto& agent = world.Create("Walker", {from}).Add<NavAgent>();
        EXPECT_TRUE(agent.SetDestination(to));
        return agent;
    }

    static Vec3 At(const NavAgent& agent) { return agent.GetEntity().Position(); }
    static bool HasArrived(const NavAgent& agent) { return agent.RemainingDistance() < 0.05f; }

    World world;
};

TEST_F(NavigationTest, TheTopAndInsideOfAShelfAreNotPartOfTheMesh)
{
    for (const float height : {0.0f, 2.2f})
    {
        // The shelf's side is at z = 1 and the mesh keeps about 0.38 clear of it, hence 1.38.
        // Starting at z = 0.2 makes this side the nearer one: 1.18 away against 1.58 to the
        // opposite side.
        const Vec3 nearest = world.Get<Navigation>().NearestPoint({0, height, 0.2f}, 5).value();
        EXPECT_NEAR(nearest.y, 0, 0.002);
        EXPECT_NEAR(nearest.z, 1.38, 0.08);
    }
    // The floor ends at x = 6, which is 14 m away and beyond the search distance of 5.
    EXPECT_FALSE(world.Get<Navigation>().NearestPoint({20, 0, 0}, 5));
}

TEST_F(NavigationTest, ADamagedMeshIsRefusedOrStillSafeToSearch)
{
    for (std::size_t i = 0; i < RoomBytes().size(); ++i)
    {
        // Any shortened copy, from no bytes to all but one, must be refused with this exception
        // type.
        EXPECT_THROW(NavMesh(RoomBytes().substr(0, i)), Base::InvalidArgumentError);
        std::string altered = RoomBytes();
        altered[i] = static_cast<char>(altered[i] ^ (i % 2 ? 0x81 : 0x03));
        // A changed byte may be refused or may still give a usable mesh, so no result is checked.
        // What counts is that loading and searching come to an end without a crash.
        world.GetLog().Guard([&] { (void)NavMesh(altered).FindPath({0, 0, -4}, {0, 0, 4}); });
    }
}

TEST_F(NavigationTest, AnAgentWalksRoundTheShelfAndKeepsItsPathWhileStoppedOrDisabled)
{
    // The destination lies inside the shelf, so the agent is sent to the nearest point of the mesh
    // instead.
    NavAgent& agent = Walker({0.5f, 0, -3}, {0, 1.2f, 0.9f});
    EXPECT_NEAR(agent.Destination().z, 1.38, 0.08);
    world.StepFor(1);
    const Vec3 halted = At(agent);
    agent.SetEnabled(false);
    world.StepFor(1);
    agent.SetEnabled(true);
    agent.isStopped = true;
    world.StepFor(1);
    EXPECT_EQ(At(agent), halted);

    agent.isStopped = false;
    EXPECT_TRUE(world.StepUntil(
        [&] {
            // Checked at each step: the agent must be outside the shelf's 4 by 2 m outline widened
            // by 0.2 m on each side.
            EXPECT_TRUE(std::abs(At(agent).x) > 2.2f || std::abs(At(agent).z) > 1.2f);
            return HasArrived(agent);
        },
        10));
    EXPECT_TRUE(agent.HasPath());
}

TEST_F(NavigationTest, GameCodeMayDriveAnAgentAndTurnItItself)
{
    NavAgent& agent = Walker({-4, 0, -4}, {4, 0, -4});
    agent.turnsEntity = false;
    agent.GetEntity().SetRotation(AxisAngle(kUp, 180));
    for (int frame = 0; frame < 30; ++frame)
    {
        // The velocity is given anew before each step. Thirty frames at 1 m/s move the agent 0.5
        // m, from z = -4 to -3.5; once the calls stop, it goes on to its destination by itself.
        agent.SetVelocity({0, 0, 1});
        world.Step();
    }
    EXPECT_LT(glm::distance(At(agent), Vec3(-4, 0, -3.5f)), 0.02f);
    EXPECT_LT(AngleBetween(agent.GetEntity().Rotation(), AxisAngle(kUp, 180)), 0.01f);
    EXPECT_TRUE(world.StepUntil([&] { return HasArrived(agent); }, 10));
}

TEST_F(NavigationTest, TheLowerAvoidancePriorityKeepsItsLineAndTheOtherGivesWay)
{
    // Both roles are tried, so the result cannot come from the order in which the agents were
    // created.
    for (const bool firstYields : {false, true})
    {
        World& here = world;
        NavAgent& first = Walker({-4, 0, -4}, {4, 0, -4});
        NavAgent& second = Walker({4, 0, -4}, {-4, 0, -4});
        first.avoidancePriority = firstYields ? 99 : 0;
        second.avoidancePriority = firstYields ? 0 : 99;
        float firstAside = 0, secondAside = 0;
        EXPECT_TRUE(here.StepUntil(
            [&] {
                // Both walk along z = -4 towards each other, so the distance from that line shows
                // who stepped aside.
                firstAside = std::max(firstAside, std::abs(At(first).z + 4));
                secondAside = std::max(secondAside, std::abs(At(second).z + 4));
                return HasArrived(first) && HasArrived(second);
            },
            20));
        const float keeper = firstYields ? secondAside : firstAside, yielder = firstYields ? firstAside : secondAside;
        EXPECT_LT(keeper, 0.05f) << firstYields;
        EXPECT_GT(yielder, 0.3f) << firstYields;
        first.GetEntity().Destroy();
        second.GetEntity().Destroy();
        // Destruction waits for the end of a frame; without this step the old pair would still
        // stand in the way of the next round.
        here.Step();
    }
}

TEST_F(NavigationTest, ACrowdCrossesTheRoomWithoutTouchingOrJamming)
{
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 8; ++i)
    {
        // Eight starts 45 degrees apart on a circle of 4.5 m radius, each bound for the opposite
        // point, so that the paths conflict around the shelf.
        const Vec3 start = AxisAngle(kUp, 45.0f * static_cast<float>(i)) * Vec3(0, 0, 4.5f);
        crowd.push_back(&Walker(start, -start));
    }
    float closest = 99;
    EXPECT_TRUE(world.StepUntil(
        [&] {
            for (const NavAgent* a : crowd)
                for (const NavAgent* b : crowd)
                    closest = a == b ? closest : std::min(closest, glm::distance(At(*a), At(*b)));
            return std::ranges::all_of(crowd, [](const NavAgent* agent) { return HasArrived(*agent); });
        },
        25));
    EXPECT_GT(closest, 0.55f);
}

TEST_F(NavigationTest, AnAgentPassesAnObstacleOnItsOpenSideAndWaitsForAnOccupiedDestination)
{
    // The trolley's centre is 0.9 m from the shelf's side at z = -1. The agent must go round the
    // far side, beyond z = -2.95.
    auto& obstacle = world.Create("Trolley", {{0, 0, -1.9f}}).Add<NavObstacle>();
    obstacle.length = 1.6f;
    NavAgent& occupant = Walker({4, 0, -1.6f}, {4, 0, -1.6f});
    occupant.isStopped = true;
    NavAgent& agent = Walker({-4, 0, -1.6f}, At(occupant));

    EXPECT_TRUE(world.StepUntil([&] { return At(agent).x > 0; }, 10));
    EXPECT_LT(At(agent).z, -2.95f);
    // The agent stands still while its goal is taken, but keeps the goal: after the occupant is
    // moved away it arrives without a new order.
    world.StepFor(10);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    occupant.Warp({4, 0, 4});
    EXPECT_TRUE(world.StepUntil([&] { return HasArrived(agent); }, 3));
}

TEST_F(NavigationTest, AnAgentTakesTheOtherAisleWhenSomeoneFillsItsOwn)
{
    NavAgent& wide = Walker({4, 0, 0}, {4, 0, 0});
    // At x = 4 this agent covers x from 2.4 to 5.6, which leaves 0.4 m on either side of it
    // between the shelf and the floor's edge. The agent starting at x = 2 must therefore change to
    // the aisle beyond x = -2.
    wide.radius = 1.6f;
    wide.isStopped = true;
    NavAgent& agent = Walker({2, 0, -5}, {2, 0, 5});
    EXPECT_TRUE(world.StepUntil([&] { return At(agent).x < -2; }, 15));
    EXPECT_TRUE(world.StepUntil([&] { return HasArrived(agent); }, 15));
}

} // namespace
} // namespace Engine
