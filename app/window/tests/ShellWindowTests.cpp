#include "app/developer/NpcStateLogger.h"
#include "app/login/LoginTerminal.h"
#include "app/tests/ShellFixture.h"
#include "base/Checkout.h"
#include "engine/input/TouchControls.h"
#include "engine/render/Display.h"
#include "view/testing/Desk.h"

#include <fmt/format.h>

namespace App
{
namespace
{

/// The shell in a real window. A QML warning or an unbound name fails the test.
class ShellInAWindow : public ShellFixture
{
protected:
    // A test may call this again for a second start. The desk goes first because it was made on
    // the window, and both go before `Start` because they were made on the earlier world.
    void Open()
    {
        desk.reset();
        window.reset();
        Start();
        window.emplace(World());
        desk.emplace(World(), *window);
    }
    // Types into whatever has the focus. A tab in the text moves on to the next field, so
    // "ann\twrong" fills in both name and password before Return.
    void Enter(const std::string& text)
    {
        desk->Type(text);
        desk->Do("key Return");
    }
    void RunUntilShown(const std::string& path)
    {
        // A failed `ASSERT_TRUE` leaves only this helper, so the calling test still runs its next
        // line.
        ASSERT_TRUE(Await([&] { return Shows(path); })) << path;
        desk->RunFrames(2);
    }

    /// At a phone's size, a large one and the usual one, all that can be worked lies inside the window.
    /// With KESTROW_PICTURES set to a folder, it also leaves a picture of each there.
    void ExpectItFits(const std::string& name)
    {
        // The usual size comes last because the window keeps it for the rest of the test; later
        // checks in pixels count on a width of 1280.
        for (const Engine::Vec2 size : {Engine::Vec2(844, 390), Engine::Vec2(1920, 1080), Engine::Vec2(1280, 720)})
        {
            window->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
            desk->RunFrames(3);
            for (const Engine::Widget* widget : World().Get<Engine::Ui>().UsableWidgets())
            {
                // The same fraction is used for both axes, which gives a point just inside the top
                // left corner and one just inside the bottom right.
                for (const float corner : {0.01f, 0.99f})
                {
                    const Engine::Vec2 pixel = desk->Locate(widget->Path(), Engine::Vec2(corner));
                    // Clamping changes only a point that lies outside. At 844 by 390, (850, 100)
                    // would become (844, 100) and fail.
                    EXPECT_EQ(pixel, glm::clamp(pixel, Engine::Vec2(0), size)) << widget->Path() << " at " << size.y;
                }
            }
            // The height in the file name keeps the three pictures of one screen apart.
            if (const char* pictures = std::getenv("KESTROW_PICTURES"))
                window->SavePicture(fmt::format("{}/{}-{}.png", pictures, name, size.y));
        }
    }

    // Declared before `desk` and so destroyed after it, as the desk is built on this window.
    std::optional<View::Window> window;
    std::optional<View::Desk> desk;
};

TEST_F(ShellInAWindow, KeysAloneLogInAndChangeThePassword)
{
    SetStatus("ann", "forceChangePassword");
    build.AssetBundleUri = lms.ServeFolder(Base::BundleFolder());
    // The stalled download holds the loading screen in place until `Heal`, so that its layout can
    // be checked at leisure.
    lms.Fail("scene_bundles/store.zip", StandIn::Fault::Stall());
    Open();
    RunUntilShown("Login/username");
    ExpectItFits("login");

    Enter("ann\twrong");
    ASSERT_TRUE(AwaitText("Login/message", "incorrect"));
    ExpectItFits("login-refused");

    // Selects the refused password, so that the next text replaces it instead of being added to
    // it.
    desk->Do("key ctrl+a");
    Enter("secret");
    RunUntilShown("Login/newPassword");
    // Three characters, one short of the minimum, and the same in both fields, so that only the
    // length is at fault.
    Enter("abc\tabc");
    ASSERT_TRUE(AwaitText("Login/message", "at least 4 characters"));
    ExpectItFits("new-password");

    desk->Type("d\t");
    // End puts the cursor behind the text already there, so that the second "d" is appended too
    // and both fields read "abcd".
    desk->Do("key End d Return");
    RunUntilShown("Loading/indicator");
    EXPECT_EQ(lms.GetAccount("ann").password, "abcd");
    ExpectItFits("loading");
    lms.Heal();
    WaitForScene(*game, kLobbyScene);
}

TEST_F(ShellInAWindow, FingersPutAnUpdateOffOpenTheRunModeDialogAndCloseTheErrorPopup)
{
    build.DisableVersionCheck = false;
    lms.Edit([](StandIn::Services& all) { all.latestVersion = "4.0"; });
    Open();
    RunUntilShown("Update/later");
    ExpectItFits("update");
    desk->Tap("Update/later");

    RunUntilShown("Login/username");
    for (int tap = 0; tap < 6; ++tap)
        desk->Tap("Login/modusSwitcher");
    ASSERT_TRUE(Shows("RunMode/modus"));
    ExpectItFits("run-mode");
    desk->Tap("RunMode/cancel");

    // The error below is deliberate, so the desk and the fixture are told of it before it is
    // logged.
    desk->ExpectErrors();
    expectedFailures = 1;
    World().GetLog().Error("boom");
    ExpectItFits("error");
    desk->Tap("ErrorPopup/close");
    EXPECT_TRUE(World().HasQuit());
}

TEST_F(ShellInAWindow, AStartThatCannotGoOnSaysWhy)
{
    build.AssetBundleUri = lms.ServeFolder(Base::BundleFolder());
    lms.Fail("scene_bundles/store.zip", StandIn::Fault::Status(404));
    Open();
    RunUntilShown("Loading/error");
    ExpectItFits("download-failed");

    lms.Fail("", StandIn::Fault::Drop());
    // This start meets dropped connections instead of one missing bundle, and its message is on
    // the splash screen, not the loading one.
    Open();
    RunUntilShown("Splash/message");
    ExpectItFits("offline");
}

TEST_F(ShellInAWindow, TheTerminalTakesKeysWithoutWalkingTheTrainee)
{
    Open();
    WaitForScene(*game, kLoginLoaderScene);
    Globals().Navigator->LoadLobby();
    WaitForScene(*game, kLobbyScene);
    auto& terminal = *World().Find<LoginTerminal>();
    terminal.FocusTerminal();
    World().StepFor(4);
    ExpectItFits("terminal");

    const Engine::Vec3 position = World().FindByTag("Player")->Position();
    desk->Click("Terminal/login");
    // The text contains the walking keys. The input must show all of it, and the distance check
    // below covers everything typed from here on, the login included.
    desk->Type("wasd e");
    EXPECT_EQ(TextOf("Terminal/input"), "wasd e");
    ExpectItFits("terminal-prompt");
    desk->Do("key ctrl+a");
    Enter("ann");
    Enter("secret");
    EXPECT_LT(glm::distance(World().FindByTag("Player")->Position(), position), 0.01f);
    EXPECT_TRUE(AwaitText("Terminal/message", "come in!"));
    ExpectItFits("terminal-done");
}

TEST_F(ShellInAWindow, TheMenuIsWorkedByMouseAndByKeysAlone)
{
    lms.Edit([](StandIn::Services& all) {
        all.accounts["ann"].firstName = "Ann";
        all.accounts["ann"].lastName = "Okafor";
    });
    Open();
    LogIn(*game, "ann", "secret");
    EnterLesson(*game, "module1level1");
    auto& display = World().Get<Engine::Display>();
    desk->Do("key Escape");
    RunUntilShown("Menu/resume");
    EXPECT_FALSE(World().Get<Engine::Input>().IsCursorCaptured());
    ExpectItFits("menu");

    desk->Click("Menu/settings");
    // The point is a fraction of the widget's size: a fifth of the way along, halfway down. It
    // selects quality 1, checked after OK.
    desk->Click("Menu/graphics", {0.2f, 0.5f});
    desk->Click("Menu/showTips");
    ExpectItFits("settings");
    desk->Click("Menu/ok");
    EXPECT_EQ(display.Quality(), 1);

    // The same without the mouse: Tab and Return open the settings, Left takes the quality from 1
    // to 0, and four Tabs lead to the button that Return presses. Another control in between would
    // change the number of Tabs.
    for (const char* key : {"Tab", "Return", "Left", "Tab", "Tab", "Tab", "Tab", "Return"})
        desk->Do(std::string("key ") + key);
    EXPECT_EQ(display.Quality(), 0);
    desk->Do("key Return");
    EXPECT_FALSE(Shows("Menu"));
    EXPECT_TRUE(World().Get<Engine::Input>().IsCursorCaptured());

    display.fullScreen = true;
    desk->Do("key Escape");
    RunUntilShown("Menu/quit");
    // Saved directly, since `ExpectItFits` would resize the window.
    if (const char* pictures = std::getenv("KESTROW_PICTURES"))
        window->SavePicture(fmt::format("{}/menu-full-screen.png", pictures));
    desk->Click("Menu/quit");
    EXPECT_TRUE(World().HasQuit());
}

TEST_F(ShellInAWindow, TheMenuIsWorkedByTouch)
{
    touch = true;
    build.DefaultModus = "Development";
    Open();
    EnterLobby(*game);
    desk->RunFrames(2);
    desk->Tap("MenuButton/menu");
    ExpectItFits("touch-menu");
    desk->Tap("Menu/settings");
    desk->Tap("Menu/joystickRight");
    ExpectItFits("touch-settings");

    desk->Tap("Menu/rating");
    desk->Tap("Quality/level");
    EXPECT_EQ(TextOf("Quality/levelNumber"), "3");
    ExpectItFits("rating");
    // Level 3 was chosen but is cancelled here, so the display must still be at quality 0 below.
    desk->Tap("Quality/cancel");
    desk->Tap("Menu/ok");
    desk->Tap("Menu/resume");
    EXPECT_FALSE(Shows("Menu"));
    EXPECT_EQ(World().Get<Engine::Display>().Quality(), 0);
    // The window is 1280 wide again after the last `ExpectItFits`, so this places the stick well
    // into the right half.
    EXPECT_GT(World().Find<Engine::TouchStick>()->Centre().x, 1000);
}

TEST_F(ShellInAWindow, AGuestsWindowStaysWhereItIsDragged)
{
    build.DefaultModus = "Development";
    Open();
    EnterLesson(*game, "examlevel2");
    // A reference to the live list, so the later wait for two guests sees changes without fetching
    // it again.
    const auto& tracked = World().Get<Helpers::NpcStateLogger::Tracker>().TrackedNpc;
    ASSERT_TRUE(Await([&] { return tracked.size() == 1; }));
    World().StepFor(1);
    desk->Do("key l bracketleft");
    RunUntilShown("DeveloperWindow/window");

    const Engine::Vec2 before = desk->Locate("DeveloperWindow/window");
    desk->MoveTo(before);
    desk->Do("mousedown 1");
    // Small steps come before the long one, so that the press is taken for a drag first. The check
    // for 700 of the 840 pixels leaves room for distance lost until then.
    desk->MoveTo(before + Engine::Vec2(20, 0));
    desk->MoveTo(before + Engine::Vec2(40, 0));
    desk->MoveTo(before + Engine::Vec2(840, 100));
    desk->Do("mouseup 1");
    const Engine::Vec2 dragged = desk->Locate("DeveloperWindow/window");
    EXPECT_GT(dragged.x, before.x + 700);

    World().StepFor(1);
    // Two presses bring the window back to the state it was in, and it must return to the very
    // same pixel.
    desk->Do("key l");
    desk->Do("key l");
    EXPECT_EQ(desk->Locate("DeveloperWindow/window"), dragged);
    ASSERT_TRUE(World().StepUntil([&] { return tracked.size() == 2; }, 120));
    World().StepFor(5);
    if (const char* pictures = std::getenv("KESTROW_PICTURES"))
        window->SavePicture(fmt::format("{}/guest-windows.png", pictures));
}

TEST_F(ShellInAWindow, TheConsoleOpensAndClosesOverTheGameWithTheLatestLines)
{
    build.DefaultModus = "Development";
    Open();
    EnterLobby(*game);
    World().GetLog().Info("[Test] The latest line");
    desk->Do("key grave");
    RunUntilShown("DeveloperWindow/window");
    ExpectItFits("console");
    desk->Do("key grave");
    desk->RunFrames(2);
    EXPECT_FALSE(Shows("DeveloperWindow/window"));
}

TEST_F(ShellInAWindow, EachQualityLevelDrawsTheShopDifferently)
{
    Open();
    LogIn(*game, "ann", "secret");
    EnterLesson(*game, "module1level1");
    auto& display = World().Get<Engine::Display>();
    window->Resize(640, 360);
    // Reads as: if rendering is in software, the quality must be 0.
    EXPECT_TRUE(!display.graphics.isSoftware || display.Quality() == 0);

    Engine::Pixels previous;
    for (int level = 0; level < std::ssize(Engine::QualityLevels()); ++level)
    {
        display.SetQuality(level);
        const Engine::Pixels picture = window->Grab();
        // Two grabs at one level must be equal; otherwise mere animation could pass for a
        // difference between levels.
        EXPECT_TRUE(picture.rgba == window->Grab().rgba) << "only the level changes the picture";
        EXPECT_FALSE(picture.rgba == previous.rgba) << level;
        previous = picture;
    }
}

} // namespace
} // namespace App
