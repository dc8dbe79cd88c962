/*
 * Requests batches of asset bundles and polls them until the shared list of loading bundles is
 * empty. Both loading calls end in StartBatch, which queues the names and starts a CheckStatus
 * routine. Names that are given up on go into _failed, from which the callback's result and
 * HasFailed are worked out.
 */
#include "stage/loading/AssetBundlePreloader.h"

#include "base/Text.h"
#include "framework/LogService.h"
#include "stage/TrainingGlobals.h"
#include "stage/loading/ResourceHelper.h"

namespace StageFramework
{

namespace LogService = Kiv::Framework::LogService;

constexpr double kPollSeconds = 0.1;
constexpr int kMostAttempts = 3;

void AssetBundlePreloader::LoadGeneralStoreBundles(Engine::Component& routineStarter, Callback callbackAction)
{
    const auto& locale = _world.Get<TrainingGlobals>().CurrentLocale;
    // Filling in a copy keeps the placeholders in _bundlesToLoad, so a later call follows a
    // changed locale. With a Locale of "en_US", "store_[locale]" becomes "store_en_us".
    std::vector<std::string> bundles = _bundlesToLoad;
    for (auto& name : bundles)
    {
        name = Base::ReplaceAll(name, "[locale]", Base::ToLower(locale.Locale));
        name = Base::ReplaceAll(name, "[playergender]", Base::ToLower(locale.PlayerGender));
    }
    StartBatch(std::move(bundles), routineStarter, std::move(callbackAction));
}

void AssetBundlePreloader::PrepareLevel(std::vector<std::string> bundles, Engine::Component& routineStarter)
{
    StartBatch(std::move(bundles), routineStarter, nullptr);
}

void AssetBundlePreloader::AbandonBatch()
{
    // Shortening the shared list lets waiting routines finish sooner, and the failure mark makes
    // their result false. Bundles that have already arrived are not marked.
    for (const auto& name : _lastBatch)
        if (std::erase_if(_bundlesLoading, [&](const Loading& bundle) { return bundle.name == name; }) > 0)
            _failed.insert(name);
}

void AssetBundlePreloader::StartBatch(std::vector<std::string> bundles, Engine::Component& routineStarter,
                                      Callback callbackAction)
{
    for (const auto& name : bundles)
    {
        // A new request clears an old failure, so the name starts over with fresh attempts.
        _failed.erase(name);
        _bundlesLoading.push_back({name});
        _world.Get<TrainingGlobals>().ResourceHelper->LoadAssetBundle(name);
        LogService::Instance()->LogInfo("Preload bundle: " + name);
    }
    // Counts the whole shared list: two bundles left from before and three new ones give 5.
    _totalAmountToLoad = CurrentAmountLoading();
    _lastBatch = bundles;
    routineStarter.StartRoutine(CheckStatus(std::move(bundles), std::move(callbackAction)));
}

Base::Routine AssetBundlePreloader::CheckStatus(std::vector<std::string> batch, Callback callbackAction)
{
    while (!_bundlesLoading.empty())
    {
        // Going backwards, an erase shifts only entries that were already checked.
        for (auto index = std::ssize(_bundlesLoading) - 1; index >= 0; --index)
            if (Check(_bundlesLoading[index]))
                _bundlesLoading.erase(_bundlesLoading.begin() + index);
        co_await Base::Seconds(kPollSeconds);
    }

    const bool succeeded = !AnyFailed(batch);
    if (succeeded)
        LogService::Instance()->LogInfo("[AssetBundlePreloader] General bundles are downloaded.");
    if (callbackAction)
        callbackAction(succeeded);
}

bool AssetBundlePreloader::Check(Loading& bundle)
{
    ResourceHelper& loader = *_world.Get<TrainingGlobals>().ResourceHelper;
    std::string error;
    if (loader.IsAssetBundleDownloaded(bundle.name, error))
        return true;
    if (!error.empty())
    {
        LogService::Instance()->LogError("[AssetBundlePreloader] Problem downloading asset bundle: " + bundle.name +
                                         ". Error: " + error);
        // The count starts at 1, so the first error makes it 2, the second 3, and the third 4,
        // which drops the bundle.
        if (++bundle.attempts > kMostAttempts)
        {
            _failed.insert(bundle.name);
            return true;
        }
    }
    // Retries a failed one, and also brings back one that was unloaded while it stood on the list.
    loader.LoadAssetBundle(bundle.name);
    return false;
}

bool AssetBundlePreloader::AnyFailed(const std::vector<std::string>& batch) const
{
    return std::ranges::any_of(batch, [this](const std::string& name) { return _failed.contains(name); });
}

} // namespace StageFramework
