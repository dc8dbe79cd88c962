#include "app/tests/ShellFixture.h"
#include "base/Checkout.h"

namespace App
{
namespace
{

using StandIn::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kOffline = "You are offline. Connect to the internet.";

TEST(Settings, ASecondFileOverridesOnlyItsOwnKeys)
{
    // A null clears a setting, and a key left out keeps its value, as DefaultModus does. The
    // relative "bundles" is taken from the file's own folder and gets the version added, giving
    // "bundles/7/". Keys are case-sensitive, so "LMSUri" is listed as unknown and does not touch
    // LmsUri.
    const Base::TemporaryFolder folder;
    ASSERT_TRUE(Base::WriteFile(folder / "own.json",
                                R"({"LmsUri": "http://lms:81", "ForgotPasswordUri": null, "Release": false,
                                    "AssetBundleUri": "bundles", "AssetBundleVersion": "7", "LMSUri": ""})"));
    auto build = CommandBuildConfig::OfCheckout();
    build.Override(folder / "own.json");

    const auto settings = Config::Settings(build);
    EXPECT_EQ(settings.UriToLmsGateway, "http://lms:81/");
    EXPECT_FALSE(settings.ForgotPasswordUrl);
    EXPECT_TRUE(settings.DisableErrorPopup && settings.Debug);
    EXPECT_EQ(settings.DefaultModus, "Standalone");
    EXPECT_EQ(build.BundleSource(), folder / "bundles/7/");
    EXPECT_EQ(CommandBuildConfig::OfCheckout().AssetBundleUri, Base::BundleFolder() + "/");
    EXPECT_THAT(build.unknownKeys, ElementsAre("LMSUri"));
}

TEST(Settings, AFaultIsNamedWithItsFileButNeverQuoted)
{
    const Base::TemporaryFolder folder;
    // The null row means that there is no file. It must come first, because later rows write to
    // the same path and nothing removes it. Where a text contains "hunter2", that stands for a
    // secret which the message must not repeat.
    const std::pair<const char*, const char*> cases[] = {{nullptr, "cannot be read"},
                                                         {R"({"TestPassword": hunter2})", "has a fault: "},
                                                         {"[]", "has a fault: "},
                                                         {R"({"Release": "hunter2"})", "in Release: "},
                                                         {R"({"LmsUri": "file:///hunter2"})", "in LmsUri: "},
                                                         {R"({"Key": "hunter2"})", "in Key: "},
                                                         {R"({"AvailableModi": [{}]})", "in AvailableModi: "},
                                                         {R"({"DefaultModus": "Demo"})", "in DefaultModus: "}};
    for (const auto& [text, fault] : cases)
    {
        ASSERT_TRUE(!text || Base::WriteFile(folder / "own.json", text));
        EXPECT_THAT([&] { CommandBuildConfig::OfCheckout().Override(folder / "own.json"); },
                    testing::ThrowsMessage<SettingsError>(
                        AllOf(HasSubstr(folder / "own.json"), HasSubstr(fault), Not(HasSubstr("hunter2")))));
    }
}

class StartUp : public ShellFixture
{
protected:
    // Call this before Start, since it changes the bundle address in the build settings.
    void ServeBundles() { build.AssetBundleUri = lms.ServeFolder(Base::BundleFolder()); }
    void OfferVersions(const char* suggestFrom, const char* latest)
    {
        build.DisableVersionCheck = false;
        lms.Edit([&](StandIn::Services& all) {
            all.suggestFromVersion = suggestFrom;
            all.latestVersion = latest;
        });
    }
};

TEST_F(StartUp, ANewcomerGetsIntoTheTutorialWithNoServer)
{
    // The fixture sets "Production". This puts back the checkout's own mode, in which "Sam" gets
    // in although the platform has no such account.
    build.DefaultModus = CommandBuildConfig::OfCheckout().DefaultModus;
    StartAtThePanel();
    EXPECT_EQ(TextOf("Login/version"), "3.0.141.1893 (Standalone)");
    TypeLogin("Sam", "demo");
    EXPECT_TRUE(AwaitText("Loading/text", "Game is being loaded. One moment, please…"));
    WaitForScene(*game, kTutorialScene);
    EXPECT_THAT(lms.Requests(), IsEmpty());
    EXPECT_THAT(*Base::ReadFile(folder / "data/analytics.log"),
                AllOf(HasSubstr("PlatformSpecifics"), HasSubstr("Quality")));
}

TEST_F(StartUp, WithoutAConnectionOrAManifestItStopsAtTheOfflineMessage)
{
    // The mishaps add up, because neither the settings nor the platform is reset between rounds.
    // The last one heals the platform first, so that the failing probe is what stops the start.
    const std::function<void()> mishaps[] = {
        [&] { build.AssetBundleUri = folder / "empty/"; },
        [&] { ServeBundles(), lms.Fail("manifest.json", Fault::Reply("<html>")); },
        [&] { lms.Fail("", Fault::Drop()); },
        [&] { lms.Heal(), build.InternetProbeUri = lms.GatewayUri() + "nothing"; }};
    for (const auto& mishap : mishaps)
    {
        mishap();
        Start();
        EXPECT_TRUE(AwaitText("Splash/message", kOffline));
        // One more second shows that the game stays at the message and does not move on late.
        World().StepFor(1);
        EXPECT_EQ(Scene(), "Initializer");
        EXPECT_FALSE(World().Get<StageFramework::NavigatorState>().IsInitializerLoaded);
    }
}

TEST_F(StartUp, TheGateWaitsForDownloadsAndShowsHowFarTheyAre)
{
    ServeBundles();
    lms.Fail("scene_bundles/store.zip", Fault::Stall());
    StartAtThePanel();
    TypeLogin("ann", "secret");
    // The other downloads carry the indicator past half, and the stalled one must then keep it
    // below 1 until the platform is healed.
    ASSERT_TRUE(Await([&] { return Shows("Loading/indicator") && Find("Loading/indicator")->Data().value > 0.5f; }));
    World().StepFor(0.5);
    EXPECT_LT(Find("Loading/indicator")->Data().value, 1);
    lms.Heal();
    WaitForScene(*game, kLobbyScene);
}

TEST_F(StartUp, AFailedDownloadEndsTheWaitWithAnError)
{
    ServeBundles();
    lms.Fail("scene_bundles/store.zip", Fault::Status(404));
    StartAtThePanel();
    TypeLogin("ann", "secret");
    EXPECT_TRUE(AwaitText("Loading/error", "could not be loaded"));
    World().StepFor(2);
    EXPECT_TRUE(Scene() == kLoginLoaderScene && !Shows("Loading/progress"));
}

TEST_F(StartUp, AFailedPreferenceReadDoesNotHoldTheGate)
{
    // Ann has done the tutorial, but with her preferences unread the game cannot know it and sends
    // her there again.
    lms.Fail("ReadPrefs", Fault::Status(500));
    StartAtThePanel();
    TypeLogin("ann", "secret");
    WaitForScene(*game, kTutorialScene);
}

TEST_F(StartUp, TheStoredLoginIsUsedOnlyWhenTheVersionIsChecked)
{
    // The first login is stored on the device. The second start leaves the version check off and
    // still asks for a name. The third turns it on and reaches the lobby with nothing typed, even
    // though the version request itself is dropped.
    StartAtThePanel();
    TypeLogin("ann", "secret");
    WaitForScene(*game, kLobbyScene);

    StartAtThePanel();
    EXPECT_TRUE(Shows("Login/username"));
    EXPECT_THAT(lms.Requests("version"), IsEmpty());

    build.DisableVersionCheck = false;
    lms.Fail("version", Fault::Drop());
    Start();
    // Waiting for either outcome lets a wrong one fail at once at the next line, not after the
    // full wait.
    ASSERT_TRUE(Await([&] { return Shows("Login/username") || Scene() == kLobbyScene; }));
    EXPECT_EQ(Scene(), kLobbyScene);
}

TEST_F(StartUp, TheGateOutwaitsTheFadeThatBroughtIt)
{
    Start();
    LogIn(*game, "ann", "secret");
    // Nothing is typed after this, so the gate has to let the logged-in user through by itself.
    Globals().Navigator->LoadLoginLoader(false, false);
    WaitForScene(*game, kLobbyScene);
}

TEST_F(StartUp, AnOptionalUpdateCanBePutOffAndARequiredOneCannot)
{
    // The game's version begins with 3.0.141, which is not below 3.0, so the update is optional.
    // Raising the first number to 4.0 puts the game below it and makes the update required.
    OfferVersions("3.0", "4.0");
    Start();
    EXPECT_TRUE(AwaitText("Update/description", "Would you like to download it now?"));
    Click("Update/later");
    WaitForScene(*game, kLoginLoaderScene);

    OfferVersions("4.0", "4.0");
    Start();
    EXPECT_TRUE(AwaitText("Update/description", "which is required"));
    Click("Update/later");
    Press(Engine::Key::Return);
    World().StepFor(1);
    // The postponed update opened no page. Here the click and the Return key together open the
    // download page exactly once, and the dialog stays.
    EXPECT_THAT(pages, ElementsAre(build.DownloadUri));
    EXPECT_TRUE(Shows("Update/confirm"));
}

TEST_F(StartUp, ErrorsAndTheUsageAtQuitReachThePlatform)
{
    Start();
    LogIn(*game, "ann", "secret");
    EnterLobby(*game);
    World().GetLog().Error("boom");
    Click("ErrorPopup/close");
    ASSERT_TRUE(World().HasQuit());
    // The usage is sent as the game shuts down, so it must be gone before the requests are read.
    // With no game left, the fixture skips its count of failures, and "boom" needs no allowance.
    game.reset();
    EXPECT_EQ(lms.Requests("/gateway/oops").at(0).Json()["Current scene"].AsString(), "Backstage");
    EXPECT_EQ(lms.Requests("GateWay/log").at(0).Json()["ApplicationDto"]["UserId"].AsString(), "ann");
}

TEST_F(StartUp, WithoutAGatewayThePlatformIsUnreachableAndNothingIsReported)
{
    build.LmsUri.clear();
    StartAtThePanel();
    TypeLogin("ann", "secret");
    EXPECT_TRUE(AwaitText("Login/message", "Please connect to the internet to log in."));
    World().GetLog().Error("boom");
    // The game is still there when the fixture is torn down, so the logged "boom" has to be
    // counted as expected.
    expectedFailures = 1;
    World().StepFor(0.2);
    EXPECT_TRUE(Shows("ErrorPopup/close"));
    EXPECT_THAT(lms.Requests(), IsEmpty());
}

TEST_F(StartUp, ASceneThatFindsNoStartUpBehindItGoesBackThere)
{
    StartAtThePanel();
    // This imitates a gate that was opened without the start-up scene before it.
    World().Get<StageFramework::NavigatorState>().IsInitializerLoaded = false;
    World().Get<Engine::Scenes>().Load(kLoginLoaderScene);
    ASSERT_TRUE(Await([&] { return Scene() == "Initializer"; }));
    WaitForScene(*game, kLoginLoaderScene);
    // Start-up has now run twice in one world and must not leave a second switcher behind.
    EXPECT_EQ(World().FindAll<StageFramework::SceneSwitcher>().size(), 1u);
    TypeLogin("ann", "secret");
    WaitForScene(*game, kLobbyScene);
}

} // namespace
} // namespace App
