#pragma once

#include "framework/session/IBackendSession.h"
#include "framework/session/ILessonRunner.h"
#include "stage/TrainingGlobals.h"
#include "stage/navigation/SceneSwitcher.h"

namespace StageFramework
{

class RUQPlatform;

/// What can be asked before the navigator exists. A world service.
struct NavigatorState
{
    /// Start-up has loaded the manifest. A scene that finds it has not goes back to start-up.
    bool IsInitializerLoaded = false;
    /// How the device rated when the graphics quality was chosen.
    float QualityScore = 0;
    bool IsTouchControlled = false;
};

[[nodiscard]] inline bool IsTouchControlled(Engine::World& world)
{
    return world.Get<NavigatorState>().IsTouchControlled;
}

/// The scene that starts the app up, and the one before it, which only leads there.
inline const std::string kInitializerScene = "Initializer";
inline const std::string kFirstScene = "Splash";

struct NavigationNames
{
    std::string LobbySceneBundle;
    std::string LevelSceneBundle;
    std::string TutorialSceneBundle;
    std::string LoginLoaderScene;
    std::string LobbyScene;
    std::string LevelScene;
    std::string TutorialScene;
};

/// Moves between the scenes and makes the back-ends.
/// A load that is asked for during a switch is dropped, but its flags are set all the same.
class Navigator
{
public:
    Navigator(std::shared_ptr<RUQPlatform> platform, NavigationNames navigationNames, Engine::Component& routineStarter,
              std::shared_ptr<Kiv::Framework::ILocalStorage> localStorage);

    [[nodiscard]] bool DoForceTouch() const { return _doForceTouch; }
    void SetDoForceTouch(bool doForceTouch);
    void DetermineTouchControlled();

    [[nodiscard]] Kiv::Framework::ILocalStorage& LocalStorage() const { return *_localStorage; }
    /// Null until a lesson has been started.
    [[nodiscard]] std::shared_ptr<const Kiv::Framework::ILessonInfo> LastLessonInfo() const;

    /// Whether somebody is logged in.
    [[nodiscard]] bool IsValid() const { return _trainingGlobals.UserSession() != nullptr; }
    [[nodiscard]] bool HasPendingChanges() const;
    /// Replaces both back-ends with those of the active run mode. No session survives it.
    void CreateBackend();
    /// Tries the stored login, unless the version check is off, and goes on to the login scene whatever came of it.
    void TryAutomaticLogin();
    /// The sync runs on the navigator's own entity, so it ends properly even when the caller's scene goes first.
    [[nodiscard]] Base::Routine SyncData(Kiv::Framework::IBackendSession::SyncCallback callback);

    void LoadLoginLoader(bool doNotFade, bool doClearAllData);
    void LoadTutorialScene();
    void LoadLobby();
    void LoadLevel();
    void LoadScenes(std::vector<SceneData> data, bool clearAll, bool doNotFade);
    /// Waits until a load would not be dropped.
    [[nodiscard]] Base::Routine UntilIdle() const;

private:
    Base::Routine StartTryAutomaticLogin();

    // The platform comes first because all the rest borrows it.
    std::shared_ptr<RUQPlatform> _ruqPlatform;
    std::shared_ptr<Kiv::Framework::ILocalStorage> _localStorage;
    Engine::Handle<Engine::Component> _routineStarter;
    Engine::World& _world;
    TrainingGlobals& _trainingGlobals;
    NavigationNames _navigationNames;
    bool _doForceTouch = false;

public:
    /// The course that the TV shows.
    std::optional<Kiv::Framework::MenuCourse> CurrentCourse;
    /// Of the lesson that was started last.
    std::shared_ptr<Kiv::Framework::ILessonRunner> CurrentLessonRunner;
    bool IsLevelRunning = false;
    /// The next lobby is entered from the shop.
    bool IsBackFromLevel = false;
    bool IsTutorialRunning = false;
};

/// The lasting host of the navigator's routines.
class NavigatorInitializer final : public Engine::Component
{
public:
    void CreateNavigator(std::shared_ptr<RUQPlatform> platform, NavigationNames navigationNames,
                         std::shared_ptr<Kiv::Framework::ILocalStorage> storage);

    void OnEnable() override { GetEntity().KeepAcrossScenes(); }
};

} // namespace StageFramework
