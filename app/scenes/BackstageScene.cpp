#include "app/login/LoginTerminal.h"
#include "app/scenes/Scenes.h"
#include "app/startup/SceneStarters.h"
#include "engine/place/Place.h"
#include "game/player/TraineeSetUp.h"
#include "stage/BundleNames.h"

namespace App
{
namespace
{

using Engine::Entity;
using Player::PlayerSpot;

LoginTerminal& AddTerminal(Entity& place)
{
    constexpr float kUnitsWide = 800;
    Entity& screen = place.Child("TerminalScreen");
    const Engine::Vec3 metres = Engine::NumbersOf(screen, "size");
    const Engine::WorldPanel panel{{kUnitsWide, kUnitsWide * metres.y / metres.x}, metres.x};

    auto& spot = place.Child("TerminalSpot").Add<PlayerSpot>();
    spot.LockMovement = spot.LockHead = true;
    spot.InteracionDistance = Engine::NumbersOf(spot.GetEntity(), "focusDistance").x;

    Entity& terminal = place.Child("Terminal");
    auto& casing = terminal.Add<ObjectInteraction::ObjectSimple>();
    casing.HoverColor = ObjectInteraction::InteractObject::kHouseHoverColor;
    return terminal.Add<LoginTerminal>(LoginTerminal::Parts{
        .screen = screen.Add<Engine::Canvas>("Terminal", panel), .interactionObject = casing, .playerSpot = spot});
}

} // namespace

void SetUpBackstage(Engine::World& world)
{
    Entity& place = Engine::BuildPlace(world, StageFramework::BundleNames::BackstageScene, kLobbyScene);
    place.Add<BackstageManager>();

    Player::AddTrainee(world);
    auto& arrival = place.Child("ArrivalSpot").Add<PlayerSpot>();
    auto& afterLesson = place.Child("ReturnSpot").Add<PlayerSpot>();
    arrival.UseInteractionSpot = afterLesson.UseInteractionSpot = false;
    place.Add<Player::PlayerSpawnTrigger>(arrival, &afterLesson);

    AddTerminal(place);
}

} // namespace App
