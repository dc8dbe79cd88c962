#pragma once

#include "engine/scene/Component.h"

namespace StageFramework
{

/// Keeps its entity across scenes, until the scene that made it comes back with a fresh one.
class DontDestroy final : public Engine::Component
{
public:
    /// Without `checkInitialScene` the entity stays for good.
    explicit DontDestroy(bool checkInitialScene = true) : _checkInitialScene(checkInitialScene) {}

    void OnCreate() override;

private:
    void OnSceneLoaded(const std::string& name);

    bool _checkInitialScene;
    bool _compareInitialScene = false;
    std::string _initialSceneName;
};

} // namespace StageFramework
