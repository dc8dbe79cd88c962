/*
 * Runs a scene switch as one routine: cover the screen, unload what is not permanent, clear the
 * bundle data if asked, load the new scenes in order, wait for registered objects and uncover.
 * _isBusyLoading guards the whole run, from SwitchScene to the end of BeginSwitching. The list of
 * permanent scenes decides both what is kept and whether the first bundled scene replaces the
 * others or joins them. It gains entries after a successful switch only.
 */
#include "stage/navigation/SceneSwitcher.h"

#include "engine/assets/Bundles.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "framework/LogService.h"
#include "stage/TrainingGlobals.h"
#include "stage/navigation/ScreenFader.h"

#include <fmt/format.h>

namespace StageFramework
{

constexpr double kRequiredObjectsPollSeconds = 0.2;

void SceneSwitcher::OnEnable()
{
    GetEntity().KeepAcrossScenes();
    GetWorld().Get<TrainingGlobals>().SceneSwitcher = this;
}

void SceneSwitcher::SwitchScene(std::vector<SceneData> sceneData, bool clearAll, bool doNotFade)
{
    if (_isBusyLoading)
        return;
    // With the list empty, UnloadScenes has nothing to do and the first new scene replaces
    // everything, the permanent scenes included.
    if (clearAll)
        _persistentScenes.clear();
    // Set before the routine starts, so a second request is refused from this point on.
    _isBusyLoading = true;
    StartRoutine(BeginSwitching(std::move(sceneData), doNotFade));
}

void SceneSwitcher::LoadedForRelease(const std::string& id)
{
    // Erases a single entry, so an id registered twice must be released twice. An unknown id is
    // ignored.
    if (const auto waiting = std::ranges::find(_loadedBeforeRelease, id); waiting != _loadedBeforeRelease.end())
        _loadedBeforeRelease.erase(waiting);
}

Base::Routine SceneSwitcher::BeginSwitching(std::vector<SceneData> sceneData, bool doNotFade)
{
    if (!doNotFade)
        co_await Fade(true);
    co_await UnloadScenes();
    // Reading the flag also resets it, so one request clears once. This comes before the loading,
    // so that the new scenes are looked up in the freshly loaded manifest.
    if (std::exchange(DoClearAllData, false))
        co_await ClearAllData();

    bool succeeded = false;
    co_await LoadScenes(sceneData, succeeded);
    // Each registered id must be released, or the screen stays covered and the switcher busy.
    // After a failed load the wait is skipped.
    while (succeeded && !_loadedBeforeRelease.empty())
        co_await Base::Seconds(kRequiredObjectsPollSeconds);

    if (!doNotFade)
        co_await Fade(false);
    if (succeeded)
        UpdatePersistentScenes(sceneData);
    GetWorld().Get<Engine::Audio>().SetPaused(false);
    // Must be reset before the event is raised, or a switch started by a listener would be
    // dropped.
    _isBusyLoading = false;
    if (succeeded)
        ScenesLoaded.Raise();
}

Base::Routine SceneSwitcher::Fade(bool toCovered)
{
    ScreenFader* fader = ScreenFader::Instance(GetWorld());
    if (!fader)
        co_return;
    toCovered ? fader->FadeIn() : fader->FadeOut();
    // Waits for the length of a whole fade, not for the fader's closing event. Without a fader the
    // switch goes on at once.
    co_await Base::Seconds(fader->FadeSpeedSeconds());
}

Base::Routine SceneSwitcher::UnloadScenes()
{
    // With nothing to keep, the first new scene replaces all.
    if (_persistentScenes.empty())
        co_return;
    auto& scenes = GetWorld().Get<Engine::Scenes>();
    // A copy of the names, because the loop unloads scenes and pauses for a frame between them.
    const std::vector<std::string> loaded = scenes.LoadedNames();
    for (const auto& name : loaded)
    {
        if (std::ranges::find(_persistentScenes, name, &SceneData::SceneName) != _persistentScenes.end())
            continue;
        scenes.Unload(name);
        co_await Base::NextFrame();
    }
}

Base::Routine SceneSwitcher::ClearAllData()
{
    auto& bundles = GetWorld().Get<Engine::Bundles>();
    bundles.ClearCache();
    bundles.UnloadAll();
    co_await bundles.LoadManifest();
}

// Both references must outlive the routine. BeginSwitching keeps their targets in its own frame
// while it waits. An early return leaves `succeeded` false.
Base::Routine SceneSwitcher::LoadScenes(const std::vector<SceneData>& sceneData, bool& succeeded)
{
    auto& bundles = GetWorld().Get<Engine::Bundles>();
    bool additive = !_persistentScenes.empty();
    for (const SceneData& scene : sceneData)
    {
        Kiv::Framework::LogService::Instance()->LogInfo(fmt::format(
            "== Load scene: {} - {} - Additive = {}", scene.BundleName, scene.SceneName, additive ? "True" : "False"));

        auto mode = Engine::LoadMode::Replace;
        if (!scene.BundleName.empty())
        {
            // The set-up would otherwise decode the scene's model within one frame, and freeze the window.
            std::shared_ptr<const Engine::Model> model;
            co_await bundles.Load(scene.BundleName, scene.SceneName, model);
            if (bundles.StateOf(scene.BundleName) != Engine::BundleState::Loaded)
            {
                GetLog().Error(fmt::format("[SceneSwitcher] Cannot load the scene \"{}\". {}", scene.SceneName,
                                           bundles.ErrorOf(scene.BundleName)));
                co_return;
            }
            // With no permanent scenes, the first of two bundled scenes finds false and replaces,
            // and the second finds true and is added. With a permanent scene, both are added. A
            // scene without a bundle skips this and replaces.
            if (std::exchange(additive, true))
                mode = Engine::LoadMode::Add;
        }

        const auto load = GetWorld().Get<Engine::Scenes>().Load(scene.SceneName, mode);
        while (*load == Engine::SceneLoadState::Pending)
            co_await Base::NextFrame();
        if (*load == Engine::SceneLoadState::Failed)
            co_return;
        co_await Base::NextFrame();
    }
    succeeded = true;
}

void SceneSwitcher::UpdatePersistentScenes(const std::vector<SceneData>& sceneData)
{
    for (const SceneData& scene : sceneData)
    {
        const auto isSame = [&](const SceneData& kept) {
            return kept.BundleName == scene.BundleName && kept.SceneName == scene.SceneName;
        };
        // A permanent scene that is loaded again is not listed twice. Both names have to match.
        if (scene.IsPermanent && std::ranges::none_of(_persistentScenes, isSame))
            _persistentScenes.push_back(scene);
    }
}

} // namespace StageFramework
