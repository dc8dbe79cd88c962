/*
 * Gives the tutorial its shared helpers: finding the trainee, measuring distance, waiting around
 * the pause and fetching voice lines. The waits look at the pause state once a frame, so they have
 * to be awaited inside a routine.
 */
#include "game/tutorial/Services.h"

#include "base/Text.h"
#include "game/player/events/PauseManager.h"
#include "game/player/rig/PlayerBase.h"
#include "stage/BundleNames.h"
#include "stage/TrainingGlobals.h"
#include "stage/loading/ResourceHelper.h"

using namespace Engine;

namespace Tutorial
{

Player::PlayerBase& TraineeOf(World& world)
{
    return *Handle(world.Single<Player::PlayerBase>());
}

bool IsTraineeWithin(World& world, float metres, Vec3 point)
{
    const Vec3 way = Flattened(point - TraineeOf(world).Body().Position());
    // Squares are compared, so no root is needed, and the edge itself counts as within.
    return glm::dot(way, way) <= metres * metres;
}

Base::Routine UnpausedSeconds(World& world, float seconds)
{
    // With <=, even a wait of 0 seconds takes an unpaused frame.
    for (float passed = 0; passed <= seconds;)
    {
        if (!world.Get<Pause::PauseManager>().IsPaused())
            passed += world.GetTime().Delta();
        co_await Base::NextFrame();
    }
    co_await Base::NextFrame();
}

Base::Routine UntilUnpaused(World& world)
{
    while (world.Get<Pause::PauseManager>().IsPaused())
        co_await Base::NextFrame();
}

// The strings are taken by value because the routine outlives the call; clip is a reference and
// must live until the routine ends.
Base::Routine LoadVoice(World& world, std::string part, std::string key, AudioClipPtr& clip)
{
    const auto& globals = world.Get<StageFramework::TrainingGlobals>();
    const std::string bundle =
        StageFramework::BundleNames::Tutorial + "/audio_" + Base::ToLower(globals.CurrentLocale.Locale) + "/" + part;
    const std::string asset = Base::ToLower(key);

    // Shared, because the load goes on when this routine is dropped.
    const auto delivery = std::make_shared<std::optional<AudioClipPtr>>();
    globals.ResourceHelper->GetAsset<AudioClip>(bundle, asset, [delivery](AudioClipPtr loaded) { *delivery = loaded; });
    // An empty optional means still loading, and one that holds a null clip means the asset was
    // not found, so the wait ends either way.
    while (!delivery->has_value())
        co_await Base::NextFrame();

    clip = **delivery;
    if (clip)
        co_return;
    world.GetLog().Error("Asset " + asset + " in bundle " + bundle + " not found.");
    clip = SilentLine();
}

AudioClipPtr SilentLine()
{
    // A second: the last stage's banner must be gone before the next can come.
    return AudioClip::FromSamples("Silence", std::vector<std::int16_t>(AudioClip::kSampleRate));
}

} // namespace Tutorial
