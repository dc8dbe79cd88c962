#include "base/Checkout.h"
#include "base/Files.h"
#include "engine/input/Input.h"
#include "tools/testscene/Room.h"
#include "tools/testscene/Scene.h"
#include "view/testing/Desk.h"

#include <gtest/gtest.h>
#include <malloc.h>

using namespace Engine;
using View::CountPixels;

namespace
{

struct TestSceneInAWindow : testing::Test
{
    TestSceneInAWindow() { TestScene::BakeRoom(folder.Path()); }

    Base::TemporaryFolder folder;
    World world;
    View::Window window{world,
                        {.width = 640, .height = 360, .extraScreenFolder = Base::SourceFolder() + "/tools/testscene"}};
    View::Desk desk{world, window};
};

int FigurePixelsThatDiffer(const Pixels& before, const Pixels& after)
{
    int count = 0;
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x)
            count += (View::ColorDistance(View::ColorAt(before, {x, y}), TestScene::kFigureColor) < 6) !=
                     (View::ColorDistance(View::ColorAt(after, {x, y}), TestScene::kFigureColor) < 6);
    return count;
}

TEST_F(TestSceneInAWindow, IsSeenAndWorkedWithKeysAndMouse)
{
    constexpr unsigned kButtonColor = 0xf2a72e;
    const TestScene::Scene& scene = TestScene::LoadRoom(world, folder.Path());
    const Pixels first = window.Grab();
    EXPECT_GT(CountPixels(first, TestScene::kShelfColor), 5000);
    EXPECT_GT(CountPixels(first, TestScene::kFigureColor), 2000);
    EXPECT_GT(CountPixels(first, kButtonColor, 20), 50);
    world.StepFor(0.4);
    EXPECT_GT(FigurePixelsThatDiffer(first, window.Grab()), 500) << "it bends where it stands";

    desk.Click("NamePlate/name");
    desk.Type("Amber");
    EXPECT_EQ(scene.name->GetText(), "Amber");
    desk.Click("WallPanel/call");
    EXPECT_EQ(scene.calls, 1);

    // The free mouse is felt too, though it turns nothing.
    float freeMovement = 0;
    const auto onInput =
        world.At(Phase::Interface).Subscribe([&] { freeMovement += world.Get<Input>().Axis("Mouse X"); });
    desk.Do("mousemove_relative 40 0");
    EXPECT_GT(freeMovement, 0);
    EXPECT_NEAR(YawOf(scene.walker->Forward()), 0, 0.01f);

    // Mouse look knows no edge: six such moves are farther than the whole desktop is wide.
    desk.Do("key Escape");
    for (int move = 0; move < 6; ++move)
        desk.Do("mousemove_relative 300 0");
    EXPECT_NEAR(std::abs(YawOf(scene.walker->Forward())), 180, 0.5f);
    EXPECT_EQ(CountPixels(window.Grab(), TestScene::kShelfColor), 0);
    for (int move = 0; move < 8; ++move)
        desk.Do("mousemove_relative 250 0");
    EXPECT_NEAR(YawOf(scene.walker->Forward()), 20, 0.5f);

    // The crosshair is now on the panel's button, wherever the mouse was before.
    desk.Do("click --delay 0 1");
    EXPECT_EQ(scene.calls, 2);
    desk.Do("keydown w");
    EXPECT_TRUE(desk.RunUntil([&] { return scene.walker->Position().z > -4; }));
    desk.Do("keyup w");
    EXPECT_FALSE(world.Get<Input>().IsHeld(Key::W));
    EXPECT_EQ(scene.name->GetText(), "Amber") << "walking types nothing";
    EXPECT_NEAR(YawOf(scene.walker->Position() - Vec3(0, 0, -5)), 20, 1);
}

TEST_F(TestSceneInAWindow, LoadsAndUnloadsAHundredTimesWithoutGrowing)
{
    // Memory in use is a sawtooth, since Qt's caches are emptied only now and then, and many a frame holds a screenful
    // of pixels for a moment. Steady growth lifts all readings, so the lower quarter of each half is compared.
    constexpr std::size_t kSlackBytes = 2'500'000;
    std::vector<std::size_t> readings[2];
    for (int round = 0; round < 100; ++round)
    {
        TestScene::LoadRoom(world, folder.Path());
        desk.RunFrames(2);
        TestScene::UnloadRoom(world);
        desk.RunFrames(1);
        readings[round / 50].push_back(mallinfo2().uordblks + mallinfo2().hblkhd);
    }
    const auto lowerQuartile = [](std::vector<std::size_t> half) {
        const auto quartile = half.begin() + std::ssize(half) / 4;
        std::ranges::nth_element(half, quartile);
        return *quartile;
    };
    EXPECT_LT(lowerQuartile(readings[1]), lowerQuartile(readings[0]) + kSlackBytes);

    TestScene::LoadRoom(world, folder.Path());
    EXPECT_GT(CountPixels(window.Grab(), TestScene::kFigureColor), 2000);
}

} // namespace
