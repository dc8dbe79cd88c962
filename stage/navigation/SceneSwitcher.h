#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace StageFramework
{

struct SceneData
{
    /// Empty for a scene that needs no bundle.
    std::string BundleName;
    std::string SceneName;
    /// Stays loaded through later switches, until one asks to clear all.
    bool IsPermanent = false;
};

/// Changes scenes behind the screen fader, one switch at a time.
/// A scene that cannot be loaded is an error: the screen is uncovered, and the switcher is free again.
class SceneSwitcher final : public Engine::Component
{
public:
    /// Dropped without notice while a switch runs.
    void SwitchScene(std::vector<SceneData> sceneData, bool clearAll, bool doNotFade);
    [[nodiscard]] bool IsBusyLoading() const { return _isBusyLoading; }

    /// Keeps the screen covered until `LoadedForRelease` has been called as often for the same id.
    void WaitForLoadedBeforeReleased(std::string id) { _loadedBeforeRelease.push_back(std::move(id)); }
    void LoadedForRelease(const std::string& id);

    /// Makes the next switch forget all bundles and delete the downloaded ones.
    bool DoClearAllData = false;
    /// The screen is uncovered again. A listener may start the next switch.
    Base::Event<> ScenesLoaded;

    void OnEnable() override;

private:
    Base::Routine BeginSwitching(std::vector<SceneData> sceneData, bool doNotFade);
    Base::Routine Fade(bool toCovered);
    Base::Routine UnloadScenes();
    Base::Routine ClearAllData();
    Base::Routine LoadScenes(const std::vector<SceneData>& sceneData, bool& succeeded);
    void UpdatePersistentScenes(const std::vector<SceneData>& sceneData);

    std::vector<std::string> _loadedBeforeRelease;
    bool _isBusyLoading = false;
    std::vector<SceneData> _persistentScenes;
};

} // namespace StageFramework
