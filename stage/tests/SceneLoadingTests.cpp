/*
 * Tests the way from asking for a scene to seeing it: the navigator, the screen cover, scenes,
 * downloaded bundles, the objects placed in a scene, and batches that load bundles beforehand. The
 * fixture packs four small bundles, serves them from a folder and reads their manifest, so
 * downloads take the same path as in the app. Faults on single files hold up or break a download
 * at a chosen moment. A switch takes many frames, so a test asks for it and steps the world until
 * the services are no longer busy.
 */
#include "engine/assets/Gltf.h"
#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/render/Model.h"
#include "engine/ui/Ui.h"
#include "stage/loading/AssetBundlePreloader.h"
#include "stage/navigation/ScreenFader.h"
#include "stage/tests/StageFixture.h"

#include <filesystem>

namespace StageFramework
{
namespace
{

using Engine::Entity;
using StandIn::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Bundles on a web server, and four scenes that each make one entity of their own name.
class Loading : public StageFixture
{
protected:
    Loading()
    {
        Engine::Manifest manifest;
        for (const std::string name : {"lobby", "store", "tutorial", "voice_female_en_us"})
        {
            // The model's node bears the bundle's name, so a test can tell which bundle a copy
            // came from.
            const auto bytes = Engine::Archive::Pack({{"Bag.glb", Engine::WriteGlb({{{.name = name}}})}});
            // The manifest is built from the very bytes that are served, so size and hash agree
            // with the download.
            manifest.bundles[name] = {bytes.size(), Base::Sha256Hex(bytes)};
            EXPECT_TRUE(Base::WriteFile(folder / ("source/" + name + ".zip"), bytes));
        }
        EXPECT_TRUE(Base::WriteFile(folder / "source/manifest.json", manifest.ToJson()));
        bundles.SetSource(lms.ServeFolder(folder / "source"));
        Run(bundles.LoadManifest());

        // The name is captured by value, because the scene's function runs long after the loop has
        // ended.
        for (const std::string name : {"Login", "Lobby", "Store", "Tutorial"})
            scenes.Define(name, [name](Engine::World& within) { within.Create(name); });
        services.Listen(services.ScenesLoaded, [this] { ++switches; });
        services.GetEntity().Add<ResourceHelperInitializer>(AssetBundleLogMode::JustErrors, beep);
    }

    void FinishSwitch()
    {
        ASSERT_TRUE(world.StepUntil([&] { return !services.IsBusyLoading(); }, 10));
    }

    // Members are set up in the order they stand here, and before the constructor's body, which
    // already uses the bundles, the scenes and the sound.
    Engine::Bundles& bundles = world.Provide<Engine::Bundles>(world, Engine::BundleSettings{folder / "cache"});
    Engine::Scenes& scenes = world.Get<Engine::Scenes>();
    ScreenFader& fader =
        services.GetEntity().Add<ScreenFader>(ScreenFaderSettings{.startActive = false, .fadeSpeedSeconds = 1});
    Navigator& navigator = *globals.Navigator;
    ResourceHelper& loader = *globals.ResourceHelper;
    Engine::AudioClipPtr beep = Engine::AudioClip::FromSamples("beep", {0});
    int switches = 0;
};

TEST_F(Loading, ScenesChangeBehindTheCoverAndLaterOnesAreAdded)
{
    // Checked at the moment a scene loads: the cover must be fully closed by then, or the change
    // would be seen.
    services.Listen(scenes.Loaded, [this](const std::string&, Engine::LoadMode) { EXPECT_EQ(fader.Alpha(), 1); });
    navigator.LoadLobby();
    FinishSwitch();
    // The pause set here must be gone after the second switch.
    world.Get<Engine::Audio>().SetPaused(true);
    navigator.LoadTutorialScene();
    FinishSwitch();

    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Store", "Tutorial"));
    EXPECT_TRUE(AppLogged("== Load scene: store - Store - Additive = False"));
    EXPECT_TRUE(AppLogged("== Load scene: tutorial - Tutorial - Additive = True"));
    EXPECT_FALSE(world.FindByName("Lobby"));
    EXPECT_NEAR(fader.Alpha(), 0, 0.02);
    EXPECT_FALSE(world.Get<Engine::Audio>().IsPaused());
    EXPECT_EQ(switches, 2);
}

TEST_F(Loading, ARequestDuringASwitchIsDroppedButChangesTheFlags)
{
    navigator.LoadLevel();
    navigator.LoadLobby();
    FinishSwitch();
    // Three more seconds give a switch that was queued, not dropped, the time to show itself.
    world.StepFor(3);
    // LoadLobby starts no switch of its own, yet its flags win over those of LoadLevel.
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Store"));
    EXPECT_FALSE(navigator.IsLevelRunning);
    EXPECT_TRUE(navigator.IsBackFromLevel);
}

TEST_F(Loading, APermanentSceneStaysUntilAllIsCleared)
{
    // The third value marks the lobby as permanent, so the next call replaces the store alone. The
    // last call passes true to clear everything, and then the lobby goes as well.
    navigator.LoadScenes({{"lobby", "Lobby", true}, {"store", "Store"}}, false, true);
    FinishSwitch();
    navigator.LoadScenes({{"tutorial", "Tutorial"}}, false, true);
    FinishSwitch();
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Lobby", "Tutorial"));
    EXPECT_TRUE(world.FindByName("Lobby") && !world.FindByName("Store"));

    navigator.LoadScenes({{"store", "Store"}}, true, true);
    FinishSwitch();
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Store"));
}

TEST_F(Loading, ASceneThatCannotLoadIsOneErrorAndBlocksNothing)
{
    scenes.Define("Broken", [](Engine::World&) { throw Base::Error("no floor"); });
    lms.Fail("store.zip", Fault::Cut());
    // Four ways to fail: a scene that was never defined, one that throws while it is built, a
    // bundle whose download is cut short, and a bundle name that the manifest lacks. All must end
    // with the cover open and without the ScenesLoaded event.
    for (const SceneData& scene : {SceneData{"", "Nowhere"}, {"", "Broken"}, {"store", "Store"}, {"../store", "Store"}})
    {
        errors.clear();
        navigator.LoadScenes({scene}, false, false);
        FinishSwitch();
        EXPECT_EQ(errors.size(), 1u) << scene.SceneName;
        EXPECT_NEAR(fader.Alpha(), 0, 0.02);
    }
    EXPECT_EQ(switches, 0);

    // The bundle that failed must load once the server is well again, so a failure may not be
    // remembered for good.
    lms.Heal();
    navigator.LoadLevel();
    FinishSwitch();
    EXPECT_EQ(switches, 1);
}

TEST_F(Loading, ClearingAllDataDropsTheDownloadsAndReadsTheManifestAgain)
{
    navigator.LoadLobby();
    FinishSwitch();
    ASSERT_FALSE(std::filesystem::is_empty(folder / "cache"));
    // A file that is no download is put among the downloads. Clearing must leave it alone, which
    // is why one entry remains in the folder.
    ASSERT_TRUE(Base::WriteFile(folder / "cache/notes.zip", "not a download"));
    navigator.LoadLoginLoader(true, true);
    FinishSwitch();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "cache"), {}), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "cache/notes.zip"));
    EXPECT_EQ(bundles.StateOf("lobby"), Engine::BundleState::NotLoaded);
    // One request came from the fixture and one from the clearing.
    EXPECT_EQ(lms.Requests("manifest.json").size(), 2u);
    EXPECT_FALSE(services.DoClearAllData);
}

TEST_F(Loading, RequiredObjectsKeepTheCoverUntilEachIsPlacedOrHasFailed)
{
    world.Get<Engine::Templates>().Define("tutorial", "Bomb", [](Entity&) { throw Base::Error("boom"); });
    std::vector<std::string> placed;
    scenes.Define("Store", [&](Engine::World& within) {
        const auto note = [&](Entity* copy) { placed.push_back(copy ? copy->Name() : "none"); };
        Entity& shelf = within.Create("Shelf");
        // Five of the six objects asked for answer: two bags are placed, while the missing asset,
        // the throwing template and the unknown bundle give null. The sixth has lost its parent
        // and must not call back, nor keep the cover closed.
        for (const char* asset : {"Bag", "Bag", "Missing", "Bomb"})
            loader.AddPrefabToScene("tutorial", asset, shelf, true, note);
        loader.AddPrefabToScene("nowhere", "Bag", shelf, true, note);
        Entity& doomed = within.Create("Doomed");
        loader.AddPrefabToScene("tutorial", "Bag", doomed, true, note);
        doomed.Destroy();
    });

    lms.Fail("tutorial.zip", Fault::Stall());
    navigator.LoadLevel();
    // A fade takes one second, so by now the cover is closed, and the stalled bundle keeps it from
    // opening.
    world.StepFor(1.6);
    EXPECT_EQ(fader.CurrentState(), FADESTATE::ACTIVE);
    lms.Heal();
    FinishSwitch();
    EXPECT_THAT(placed, testing::UnorderedElementsAre("Bag", "Bag", "none", "none", "none"));
    EXPECT_TRUE(AppLogged("Could not find resource: Bomb\nboom"));
    // An object that cannot be placed goes to the app's log and is no error, so it would not open
    // the popup.
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(switches, 1);
}

TEST_F(Loading, ACopyStandsAtItsParentsOriginUnderTheNameAskedFor)
{
    Entity& hand = world.Create("Hand", {{1, 2, 3}, Engine::FromEuler({0, 90, 0})});
    world.Get<Engine::Templates>().DefineBuiltIn("nowhere", "NavObstacle", [](Entity& root) { root.SetTag("made"); });
    // "Missing" is not in the bundle, so "Bag" is used in its place and the copy is called "Held".
    // The hand is moved and turned, so equal positions show that the copy was placed relative to
    // it.
    loader.AddPrefabToScene({"store", "Missing", "Bag", hand, "Held"}, nullptr);
    // A built-in template needs no bundle: "nowhere" does not exist on the server.
    loader.AddPrefabToScene("nowhere", "NavObstacle", hand, false, nullptr);
    world.StepFor(0.5);
    EXPECT_EQ(hand.Child("Held").Child("store").Position(), hand.Position());
    EXPECT_EQ(hand.Child("NavObstacle").Tag(), "made");
}

TEST_F(Loading, ATemplateFindsItsModelStillHeldFromLoadingItAndSoNotDecodedAgain)
{
    long holders = 0;
    world.Get<Engine::Templates>().Define("store", "Bag", [&](Entity& root) {
        // The pointer that is asked for here is a holder itself, so a count above 1 means that
        // something else kept the model.
        holders = bundles.Get<Engine::Model>("store", "Bag").use_count();
        root.SetTag("made");
    });
    Entity& hand = world.Create("Hand");
    loader.AddPrefabToScene("store", "Bag", hand, false, nullptr);
    world.StepFor(0.5);
    // Shows that the template ran at all; otherwise the count would still be 0.
    ASSERT_EQ(hand.Child("Bag").Tag(), "made");
    EXPECT_GT(holders, 1) << "the one decoded while loading had gone, so this one was decoded anew in the frame";
}

TEST_F(Loading, OnlyABundleThatDoesNotExistGivesTheNotFoundSound)
{
    std::vector<Engine::AudioClipPtr> clips;
    const auto note = [&](Engine::AudioClipPtr clip) { clips.push_back(std::move(clip)); };
    // An unknown bundle gives the sound and a warning. An asset missing from a known bundle gives
    // null without a warning, and an owner that is destroyed before the answer gets no call.
    loader.GetAsset<Engine::AudioClip>("nowhere", "hello", note);
    loader.GetAsset<Engine::AudioClip>("store", "hello", note);
    auto& leaver = world.Create("Leaver").Add<Engine::Component>();
    loader.GetAsset<Engine::AudioClip>("store", "hello", leaver, note);
    leaver.Destroy();
    world.StepFor(0.5);
    EXPECT_THAT(clips, ElementsAre(beep, nullptr));
    EXPECT_THAT(warnings, ElementsAre("[ResourceHelper] Requested asset: hello not found in bundle: nowhere"));
}

TEST_F(Loading, OverlappingBatchesCountTogetherAndEndTogether)
{
    auto& preloader = world.Get<AssetBundlePreloader>();
    std::optional<bool> succeeded;
    const auto note = [&](bool outcome) { succeeded = outcome; };
    preloader.LoadGeneralStoreBundles(services, note);
    // The outcome is cleared as it is read, so that the batches below start without one.
    EXPECT_EQ(std::exchange(succeeded, std::nullopt), true) << "an empty batch ends inside the call";

    globals.CurrentLocale = {"en_US", "Female"};
    // With the locale set above, the pattern becomes "voice_female_en_us", one of the four bundles
    // served. Together with the lobby and the level's store that makes the total of 3.
    preloader.SetBundlesToLoad({"voice_[playergender]_[locale]", "lobby"});
    lms.Fail("store.zip", Fault::Stall());
    preloader.LoadGeneralStoreBundles(services, note);
    preloader.PrepareLevel({"store"}, services);
    EXPECT_EQ(preloader.TotalAmountToLoad(), 3);
    ASSERT_TRUE(world.StepUntil([&] { return preloader.CurrentAmountLoading() == 1; }, 5));
    // The first batch has its two bundles by now, but the stalled store belongs to the second, and
    // neither batch may end before both can.
    world.StepFor(0.3);
    EXPECT_FALSE(succeeded.has_value());

    lms.Heal();
    ASSERT_TRUE(world.StepUntil([&] { return succeeded.has_value(); }, 5));
    EXPECT_TRUE(*succeeded);
}

TEST_F(Loading, AnAbandonedBatchHoldsUpNothingOfTheNextEvenWhereTheyShareABundle)
{
    auto& preloader = world.Get<AssetBundlePreloader>();
    lms.Fail("lobby.zip", Fault::Stall());
    preloader.PrepareLevel({"lobby", "store"}, services);
    ASSERT_EQ(bundles.StateOf("store"), Engine::BundleState::Loading);
    // The stalled lobby no longer counts after this, so the new total is 2. Its download is not
    // stopped and is still loading at the end, while the store's serves the second batch.
    preloader.AbandonBatch();
    preloader.PrepareLevel({"store", "tutorial"}, services);
    EXPECT_EQ(preloader.TotalAmountToLoad(), 2);

    ASSERT_TRUE(world.StepUntil([&] { return preloader.CurrentAmountLoading() == 0; }, 5));
    EXPECT_FALSE(preloader.HasFailed()) << "the shared bundle was given up on with the first batch";
    EXPECT_EQ(bundles.StateOf("store"), Engine::BundleState::Loaded);
    EXPECT_EQ(bundles.StateOf("tutorial"), Engine::BundleState::Loaded);
    EXPECT_EQ(bundles.StateOf("lobby"), Engine::BundleState::Loading);
}

TEST_F(Loading, AFailingBundleIsRetriedThenGivenUpAndCanBeAskedForAgain)
{
    auto& preloader = world.Get<AssetBundlePreloader>();
    const auto prepare = [&](const char* bundle) {
        preloader.PrepareLevel({bundle}, services);
        EXPECT_TRUE(world.StepUntil([&] { return preloader.CurrentAmountLoading() == 0; }, 5));
        return !preloader.HasFailed();
    };
    // A bundle gets three tries. Two dropped connections are made good by the third, while a
    // lasting 503 uses up all three requests. Asking again starts afresh and clears the failure.
    lms.Fail("lobby.zip", Fault::Drop(), 2);
    EXPECT_TRUE(prepare("lobby"));

    lms.Fail("store.zip", Fault::Status(503));
    EXPECT_FALSE(prepare("store"));
    EXPECT_EQ(lms.Requests("store.zip").size(), 3u);
    EXPECT_TRUE(AppLogged("Problem downloading asset bundle: store. Error: "));
    lms.Heal();
    EXPECT_TRUE(prepare("store"));
}

TEST_F(Loading, FadesGoOnFromWhereTheyAreAndAPingPongCallsOnlyItsMidpoint)
{
    std::string heard;
    const std::pair<Base::Event<>*, char> events[] = {{&fader.OnFadeInStart, 'i'},
                                                      {&fader.OnFadeInEnd, 'I'},
                                                      {&fader.OnFadeOutStart, 'o'},
                                                      {&fader.OnFadeOutEnd, 'O'},
                                                      {&fader.OnPingPongBetween, 'P'}};
    for (const auto& event : events)
        services.Listen(*event.first, [&heard, letter = event.second] { heard += letter; });

    fader.FadeIn();
    world.StepFor(0.4);
    EXPECT_NEAR(world.Get<Engine::Ui>().Find("Cover/cover")->GetColor()->a, 0.4, 0.03);
    fader.PingPong(1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("already fading happening (FADING_IN).")));
    // The fade out starts from 0.4 and so needs 0.4 seconds, not a full one; it is over within the
    // 0.5 stepped. No 'I' is heard, because the fade in never reached its end.
    fader.FadeOut();
    world.StepFor(0.5);
    EXPECT_EQ(heard, "ioO");

    fader.PingPong(1);
    // Closing takes one second, so at 1.6 the cover is closed, and at 3.2 it is open again. The
    // ping-pong adds just the 'P' and none of the four fade events.
    world.StepFor(1.6);
    EXPECT_TRUE(heard == "ioOP" && fader.CurrentState() == FADESTATE::ACTIVE);
    world.StepFor(1.6);
    EXPECT_TRUE(heard == "ioOP" && fader.CurrentState() == FADESTATE::INACTIVE);

    const Engine::Handle<ScreenFader> second = world.Create("Second").Add<ScreenFader>();
    world.Step();
    // The second fader has removed itself, so its handle is empty and the first is still the one
    // in use.
    EXPECT_TRUE(!second && ScreenFader::Instance(world) == &fader);
}

} // namespace
} // namespace StageFramework
