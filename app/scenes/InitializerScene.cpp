#include "app/developer/NpcStateLogger.h"
#include "app/login/ModusSwitcher.h"
#include "app/quality/QualitySetter.h"
#include "app/scenes/Scenes.h"
#include "app/startup/TrainingInitializer.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/helpers/DontDestroy.h"
#include "stage/loading/ResourceHelper.h"
#include "stage/logging/ErrorHandler.h"
#include "stage/navigation/ScreenFader.h"

#include <cmath>

namespace App
{
namespace
{

using namespace StageFramework;

constexpr float kFadeSeconds = 0.6f;
constexpr Engine::Color kCoverColor = Engine::Color::Hex(0x0c1f19);

/// A soft half-second tone in place of a voice whose bundle is missing, so that a conversation still goes on.
Engine::AudioClipPtr NotFoundSound()
{
    constexpr float kHertz = 440;
    constexpr float kAmplitude = 2500;
    // Half of one second's samples, so the tone lasts 0.5 seconds.
    std::vector<std::int16_t> samples(Engine::AudioClip::kSampleRate / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const float seconds = static_cast<float>(i) / Engine::AudioClip::kSampleRate;
        // Rises from 0 to 1 at 0.25 seconds and is back at 0 at the end, so the tone starts and
        // stops without a click.
        const float swell = std::sin(2 * Engine::kPi * seconds);
        // The peak of 2500 is about 8 percent of what 16 bits can hold, so the cast cannot
        // overflow.
        samples[i] = static_cast<std::int16_t>(kAmplitude * swell * std::sin(2 * Engine::kPi * kHertz * seconds));
    }
    return Engine::AudioClip::FromSamples("NotFound", std::move(samples));
}

} // namespace

void SetUpInitializer(Engine::World& world, bool forceTouch)
{
    Engine::Entity& services = world.Create("Services");
    services.Add<DontDestroy>();
    services.Add<SceneSwitcher>();
    services.Add<ResourceHelperInitializer>(AssetBundleLogMode::JustErrors, NotFoundSound());
    services.Add<AccountDtosFrontend>();
    services.Add<ModusSwitcher>();
    // The rating needs no time, and start-up reports the level that it gives.
    services.Add<Quality::QualitySetter>(Quality::QualitySetterSettings{.startDelaySeconds = 0});
    // Only the request for the service matters here, so its result is dropped.
    std::ignore = world.Get<Helpers::NpcStateLogger::Tracker>();
    services.Add<TrainingInitializer>(
        TrainingInitializer::Parts{.updateManager = world.Create("Update dialog").Add<AppUpdateManager>(),
                                   .navigatorInitializer = services.Add<NavigatorInitializer>(),
                                   .gameLoggerInitializer = services.Add<GameLoggerInitializer>(),
                                   .splash = world.Create("Splash").Add<SplashScreen>(),
                                   .console = services.Add<DebugConsole>(),
                                   .forceTouch = forceTouch});

    // As a child of the services entity it belongs to what is marked with DontDestroy.
    Engine::Entity& errorPopup = services.AddChild("Error popup");
    errorPopup.SetTag(ErrorHandler::kTag);
    errorPopup.Add<ErrorHandler>();

    // It starts uncovered, because the login scene first loads without a fade.
    Engine::Entity& fader = world.Create("Screen fader");
    // The fader is an entity of its own, outside the services, so it needs its own call to outlast
    // a scene.
    fader.KeepAcrossScenes();
    fader.Add<ScreenFader>(
        ScreenFaderSettings{.startActive = false, .fadeSpeedSeconds = kFadeSeconds, .GUIColor = kCoverColor});
}

} // namespace App
