#pragma once

#include "engine/scene/Component.h"

#include <set>
#include <string>
#include <vector>

namespace StageFramework
{

/// Fetches bundles ahead of their use, and counts how many are still on their way. A world service.
/// All batches share one list, so those that overlap end together. A bundle that keeps failing leaves the list.
class AssetBundlePreloader
{
public:
    using Callback = std::function<void(bool succeeded)>;

    explicit AssetBundlePreloader(Engine::World& world) : _world(world) {}

    /// The general bundles. A name may hold "[locale]" and "[playergender]".
    void SetBundlesToLoad(std::vector<std::string> bundles) { _bundlesToLoad = std::move(bundles); }

    /// The callback may be empty. With nothing to load, it runs inside this call.
    void LoadGeneralStoreBundles(Engine::Component& routineStarter, Callback callbackAction);
    void PrepareLevel(std::vector<std::string> bundles, Engine::Component& routineStarter);

    [[nodiscard]] int CurrentAmountLoading() const { return static_cast<int>(_bundlesLoading.size()); }
    /// How many were loading when the last batch had just begun.
    [[nodiscard]] int TotalAmountToLoad() const { return _totalAmountToLoad; }
    /// Whether a bundle of the last batch was given up on.
    [[nodiscard]] bool HasFailed() const { return AnyFailed(_lastBatch); }
    /// Gives up on what is still loading of the last batch, so that it cannot hold up the next.
    void AbandonBatch();

private:
    struct Loading
    {
        std::string name;
        int attempts = 1;
    };

    void StartBatch(std::vector<std::string> bundles, Engine::Component& routineStarter, Callback callbackAction);
    Base::Routine CheckStatus(std::vector<std::string> batch, Callback callbackAction);
    /// Answers whether it is off the list.
    bool Check(Loading& bundle);
    [[nodiscard]] bool AnyFailed(const std::vector<std::string>& batch) const;

    Engine::World& _world;
    std::vector<std::string> _bundlesToLoad;
    std::vector<Loading> _bundlesLoading;
    std::vector<std::string> _lastBatch;
    std::set<std::string> _failed;
    int _totalAmountToLoad = 0;
};

} // namespace StageFramework
