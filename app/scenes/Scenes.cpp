/*
 * Ties each scene name to the function that builds it, and defines the guest templates. Nothing is
 * built here; a set-up runs when its scene is loaded.
 */
#include "app/scenes/Scenes.h"

#include "app/shop/GuestSetUp.h"
#include "engine/scene/Scenes.h"
#include "stage/navigation/Navigator.h"

namespace App
{

void DefineScenes(Engine::World& world, bool forceTouch)
{
    using StageFramework::kInitializerScene;

    auto& scenes = world.Get<Engine::Scenes>();
    // The first scene has no content and only passes on to the initializer scene.
    scenes.Define(StageFramework::kFirstScene, [&scenes](Engine::World&) { scenes.Load(kInitializerScene); });
    scenes.Define(kInitializerScene, [forceTouch](Engine::World& within) { SetUpInitializer(within, forceTouch); });
    scenes.Define(kLoginLoaderScene, SetUpLoginLoader);
    scenes.Define(kLobbyScene, SetUpBackstage);
    scenes.Define(kLevelScene, SetUpStore);
    scenes.Define(kTutorialScene, SetUpTutorial);
    DefineGuestTemplates(world);
}

} // namespace App
