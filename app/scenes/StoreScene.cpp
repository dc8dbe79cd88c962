/*
 * Builds the shop: the place, the trainee with menu, the sounds, the lesson manager, the doors and
 * the guests. Steps that need the trainee's interaction wait for the rig's Initialized event.
 */
#include "app/menu/MenuSetUp.h"
#include "app/scenes/Scenes.h"
#include "app/shop/GuestSetUp.h"
#include "app/shop/ShopDoors.h"
#include "app/startup/SceneStarters.h"
#include "engine/place/Place.h"
#include "game/player/TraineeSetUp.h"
#include "game/player/dialog/PlayerInteraction.h"
#include "game/scoring/LessonManager.h"
#include "game/tutorial/tips/ShopTips.h"
#include "stage/BundleNames.h"
#include "stage/Sounds.h"

namespace App
{
namespace
{

void EnterStore(Player::PlayerInteraction& interaction)
{
    // The interaction enters the store before the tips are added to its entity.
    interaction.OnEnterStore();
    Player::Tutorial::AddShopTips(interaction.GetEntity());
}

} // namespace

void SetUpStore(Engine::World& world)
{
    Engine::Entity& place = Engine::BuildPlace(world, StageFramework::BundleNames::StoreScene, kLevelScene);
    place.Add<MainSceneStarter>();
    auto& wayBack = place.Add<SimpleSceneLoader>();
    const Player::Trainee trainee = Player::AddTrainee(world, place.Child("TraineeStart").Global());
    AddOptionMenu(trainee.hud);
    // PlayerInteraction is asked for inside the handler and not during set-up, as it is
    // dereferenced without a check.
    trainee.rig.Listen(trainee.rig.Initialized, [&rig = trainee.rig] { EnterStore(*rig.PlayerInteraction()); });

    // The tutorial switches these three off. The last is the place for a colleague who is there during lessons.
    Engine::Entity& controller = world.Create("System").AddChild("Lesson");
    AddSound(world.Create("Audio"), StageFramework::Sound::ShopAmbience);
    world.Create("Kim_Prefab");

    controller.SetTag("GameController");
    // The lesson manager is made in this call, because the doors need it as well as the way back.
    AddShopDoors(place, controller.Add<Score::LessonManager>(), wayBack);
    AddGuestSide(place);
}

} // namespace App
