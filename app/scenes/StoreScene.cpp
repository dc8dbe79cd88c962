#include "app/scenes/Scenes.h"
#include "app/shop/GuestSetUp.h"
#include "app/shop/ShopDoors.h"
#include "app/startup/SceneStarters.h"
#include "engine/place/Place.h"
#include "game/player/TraineeSetUp.h"
#include "game/player/dialog/PlayerInteraction.h"
#include "game/scoring/LessonManager.h"
#include "stage/BundleNames.h"
#include "stage/Sounds.h"

namespace App
{

void SetUpStore(Engine::World& world)
{
    Engine::Entity& place = Engine::BuildPlace(world, StageFramework::BundleNames::StoreScene, kLevelScene);
    AddSound(place, StageFramework::Sound::ShopAmbience);
    place.Add<MainSceneStarter>();
    auto& wayBack = place.Add<SimpleSceneLoader>();
    const Player::Trainee trainee = Player::AddTrainee(world, place.Child("TraineeStart").Global());
    trainee.rig.Listen(trainee.rig.Initialized, [&rig = trainee.rig] { rig.PlayerInteraction()->OnEnterStore(); });

    Engine::Entity& controller = world.Create("Lesson");
    controller.SetTag("GameController");
    AddShopDoors(place, controller.Add<Score::LessonManager>(), wayBack);
    AddGuestSide(place);
}

} // namespace App
