/*
 * Works the panels of the lobby's TV by mouse or by finger at three window sizes. The test first
 * stores results for five lessons, so that the result panels have something to show, then selects
 * the TV and goes from panel to panel with Press. Before it presses, Press measures the usable
 * widgets on the TV's screen, so a layout that spills over the window or shrinks too far fails on
 * the panel where it happens. The second half starts a lesson and checks that the door opens for
 * it.
 */
#include "tools/playtest/tests/lobby/Visit.h"
#include "view/testing/Desk.h"

#include <fmt/format.h>

namespace Playtest
{
namespace
{

using Engine::Vec2;

// The name ends up in the test's name and in the picture files; the size is that of the window, in
// the same units as touches.
struct Device
{
    const char* name;
    bool isTouch;
    Vec2 size;
};

/// The TV under a real mouse and real fingers. A QML warning or an unbound name fails the test.
class TvInAWindow : public testing::TestWithParam<Device>
{
protected:
    /// With KESTROW_PICTURES set to a folder, it also leaves a picture there of what it is about to press.
    void Press(const std::string& path)
    {
        visit.Wait(1);
        desk.RunFrames(3);
        for (const Engine::Widget* widget : visit.GetWorld().Get<Engine::Ui>().UsableWidgets())
        {
            if (widget->GetCanvas()->Screen() != "Tv")
                continue;
            // Vec2(0) and Vec2(1) locate opposite corners of the widget. The shorter side counts,
            // so a button of 120 by 30 fails the limit of 36.
            const Vec2 from = desk.Locate(widget->Path(), Vec2(0));
            const Vec2 to = desk.Locate(widget->Path(), Vec2(1));
            EXPECT_TRUE(from.x >= 0 && from.y >= 0 && to.x <= device.size.x && to.y <= device.size.y) << widget->Path();
            EXPECT_GE(std::min(to.x - from.x, to.y - from.y), 36) << widget->Path() << " is too small for a finger";
        }
        // The number rises before it is used, and only while pictures are being saved: the phone's
        // first one is tv-phone-1.png.
        if (const char* pictures = std::getenv("KESTROW_PICTURES"))
            window.SavePicture(fmt::format("{}/tv-{}-{}.png", pictures, device.name, ++pressCount));

        if (device.isTouch)
            return desk.Tap(path);
        // The view leans after the cursor, so aim again once it has settled.
        desk.MoveTo(desk.Locate(path));
        visit.Wait(1);
        desk.RunFrames(1);
        desk.Click(path);
    }

    // Turning to the TV brings it to the middle of the view, so a touch goes to half the window's
    // size: 422, 195 on the phone.
    void SelectTheTv()
    {
        visit.Play(visit.trainee.LookAt(visit.Thing("Tv").Position()));
        desk.RunFrames(3);
        if (device.isTouch)
        {
            desk.Touch(0, device.size / 2.0f);
            desk.Lift(0);
        }
        else
        {
            desk.Do("click 1");
        }
        visit.Wait(2);
    }

    const Device device = GetParam();
    Visit visit{{.forceTouch = device.isTouch}};
    View::Window window{visit.GetWorld(), {.width = int(device.size.x), .height = int(device.size.y)}};
    View::Desk desk{visit.GetWorld(), window};
    int pressCount = 0;
};

TEST_P(TvInAWindow, EveryPanelCanBeWorked)
{
    using enum Kiv::Framework::FeedbackType;
    // With the five levels of module 1 finished, one press on the menu's next later leads to
    // module2level1.
    for (const char* level : {"1", "2", "3", "4", "5"})
        visit.Finish(std::string("module1level") + level, {1, 0.8},
                     {{"Amber", 1, "I was greeted kindly.", Top}, {"Hendrik", 0, "Nobody looked at me.", Tip}},
                     {{"coach", 0, "You greet everyone.", Top}, {"coach", 0, "Make eye contact first.", Tip}});
    desk.RunFrames(2);
    visit.GoInside();
    SelectTheTv();

    Press("Tv/intro/next");
    Press("Tv/intro/stop");
    // Tabs count from 0, so tab 2 is Level 3 here, and tab 1 of the feedback is the second guest,
    // Hendrik.
    Press("Tv/menu/tabs/2/button");
    Press("Tv/menu/lessonResult");
    EXPECT_EQ(visit.Text("Tv/feedback/lesson"), "Level 3");
    Press("Tv/feedback/tabs/1/button");
    EXPECT_EQ(visit.Text("Tv/feedback/speaker"), "Hendrik");
    Press("Tv/feedback/next");
    Press("Tv/feedback/next");
    Press("Tv/menu/courseResult");
    Press("Tv/score/close");
    Press("Tv/header/leave");
    // The wait gives a press that leaked through to the TV behind the panel time to open it again.
    visit.Wait(1);
    EXPECT_TRUE(visit.Shows("Tv/screenSaver")) << "the press does not fall through to the TV again";

    SelectTheTv();
    Press("Tv/menu/next");
    Press("Tv/menu/start");
    EXPECT_TRUE(desk.RunUntil([&] { return visit.The<Area::PreloaderDoor>().CanOpen(); }));
    EXPECT_EQ(visit.Globals().Navigator->CurrentLessonRunner->CurrentLessonId(), "module2level1");
    EXPECT_TRUE(visit.Shows("Tv/screenSaver"));
}

INSTANTIATE_TEST_SUITE_P(Devices, TvInAWindow,
                         testing::Values(Device{"desktop", false, {1280, 720}}, Device{"phone", true, {844, 390}},
                                         Device{"tablet", true, {1024, 768}}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Playtest
