#pragma once

#include "app/startup/AppUpdateManager.h"
#include "app/startup/DebugConsole.h"
#include "app/startup/SplashScreen.h"
#include "stage/logging/GameDataLogger.h"
#include "stage/navigation/Navigator.h"

namespace App
{

/// Starts the app up: loads the manifest, builds every service that lasts for the whole run, and goes on to the update
/// check or the login. Without a connection or a manifest it stops at a message. At quit it sends the usage record.
class TrainingInitializer final : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Handle<AppUpdateManager> updateManager;
        Engine::Handle<StageFramework::NavigatorInitializer> navigatorInitializer;
        Engine::Handle<StageFramework::GameLoggerInitializer> gameLoggerInitializer;
        Engine::Handle<SplashScreen> splash;
        Engine::Handle<DebugConsole> console;
        bool forceTouch = false;
    };

    explicit TrainingInitializer(Parts parts) : _parts(std::move(parts)) {}

    void DebugBarToggleler(bool isEnabled) { _parts.console->AllowOpening(isEnabled); }

    void OnCreate() override;
    void OnStart() override { StartRoutine(Start()); }
    void OnAppQuit() override;

private:
    Base::Routine Start();
    void InitializeBackend();
    [[nodiscard]] std::shared_ptr<Kiv::Framework::ILocalStorage> OpenStoredData();
    void InitializePlatformAndBackend(StageFramework::RUQPlatform& platform);
    void SendAnalytics() const;
    void ArmErrorHandler() const;
    void GoOnToLogin();
    void DealWithUpdateState(bool updateAvailable);
    [[nodiscard]] bool IsConnected() const;

    Parts _parts;
};

} // namespace App
