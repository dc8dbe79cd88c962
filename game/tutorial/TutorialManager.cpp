/*
 * Leads the trainee through the tutorial stage by stage and then opens the lobby. StartTour waits
 * for the rig and starts the first stage. When a stage reports completion, a sound plays, and
 * after half a second GetNextStage picks the following one from _nextStage. A null stage, from the
 * end of the list or from Einde, ends the tour in TutorialFinished, which does its work only once
 * however often it is called.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "game/player/rig/PlayerBase.h"
#include "game/scoring/ScoreManager.h"
#include "game/tutorial/Services.h"
#include "game/tutorial/TutorialStage.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;
using namespace StageFramework;

namespace Tutorial
{
namespace
{

constexpr double kBetweenStagesSeconds = 0.5;

} // namespace

TutorialManager* TutorialManager::Instance(World& world)
{
    return FindInstance<TutorialManager>(world, "TutorialManager");
}

TutorialStage* TutorialManager::RunningStage() const
{
    return _runningStage;
}

void TutorialManager::OnCreate()
{
    World& world = GetWorld();
    if (!world.Get<NavigatorState>().IsInitializerLoaded)
        world.Get<Scenes>().Load(kFirstScene);
    DisableStoreObjects();

    Score::ClearLastRound(world);
}

void TutorialManager::DisableStoreObjects()
{
    for (const char* name : {"System", "Audio", "Kim_Prefab"})
        if (Entity* entity = GetWorld().FindByName(name))
            entity->SetActive(false);

    // The trainee starts in the street, and must be able to come in.
    _doorCollider = GetWorld().FindByName("DoorWayBounceCollider");
    _doorCollider->SetActive(false);
}

Base::Routine TutorialManager::StartTour()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    const Player::PlayerBase* rig = nullptr;
    // The rig is looked up anew each frame, since it may appear after the navigator.
    while (!globals.Navigator || !(rig = GetWorld().Single<Player::PlayerBase>()) || !rig->IsInitialized())
        co_await Base::NextFrame();
    // The tour may have been ended during the wait, and no stage may start after that.
    if (!_isFinished)
        StartStage(CurrentMainStage());
}

void TutorialManager::StartStage(TutorialStage* stage)
{
    if (!stage)
        return TutorialFinished();
    _runningStage = stage;
    _onStageCompleted = stage->OnCompleted.Subscribe([this](TutorialStage&) { OnStageCompleted(); });
    stage->StartStage();
}

void TutorialManager::OnStageCompleted()
{
    PlaySuccessSound();
    // The subscription ends here, so a second completion in the half second before the next stage
    // cannot start another move.
    _onStageCompleted.Reset();
    StartRoutine(MoveToNextStage());
}

Base::Routine TutorialManager::MoveToNextStage()
{
    co_await Base::Seconds(kBetweenStagesSeconds);
    StartStage(GetNextStage(_nextStage));
}

// _nextStage names the step now due, and a detour sets the one after it: ExtraLopen goes back to
// Next, while ProductenZoeken leads to VrijLopen and that to Einde.
TutorialStage* TutorialManager::GetNextStage(NextStageType nextState)
{
    using enum NextStageType;
    switch (nextState)
    {
    case Next:
        // The bar is set before the index moves on, because SetProgressHint counts the current
        // stage as done.
        SetProgressHint();
        ++_stagesNumber;
        _doorCollider->SetActive(true);
        return CurrentMainStage();
    case ExtraLopen: _nextStage = Next; return _tour.extraWalkingStage;
    case ProductenZoeken:
        SetProgressHint();
        _nextStage = VrijLopen;
        return _tour.extraProductenZoeken;
    case OpnieuwRondleiding:
        Handle(CoachManager::Instance(GetWorld()))->MoveCoachTo(*_tour.coachStartingPosition, true);
        ResetAllStages();
        _stagesNumber = 0;
        SetProgressHint();
        _nextStage = Next;
        return CurrentMainStage();
    case VrijLopen:
        SetProgressHint();
        _nextStage = Einde;
        return _tour.finishedStage;
    case Einde: break;
    }
    return nullptr;
}

TutorialStage* TutorialManager::CurrentMainStage() const
{
    return _stagesNumber < std::ssize(_tour.stages) ? _tour.stages[_stagesNumber].Get() : nullptr;
}

void TutorialManager::SetProgressHint()
{
    // The last stage only asks what comes next, so the bar is full before it.
    const auto steps = static_cast<float>(std::ssize(_tour.stages) - 1);
    // With 5 stages there are 4 steps: at index 0 the bar shows floor(1 / 4 * 100) = 25, and at
    // index 3 it shows 100. A single stage gives 0 steps, so the bar goes to 100 without dividing.
    const float percentage = steps > 0 ? std::floor(static_cast<float>(_stagesNumber + 1) / steps * 100) : 100;
    Handle(HintManager::Instance(GetWorld()))->SetProgress(static_cast<int>(percentage));
}

void TutorialManager::ResetAllStages()
{
    for (const auto& stage : _tour.stages)
        stage->ResetStage();
    _tour.extraWalkingStage->ResetStage();
    _doorCollider->SetActive(false);
}

void TutorialManager::PlaySuccessSound()
{
    AudioSource& ears = *Handle(TraineeOf(GetWorld()).AudioSource());
    ears.SetClip(_tour.succesAudioClip);
    ears.Play();
}

void TutorialManager::TutorialFinished()
{
    if (std::exchange(_isFinished, true))
        return;
    GetLog().Info("[TutorialManager] Finished tutorial!");
    StopRoutines(); // A stage may be about to start.
    // Must come before the running stage is finished, so that a completion it reports cannot begin
    // another stage.
    _onStageCompleted.Reset();
    if (_runningStage)
        _runningStage->TutorialStageFinished();

    GetWorld().Get<Player::ObserverHandler>().Reset();
    Handle(AccountDtosFrontend::Instance(GetWorld()))->SetBool(StaticDtos::TutorialLevelCompleted, true);
    // Started after StopRoutines, which would otherwise stop it as well.
    StartRoutine(OpenLobby());
}

Base::Routine TutorialManager::OpenLobby()
{
    // A trainee can skip while the tutorial is still being uncovered, and a load would then be dropped.
    Navigator& navigator = *GetWorld().Get<TrainingGlobals>().Navigator;
    co_await navigator.UntilIdle();
    navigator.LoadLobby();
}

} // namespace Tutorial
