#include "app/scenes/Scenes.h"
#include "engine/place/Place.h"
#include "stage/BundleNames.h"

namespace App
{

void SetUpTutorial(Engine::World& world)
{
    Engine::BuildPlace(world, StageFramework::BundleNames::TutorialScene, kTutorialScene);
}

} // namespace App
