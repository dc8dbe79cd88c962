#include "app/scenes/Scenes.h"
#include "app/startup/SceneStarters.h"
#include "engine/place/Place.h"
#include "game/player/TraineeSetUp.h"
#include "stage/BundleNames.h"

namespace App
{

void SetUpStore(Engine::World& world)
{
    Engine::Entity& place = Engine::BuildPlace(world, StageFramework::BundleNames::StoreScene, kLevelScene);
    place.Add<MainSceneStarter>();
    place.Add<SimpleSceneLoader>();
    Player::AddTrainee(world, place.Child("TraineeStart").Global());
}

} // namespace App
