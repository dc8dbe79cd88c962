/*
 * Sets up the login scene: it lists the bundles to load, then makes the loading gate, the login
 * panel and the run mode dialog, and joins them through the scene manager's listeners.
 */
#include "app/login/AssetBundleLoadingManager.h"
#include "app/login/LoginSceneManager.h"
#include "app/scenes/Scenes.h"
#include "stage/BundleNames.h"
#include "stage/loading/AssetBundlePreloader.h"

namespace App
{

void SetUpLoginLoader(Engine::World& world)
{
    namespace BundleNames = StageFramework::BundleNames;

    // All that the lobby and every lesson need. The lesson door fetches the guests.
    world.Get<StageFramework::AssetBundlePreloader>().SetBundlesToLoad({
        BundleNames::BackstageScene,
        BundleNames::BackstageGeneral + "_[locale]",
        BundleNames::StoreScene,
        BundleNames::Products,
        BundleNames::Items,
        BundleNames::PlayerAudio + "[playergender]_[locale]",
    });

    // Made after the bundle list is set, so the list is complete before the loading component
    // exists.
    auto& gate = world.Create("Loading").Add<AssetBundleLoadingManager>();
    auto& panel = world.Create("Login panel").Add<LoginManager>();
    auto& modeDialog = world.Create("Run mode dialog").Add<ModusSwitcherUI>();
    auto& scene = world.Create("Login scene").Add<LoginSceneManager>(panel, modeDialog);

    // Both the scene and the panel can report a login, and both take this one path: the gate hears
    // of it first, then the scene.
    const auto accept = [&gate, &scene] {
        gate.OnLoginAccepted();
        scene.OnSuccess();
    };
    scene.Listen(scene.LoginAccepted, accept);
    scene.Listen(panel.LoginAccepted, accept);
    scene.Listen(panel.ShowModeSwitcher, [&scene] { scene.OnShowModeSwitcher(); });
    scene.Listen(modeDialog.Closed, [&scene] { scene.OnHideModeSwitcher(); });
}

} // namespace App
