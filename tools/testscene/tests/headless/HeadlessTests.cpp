/*
 * Plays the room without a window: it clicks the call button through the `Ui`, steps 600 frames
 * and records where the agent stands after each.
 */
#include "base/Files.h"
#include "engine/ui/Ui.h"
#include "tools/testscene/Room.h"
#include "tools/testscene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// Clicks the panel, and follows the agent to the till.
std::vector<Vec3> Play(const std::string& folder, std::uint64_t seed)
{
    World world(seed);
    // Subscribed before loading, so a log entry written during the load also fails the test.
    const auto onLog = world.GetLog().Written.Subscribe([](const LogEntry& entry) { ADD_FAILURE() << entry.text; });
    const TestScene::Scene& scene = TestScene::LoadRoom(world, folder);
    world.Get<Ui>().Click("WallPanel/call");

    std::vector<Vec3> trail;
    for (int frame = 0; frame < 600; ++frame)
    {
        world.Step();
        trail.push_back(scene.agent->GetEntity().Position());
    }
    EXPECT_EQ(scene.calls, 1);
    EXPECT_EQ(scene.arrivals, 1);
    return trail;
}

TEST(TestScene, AClickSendsTheAgentRoundTheShelfIntoTheTriggerAlikeForOneSeed)
{
    const Base::TemporaryFolder folder;
    TestScene::BakeRoom(folder.Path());

    const std::vector<Vec3> trail = Play(folder.Path(), 7);
    // The shelf reaches 1.5 m in x and 0.3 m in z from the centre; the limits add 0.1 m to both.
    for (const Vec3& point : trail)
        ASSERT_TRUE(std::abs(point.x) > 1.6f || std::abs(point.z) > 0.4f)
            << "in the shelf at " << point.x << ", " << point.z;
    EXPECT_LT(glm::distance(trail.back(), Vec3(0, 0, 3)), 0.3f);
    EXPECT_TRUE(Play(folder.Path(), 7) == trail);
    // Another seed draws another walking speed.
    EXPECT_FALSE(Play(folder.Path(), 8) == trail);
}

} // namespace
