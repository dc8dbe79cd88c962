/*
 * Runs the entry and exit steps of the lobby and the shop. On creation both scene guards check
 * whether start-up has been completed and load an earlier scene if not. The shop's guard then sets
 * up scoring and the round's record, which `SimpleSceneLoader` uploads on the way back to the
 * lobby.
 */
#include "app/startup/SceneStarters.h"

#include "base/Errors.h"
#include "engine/scene/Scenes.h"
#include "game/player/events/PauseManager.h"
#include "game/scoring/ScoreManager.h"
#include "stage/logging/GameDataLogger.h"
#include "stage/navigation/Navigator.h"

namespace App
{

using namespace StageFramework;

void BackstageManager::OnCreate()
{
    if (GetWorld().Get<NavigatorState>().IsInitializerLoaded)
        GetWorld().Get<Pause::PauseManager>().Reset();
    else
        GetWorld().Get<Engine::Scenes>().Load(kInitializerScene);
}

void BackstageManager::OnEnterStore(Engine::World& world)
{
    Score::ClearLastRound(world);
}

void MainSceneStarter::OnCreate()
{
    if (!GetWorld().Get<NavigatorState>().IsInitializerLoaded)
    {
        GetWorld().Get<Engine::Scenes>().Load(kFirstScene);
        SetEnabled(false);
    }
    // The handles are checked because an entity may be gone already.
    for (Engine::Entity* entity : _removeAtRuntime)
        if (entity)
            entity->Destroy();
}

void MainSceneStarter::OnStart()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    // The tutorial has no lesson rules or round record to set up here, so it leaves before the
    // check for a lesson runner.
    if (globals.Navigator->IsTutorialRunning)
        return SetEnabled(false);
    if (!globals.Navigator->CurrentLessonRunner)
        throw Base::InvalidOperationError("The shop was opened without a lesson.");

    const std::string lessonId = globals.Navigator->CurrentLessonRunner->CurrentLessonId();
    GetWorld().Get<Score::ScoreManager>().Register(std::make_unique<Score::ScoreRulesManager>(GetWorld(), lessonId));
    globals.GameDataLogger->CreateGameRoundDto(lessonId);
}

void SimpleSceneLoader::ToLobby()
{
    // The exchange returns the old value, so a second call finds true and starts no second upload.
    if (!std::exchange(_isLeaving, true))
        StartRoutine(Leave());
}

Base::Routine SimpleSceneLoader::Leave()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    // The upload and the change of scene wait until the navigator has finished what it is doing.
    co_await globals.Navigator->UntilIdle();
    globals.GameDataLogger->SendLogData(GetWorld().Get<Pause::PauseManager>().TotalTimePaused(), true);
    globals.Navigator->LoadLobby();
}

} // namespace App
