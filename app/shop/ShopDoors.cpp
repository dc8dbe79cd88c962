#include "app/shop/ShopDoors.h"

#include "app/lobby/Fixtures.h"
#include "app/startup/SceneStarters.h"
#include "engine/place/Place.h"
#include "game/lobby/doors/Entrance.h"
#include "game/player/hud/Highlights.h"
#include "game/scoring/LessonManager.h"
#include "stage/Sounds.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;

namespace App
{
namespace
{

/// The tutorial begins outside, and the doors open once its first picture is there.
constexpr double kTutorialOpeningSeconds = 2;
/// In the staff exit's own space: in front of it, just above eye height.
const Vec3 kExitArrowTip{0, 1.75f, -0.3f};
constexpr float kExitArrowScale = 2;

void AddEntrance(Entity& shop)
{
    const auto& navigator = shop.GetWorld().Get<StageFramework::TrainingGlobals>().Navigator;
    const bool isTutorial = navigator && navigator->IsTutorialRunning;
    for (const char* name : {"EntranceLeft", "EntranceRight"})
    {
        Entity& leaf = shop.Child(name);
        leaf.SetLocalRotation(kNoRotation);
        auto& entrance = leaf.Add<Area::Entrance>(NumbersOf(leaf, "openYaw").x);
        entrance.OpenAtStart = !isTutorial;
        if (isTutorial)
            entrance.CallAfter(kTutorialOpeningSeconds, [&entrance] { entrance.OpenEntrance(); });
    }
    if (isTutorial)
        AddSound(shop.Child("EntranceLeft"), StageFramework::Sound::EntranceOpen).PlayDelayed(kTutorialOpeningSeconds);
}

void AddStaffExit(Entity& shop, Score::LessonManager& lesson, SimpleSceneLoader& wayBack)
{
    Entity& exit = shop.Child("StaffExit");
    auto& door = exit.Add<Area::DynamicDoor>(DoorParts(exit));
    door.Locked = true;
    OpenOnClick(door);
    door.Listen(door.OnDoorOpen, [&wayBack] { wayBack.ToLobby(); });

    auto& guide = shop.Add<Player::HighlightManager>(Player::PlayerState::Store);
    Entity& pointer = Player::AddGuidanceArrow(shop, exit.Global().Apply(kExitArrowTip));
    // The round can end anywhere in the shop, far from the door and with racks in between.
    pointer.SetLocalScale(Vec3(kExitArrowScale));
    pointer.FindInChildren<MeshRenderer>()->SetOnTop(true);
    auto& arrow = exit.Add<Player::OfficeDoorHighlight>(pointer);
    door.Listen(lesson.OnEndRoundEvent, [&door, &guide, &arrow] {
        door.OnRequestUnlockDoor();
        arrow.OnEndRound();
        guide.OnEndRound();
    });
}

} // namespace

void AddShopDoors(Entity& shop, Score::LessonManager& lesson, SimpleSceneLoader& wayBack)
{
    AddEntrance(shop);
    AddStaffExit(shop, lesson, wayBack);
}

} // namespace App
