#include "base/Checkout.h"
#include "base/Files.h"
#include "engine/input/Input.h"
#include "tools/testscene/Room.h"
#include "tools/testscene/Scene.h"
#include "view/testing/Desk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace Engine;

namespace
{

/// How far the walker has turned past its turn about.
float PastTurnAbout(const Entity& walker)
{
    return std::remainder(YawOf(walker.Forward()) - 180.0f, 360.0f);
}

/// A display of twice the usual density. Its scale holds for the whole process, so it is set before the first window.
struct TestSceneAtScaleTwo : testing::Test
{
    TestSceneAtScaleTwo() { TestScene::BakeRoom(folder.Path()); }

    bool scaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;
    Base::TemporaryFolder folder;
    World world;
    View::Window window{world,
                        {.width = 640, .height = 360, .extraScreenFolder = Base::SourceFolder() + "/tools/testscene"}};
    View::Desk desk{world, window};
};

TEST_F(TestSceneAtScaleTwo, TurnsAsFarForTheSameHandMovement)
{
    const Pixels picture = window.Grab();
    ASSERT_EQ(picture.width, 1280) << "the window is not drawn at twice its size";
    const TestScene::Scene& scene = TestScene::LoadRoom(world, folder.Path());

    desk.MoveTo(desk.Locate("WallPanel/call"));
    float freeMovement = 0;
    const auto onInput =
        world.At(Phase::Interface).Subscribe([&] { freeMovement += world.Get<Input>().Axis("Mouse X"); });
    desk.Do("mousemove_relative 40 0");
    EXPECT_NEAR(freeMovement, 40 * Input::kMouseAxisPerPixel, 0.01f);

    // The mouse moves the pointer by the display's pixels, and so does xdotool: a degree is ten of them, as at scale 1.
    desk.Do("key Escape");
    for (int move = 0; move < 6; ++move)
        desk.Do("mousemove_relative 300 0");
    EXPECT_NEAR(PastTurnAbout(*scene.walker), 0, 0.5f);

    // A slow hand moves a pixel at a time, which is half a pixel of Qt's: it turns evenly either way.
    for (int move = 0; move < 5; ++move)
        desk.Do("mousemove_relative 1 0");
    EXPECT_NEAR(PastTurnAbout(*scene.walker), 0.5f, 0.05f);
    for (int move = 0; move < 5; ++move)
        desk.Do("mousemove_relative -- -1 0");
    EXPECT_NEAR(PastTurnAbout(*scene.walker), 0, 0.05f);
}

} // namespace
