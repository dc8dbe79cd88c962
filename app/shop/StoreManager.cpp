/*
 * Fills a lesson with its guests. Once a lesson is known, `ManageGuests` sets the expected total,
 * registers the guests' targets and starts loading the models. Each model that arrives gets a
 * routine of its own, which waits out the interval, moves the guest to its spawn point and
 * initialises it. Both ways of failing end in `GiveUpOn`, which lowers the total that
 * `ManageGuests` has set.
 */
#include "app/shop/StoreManager.h"

#include "backend/TrainerBackend.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "game/guests/Npc.h"
#include "game/guests/Services.h"
#include "game/guests/walking/WaypointManager.h"
#include "game/scoring/LessonManager.h"
#include "stage/BundleNames.h"
#include "stage/TrainingGlobals.h"
#include "stage/helpers/Utilities.h"
#include "stage/loading/ResourceHelper.h"

namespace App
{

using Engine::Handle;
using Guest::WaypointManager;

std::string GuestPrefabName(std::string_view guestName)
{
    return std::string(guestName) + "_Prefab";
}

StoreManager::StoreManager(std::vector<Spot> guestSpawnPoints, Engine::Entity& guestLoadPoint)
    : _guestSpawnPoints(std::move(guestSpawnPoints)), _guestLoadPoint(guestLoadPoint)
{
    if (_guestSpawnPoints.empty())
        throw Base::InvalidArgumentError("The shop needs at least one spawn point.");
}

void StoreManager::OnStart()
{
    if (Guest::IsTutorialRunning(GetWorld()))
        SetEnabled(false);
    else
        StartRoutine(ManageGuests());
}

Base::Routine StoreManager::ManageGuests()
{
    Engine::World& world = GetWorld();
    while (!Guest::CurrentLessonId(world))
        co_await Base::NextFrame();

    const auto& backend = *world.Get<StageFramework::TrainingGlobals>().TrainerBackend;
    const std::vector<GuestPm> guests = backend.GetGuestData(Guest::CurrentLessonId(world).value());
    // The total must stand before the first load begins, because `GiveUpOn` counts down from it
    // through this handle.
    _lessonManager = Handle(world.FindByTag("GameController"))->Get<Score::LessonManager>();
    _lessonManager->TotalNumberOfGuests = static_cast<int>(guests.size());
    for (const GuestPm& guest : guests)
        Handle(WaypointManager::Instance(world))->FinalTargets.push_back({guest.GuestId, guest.Target});

    StageFramework::Utilities::Shuffle(_guestSpawnPoints, GetRandom());
    // The spots are reused in turn when there are more guests than spots: five guests on three
    // spots get 0, 1, 2, 0, 1. The constructor refuses an empty list, so the remainder is never
    // taken by zero.
    for (std::size_t i = 0; i < guests.size(); ++i)
        LoadGuest(guests[i], _guestSpawnPoints[i % _guestSpawnPoints.size()]);
}

void StoreManager::LoadGuest(const GuestPm& guestPm, const Spot& spawnPoint)
{
    // The load can finish after this component is gone, hence the handle and the copies. A null
    // guest means that the load has failed.
    const auto start = [self = Handle(this), guestPm, spawnPoint](Engine::Entity* guest) {
        if (self && guest)
            self->StartRoutine(self->StartGuest(guest, guestPm, spawnPoint));
        else if (self)
            self->GiveUpOn(guestPm, Engine::LogLevel::Error);
    };
    Guest::Resources(GetWorld())
        .AddPrefabToScene(StageFramework::BundleNames::GuestModel(guestPm.Guest), GuestPrefabName(guestPm.Guest),
                          *_guestLoadPoint, true, start);
}

// The parameters are copies because the routine outlives the call that starts it. The interval
// runs from the moment the model is loaded, separately for each guest.
Base::Routine StoreManager::StartGuest(Spot guest, GuestPm guestPm, Spot spawnPoint)
{
    for (float elapsed = 0; elapsed < static_cast<float>(guestPm.SpawnInterval);)
    {
        // Paused frames add nothing, so a pause puts the arrival off by its own length.
        if (!Guest::IsGamePaused(GetWorld()))
            elapsed += GetTime().Delta();
        co_await Base::NextFrame();
    }

    guest->SetParent(spawnPoint);
    guest->SetLocal({});
    if (GetLog().Guard([&] { guest->Get<Guest::Npc>().InitNpc(guestPm); }))
        co_return;
    if (const auto* npc = guest->Find<Guest::Npc>())
        _lessonManager->Drop(*npc);
    guest->SetActive(false);
    // The cause is in the log already, and a second error would stall the game behind the popup.
    GiveUpOn(guestPm, Engine::LogLevel::Warning);
}

void StoreManager::GiveUpOn(const GuestPm& guestPm, Engine::LogLevel level)
{
    GetLog().Write(level, "[StoreManager] The guest " + guestPm.Guest + " cannot come, and is left out of the round.");
    --_lessonManager->TotalNumberOfGuests;
    WaypointManager& waypoints = *Handle(WaypointManager::Instance(GetWorld()));
    waypoints.ReleaseOccupationUpdater(guestPm.GuestId);
    waypoints.RemoveFromOccupationSystem(guestPm.GuestId);
}

} // namespace App
