/*
 * Turns requests for the login, lobby, level or tutorial into scene lists for the SceneSwitcher,
 * and sets the flags that tell where the user is. It also creates the back-end for the active run
 * mode, runs the automatic login and starts syncs on a component that outlasts scene changes.
 * Shared state lives in the world's TrainingGlobals and NavigatorState. The automatic login uses
 * the back-end that TrainingGlobals holds at that moment, so one must be in place first unless the
 * version check is disabled.
 */
#include "stage/navigation/Navigator.h"

#include "backend/TrainerBackend.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/platform/PlatformInfo.h"
#include "stage/platform/RUQPlatform.h"

namespace StageFramework
{

using namespace Kiv::Framework;

namespace
{

constexpr double kPauseBeforeLoginSceneSeconds = 0.1;

/// Holds on to the session, which a logout may drop meanwhile.
Base::Routine Sync(std::shared_ptr<IBackendSession> session, IBackendSession::SyncCallback callback)
{
    co_await session->Sync(std::move(callback));
}

} // namespace

// _world is declared before _trainingGlobals, which is looked up through it, so the two members
// must keep that order.
Navigator::Navigator(std::shared_ptr<RUQPlatform> platform, NavigationNames navigationNames,
                     Engine::Component& routineStarter, std::shared_ptr<ILocalStorage> localStorage)
    : _ruqPlatform(std::move(platform)), _localStorage(std::move(localStorage)), _routineStarter(routineStarter),
      _world(routineStarter.GetWorld()), _trainingGlobals(_world.Get<TrainingGlobals>()),
      _navigationNames(std::move(navigationNames))
{
    DetermineTouchControlled();
}

void Navigator::SetDoForceTouch(bool doForceTouch)
{
    _doForceTouch = doForceTouch;
    DetermineTouchControlled();
}

void Navigator::DetermineTouchControlled()
{
    const PlatformType type = PlatformInfo::GetCurrentPlatformType(_world);
    const bool isHandheld = type == PlatformType::Tablet || type == PlatformType::Phone;
    // A handheld in a headset is classed by its headset, neither as tablet nor as phone, so touch
    // control stays off there unless it is forced. Forcing turns it on even for a desktop.
    _world.Get<NavigatorState>().IsTouchControlled =
        _doForceTouch || (isHandheld && _world.Get<DeviceTraits>().supportsTouch);
}

std::shared_ptr<const ILessonInfo> Navigator::LastLessonInfo() const
{
    return CurrentLessonRunner ? CurrentLessonRunner->BuildInfo() : nullptr;
}

bool Navigator::HasPendingChanges() const
{
    // IsValid goes first because the session is null while nobody is logged in.
    return IsValid() && _trainingGlobals.UserSession()->HasPendingChanges();
}

void Navigator::CreateBackend()
{
    // Has to be read before the back-end is replaced, because the old session is gone afterwards
    // and IsValid could no longer tell that there was one.
    const bool dropsSession = IsValid();
    _trainingGlobals.Backend = Zel::Trainer::Backend::TrainerBackend::Create(
        *_ruqPlatform, _trainingGlobals.ModusManager->ActiveModus(), _trainingGlobals.TrainerBackend,
        {_trainingGlobals.CourseSettings.TestPassword, _trainingGlobals.Content});

    // Or whoever logs in next would get the dropped user's preferences.
    if (auto* preferences = AccountDtosFrontend::Instance(_world); preferences && dropsSession)
        preferences->LogoutAndWaitOnLogin();
}

void Navigator::TryAutomaticLogin()
{
    IsBackFromLevel = false;
    _routineStarter->StartRoutine(StartTryAutomaticLogin());
}

Base::Routine Navigator::StartTryAutomaticLogin()
{
    co_await Base::NextFrame();
    if (!_trainingGlobals.CourseSettings.DisableVersionCheck)
    {
        Base::Routine login = _trainingGlobals.Backend->Login(nullptr);
        co_await login;
    }
    co_await Base::Seconds(kPauseBeforeLoginSceneSeconds);
    // Goes on without a fade and without asking for the bundle data to be cleared.
    LoadLoginLoader(true, false);
}

Base::Routine Navigator::SyncData(IBackendSession::SyncCallback callback)
{
    if (!IsValid())
        throw Base::InvalidOperationError("Nobody is logged in, so there is nothing to sync.");
    // The sync is a routine of its own, and this one merely polls it once per frame. Awaiting it
    // directly would tie it to the caller's routine.
    const auto sync = _routineStarter->StartRoutine(Sync(_trainingGlobals.UserSession(), std::move(callback)));
    while (_world.Routines().IsRunning(sync))
        co_await Base::NextFrame();
}

void Navigator::LoadLoginLoader(bool doNotFade, bool doClearAllData)
{
    IsLevelRunning = false;
    IsBackFromLevel = false;
    // Only set here, not reset: a false argument leaves an earlier request standing until a switch
    // takes it up.
    if (doClearAllData)
        _trainingGlobals.SceneSwitcher->DoClearAllData = true;
    // Clearing all makes the switcher forget its permanent scenes. The empty bundle name marks a
    // scene that is loaded without a bundle.
    LoadScenes({{"", _navigationNames.LoginLoaderScene}}, true, doNotFade);
}

void Navigator::LoadTutorialScene()
{
    IsTutorialRunning = true;
    // The order matters when no permanent scene is kept: the level scene then replaces what is
    // loaded, and the tutorial scene is added to it. Swapped, the tutorial would do the replacing.
    LoadScenes({{_navigationNames.LevelSceneBundle, _navigationNames.LevelScene},
                {_navigationNames.TutorialSceneBundle, _navigationNames.TutorialScene}},
               false, false);
}

void Navigator::LoadLobby()
{
    // IsBackFromLevel is left alone on purpose of its meaning: LoadLevel sets it, and it must
    // still be true when the lobby that follows reads it.
    IsTutorialRunning = false;
    IsLevelRunning = false;
    LoadScenes({{_navigationNames.LobbySceneBundle, _navigationNames.LobbyScene}}, false, false);
}

void Navigator::LoadLevel()
{
    IsLevelRunning = true;
    IsBackFromLevel = true;
    LoadScenes({{_navigationNames.LevelSceneBundle, _navigationNames.LevelScene}}, false, false);
}

void Navigator::LoadScenes(std::vector<SceneData> data, bool clearAll, bool doNotFade)
{
    _trainingGlobals.SceneSwitcher->SwitchScene(std::move(data), clearAll, doNotFade);
}

Base::Routine Navigator::UntilIdle() const
{
    // Returns without waiting a frame if no switch is running.
    while (_trainingGlobals.SceneSwitcher->IsBusyLoading())
        co_await Base::NextFrame();
}

void NavigatorInitializer::CreateNavigator(std::shared_ptr<RUQPlatform> platform, NavigationNames navigationNames,
                                           std::shared_ptr<ILocalStorage> storage)
{
    // Passes itself as the routine starter. OnEnable keeps its entity across scenes, so a login or
    // sync goes on while scenes are swapped.
    GetWorld().Get<TrainingGlobals>().Navigator =
        std::make_shared<Navigator>(std::move(platform), std::move(navigationNames), *this, std::move(storage));
}

} // namespace StageFramework
