/*
 * Looks up shared services through the world, so that guest code need not know where they live.
 * The back-end, navigator and lesson runner are tested before use; the resource helper is not, so
 * it must be set before `Resources` is called.
 */
#include "game/guests/Services.h"

#include "framework/LogService.h"
#include "game/player/events/PauseManager.h"
#include "stage/navigation/Navigator.h"

namespace Guest
{

using StageFramework::TrainingGlobals;

StageFramework::ResourceHelper& Resources(Engine::World& world)
{
    return *world.Get<TrainingGlobals>().ResourceHelper;
}

std::optional<std::string> CurrentLessonId(Engine::World& world)
{
    const auto& globals = world.Get<TrainingGlobals>();
    // `||` stops at the first part that is missing, so the runner is read only once the navigator
    // exists.
    if (!globals.TrainerBackend || !globals.Navigator || !globals.Navigator->CurrentLessonRunner)
        return std::nullopt;
    return globals.Navigator->CurrentLessonRunner->CurrentLessonId();
}

bool IsTutorialRunning(Engine::World& world)
{
    const auto& navigator = world.Get<TrainingGlobals>().Navigator;
    return navigator && navigator->IsTutorialRunning;
}

bool IsGamePaused(Engine::World& world)
{
    return world.Get<Pause::PauseManager>().IsPaused();
}

void Announce(Engine::World& world, Player::ObservableType kind, Npc* npc)
{
    world.Get<Player::ObserverHandler>().InformObservers(kind, npc);
}

void LogInfo(std::string_view message)
{
    Kiv::Framework::LogService::Instance()->LogInfo(message);
}

} // namespace Guest
