#include "app/scenes/Scenes.h"
#include "engine/place/Place.h"
#include "stage/BundleNames.h"
#include "stage/Sounds.h"

namespace App
{

void SetUpTutorial(Engine::World& world)
{
    Engine::Entity& place = Engine::BuildPlace(world, StageFramework::BundleNames::TutorialScene, kTutorialScene);
    AddSound(place, StageFramework::Sound::ShopAmbience);
}

} // namespace App
