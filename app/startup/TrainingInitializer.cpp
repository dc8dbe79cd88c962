/*
 * Brings the app from its first frame to the login. `Start` loads the asset manifest, then
 * `InitializeBackend` fills the shared `TrainingGlobals` step by step: settings, stored data,
 * modus, navigator, logger, backend and locale. Later steps read what earlier ones put there, so
 * their order matters. At the end the app goes on to the update check and the login, or stays on
 * the splash screen with a message when the connection or the manifest is missing. On quitting,
 * the round's data is sent.
 */
#include "app/startup/TrainingInitializer.h"

#include "app/config/CommandBuildConfig.h"
#include "app/scenes/Scenes.h"
#include "backend/TrainerBackend.h"
#include "base/Json.h"
#include "engine/assets/Bundles.h"
#include "engine/render/Display.h"
#include "engine/storage/UserFolders.h"
#include "engine/ui/Ui.h"
#include "framework/storage/LocalStorage.h"
#include "game/player/events/PauseManager.h"
#include "stage/BundleNames.h"
#include "stage/helpers/Utilities.h"
#include "stage/logging/ErrorHandler.h"
#include "stage/logging/Loggers.h"
#include "stage/platform/PlatformInfo.h"
#include "stage/platform/RUQPlatform.h"
#include "stage/platform/RuqPlatformDataManager.h"

#include <fstream>

namespace App
{

using namespace Kiv::Framework;
using namespace StageFramework;
using Base::Json;

constexpr int kFramesPerSecond = 60;

void TrainingInitializer::OnCreate()
{
    GetWorld().Get<Engine::Display>().targetFrameRate = kFramesPerSecond;
}

Base::Routine TrainingInitializer::Start()
{
    co_await Base::NextFrame();
    const auto& build = GetWorld().Get<CommandBuildConfig>();
    // An unknown setting is only reported, and start-up goes on without it.
    for (const auto& key : build.unknownKeys)
        GetLog().Warning("[TrainingInitializer] There is no setting named \"" + key + "\".");

    auto& bundles = GetWorld().Get<Engine::Bundles>();
    GetLog().Info("asset bundle uri " + build.BundleSource());
    bundles.SetSource(build.BundleSource());
    // Without a connection the manifest is skipped, but the backend is still set up, because the
    // message about the missing connection takes its text from there.
    if (IsConnected())
    {
        co_await bundles.LoadManifest();
        // The guards of the lobby and the shop read this flag, so it is set only when a manifest
        // is really there.
        GetWorld().Get<NavigatorState>().IsInitializerLoaded = bundles.HasManifest();
    }
    InitializeBackend();
}

void TrainingInitializer::InitializeBackend()
{
    const auto& build = GetWorld().Get<CommandBuildConfig>();
    auto& globals = GetWorld().Get<TrainingGlobals>();
    globals.CourseSettings = Config::Settings(build);

    // This also fills `PlatformDataManager` in the globals, which `InitializePlatformAndBackend`
    // hands to the platform later.
    const auto storage = OpenStoredData();
    globals.ModusManager =
        std::make_shared<ModusManager>(build.AvailableModi, build.DefaultModus, build.BundleVersion, *storage,
                                       DeveloperCredentials{build.DeveloperUsername, build.DeveloperPassword});

    const NavigationNames names{.LobbySceneBundle = BundleNames::BackstageScene,
                                .LevelSceneBundle = BundleNames::StoreScene,
                                .TutorialSceneBundle = BundleNames::TutorialScene,
                                .LoginLoaderScene = kLoginLoaderScene,
                                .LobbyScene = kLobbyScene,
                                .LevelScene = kLevelScene,
                                .TutorialScene = kTutorialScene};
    const auto platform = std::make_shared<RUQPlatform>(GetWorld());
    // The next line and `CreateBackend` already use the navigator that this step puts into the
    // globals.
    _parts.navigatorInitializer->CreateNavigator(platform, names, storage);
    globals.Navigator->SetDoForceTouch(_parts.forceTouch);
    _parts.gameLoggerInitializer->CreateGameLogger(build.StoreType, build.BundleVersion);
    // Creates the backend, so the locale cannot be read any earlier.
    InitializePlatformAndBackend(*platform);

    globals.CurrentLocale = globals.TrainerBackend->GetCurrentLocale();
    // The reading direction follows from the locale and is stored twice: in the globals and for
    // the user interface.
    globals.IsRightToLeft = Utilities::IsRightToLeft(globals.CurrentLocale.Locale);
    GetWorld().Get<Engine::Ui>().rightToLeft = globals.IsRightToLeft;

    SendAnalytics();
    ArmErrorHandler();
    // The connection is tested a second time, since it may have been lost after the manifest was
    // loaded.
    if (GetWorld().Get<NavigatorState>().IsInitializerLoaded && IsConnected())
        GoOnToLogin();
    else
        _parts.splash->ShowMessage(globals.Label(FwLabel::NoInternetConnectionDetected));
}

// The data manager goes into the globals before the storage is built on it, so that the platform
// and the storage work on the same one.
std::shared_ptr<ILocalStorage> TrainingInitializer::OpenStoredData()
{
    const auto& build = GetWorld().Get<CommandBuildConfig>();
    auto& preferences = GetWorld().Get<Engine::Preferences>();
    if (preferences.WasDamaged())
        GetLog().Warning("[TrainingInitializer] The preference file was damaged, and has been set aside.");

    const std::string secretsFile = GetWorld().Get<Engine::UserFolders>().data + "/secrets.json";
    auto& dataManager = GetWorld().Get<TrainingGlobals>().PlatformDataManager;
    dataManager = std::make_shared<RuqPlatformDataManager>(
        std::make_unique<DataSource>(preferences), StorageCrypt::ForInstallation(build.Key, build.Iv, secretsFile),
        GetLog());
    return std::make_shared<LocalStorage>(*dataManager);
}

void TrainingInitializer::InitializePlatformAndBackend(RUQPlatform& platform)
{
    const auto& build = GetWorld().Get<CommandBuildConfig>();
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    // The active modus decides whether the debug bar and the development logging are on, so the
    // modus manager must exist by now.
    const bool isDevelopment = globals.ModusManager->ActiveModus().Development;
    DebugBarToggleler(isDevelopment);

    // The logger keeps this function, so the console is held by handle and tested at each entry in
    // case it has been destroyed.
    const auto toConsole = [console = _parts.console](const Engine::LogEntry& entry) {
        if (console)
            console->Add(entry);
    };
    // The platform gets a function instead of a fixed modus, so each call sees the modus that is
    // active at that time. The captured shared pointer keeps the manager alive for it.
    platform.InitRuqPlatform([modi = globals.ModusManager] { return modi->ActiveModus(); },
                             std::make_shared<DovLogger>(nullptr, isDevelopment, toConsole),
                             {globals.CourseSettings.UriToLmsGateway.value_or(""), build.AppVersionCheckUri},
                             build.BundleVersion, globals.PlatformDataManager);
    globals.Navigator->CreateBackend();
}

/// There is no analytics service, so the events go to a file beside the stored data, one to a line.
void TrainingInitializer::SendAnalytics() const
{
    // Opened for appending, so the events of earlier runs are kept.
    std::ofstream file(GetWorld().Get<Engine::UserFolders>().data + "/analytics.log", std::ios::app);
    const auto send = [&file](const char* name, const Json& values) {
        // A line is one JSON object with `Time`, `Event` and `Values`, so the file can be read
        // line by line but is not a single JSON document.
        file << Json::Object({{"Time", Base::DateTime::Now().ToIso8601()}, {"Event", name}, {"Values", values}}).Write()
             << '\n';
    };

    const Engine::DeviceInfo device = Engine::ReadDeviceInfo();
    const auto& traits = GetWorld().Get<DeviceTraits>();
    const auto& display = GetWorld().Get<Engine::Display>();
    send("PlatformSpecifics", Json::Object({{"Platform", traits.platform},
                                            {"OperationSystem", device.operatingSystem},
                                            {"DeviceType", traits.DeviceType()},
                                            {"DeviceModel", device.model},
                                            {"CpuType", device.processor},
                                            {"CpuCount", device.processorCount},
                                            {"SystemMemory", device.memoryMegabytes}}));
    send("Quality", Json::Object({{"GraphicsDevice", display.graphics.device},
                                  {"GraphicsVersion", display.graphics.version},
                                  {"Resolution", PlatformInfo::Resolution(GetWorld())},
                                  {"Quality level", display.Quality()}}));
}

void TrainingInitializer::ArmErrorHandler() const
{
    const auto& build = GetWorld().Get<CommandBuildConfig>();
    const CourseSettings& settings = GetWorld().Get<TrainingGlobals>().CourseSettings;
    // The platform expects the doubled slash that this gives.
    const std::string logUrl = settings.UriToLmsGateway ? *settings.UriToLmsGateway + "/gateway/oops" : "";
    const Engine::Handle<Engine::Entity> popup = GetWorld().FindByTag(ErrorHandler::kTag);
    popup->Get<ErrorHandler>().InitErrorHandler(logUrl, build.StoreType, settings, build.BundleVersion);
}

// The update manager is initialised even when the version check is switched off. Otherwise the
// login is tried from one of two places: from `DealWithUpdateState` when no dialog is shown, or
// from the action below when the trainee puts an optional update off.
void TrainingInitializer::GoOnToLogin()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    // The captured reference leads to the world's own globals, not to a local of this method, so
    // it stays valid when the button is pressed much later.
    _parts.updateManager->InitAppUpdateManager(globals.Backend, globals.CourseSettings.AppUpdateUrl, [this, &globals] {
        // Or the window would be empty for as long as the stored login takes.
        _parts.splash->GetEntity().SetActive(true);
        globals.Navigator->TryAutomaticLogin();
    });
    if (globals.CourseSettings.DisableVersionCheck)
        globals.Navigator->TryAutomaticLogin();
    else
        _parts.updateManager->HandleAppUpdate([this](bool updateAvailable) { DealWithUpdateState(updateAvailable); });
}

// Runs when the check is answered, which can be some time after it began.
void TrainingInitializer::DealWithUpdateState(bool updateAvailable)
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    // A trainee who is logged in by then must not be sent through the login again.
    if (globals.UserSession())
        return;
    // The splash makes way for the dialog, and the login waits for the trainee's choice. A failed
    // check arrives here as false and goes straight on to the login, so it does not hold anyone
    // up.
    if (updateAvailable)
        _parts.splash->GetEntity().SetActive(false);
    else
        globals.Navigator->TryAutomaticLogin();
}

// Probes anew at each call, so two calls during one start-up can give different answers.
bool TrainingInitializer::IsConnected() const
{
    return Utilities::IsInternetConnected(GetWorld(), GetWorld().Get<CommandBuildConfig>().InternetProbeUri);
}

void TrainingInitializer::OnAppQuit()
{
    // The app can be closed before start-up has created the logger, and then there is nothing to
    // send.
    if (const auto& logger = GetWorld().Get<TrainingGlobals>().GameDataLogger)
        logger->SendLogData(GetWorld().Get<Pause::PauseManager>().TotalTimePaused(), false);
}

} // namespace App
