/*
 * Holds the trainee at the loading screen until the login, the general bundles and the account's
 * preferences have all arrived. Each of them sets its own flag, and CheckAllDone starts the
 * leaving once the three are set. The login does not call it directly but starts the wait for the
 * preferences, which does so at its end. Meanwhile a polling routine feeds the progress bar, which
 * stays hidden until the login; a failed download puts an error in its place.
 */
#include "app/login/AssetBundleLoadingManager.h"

#include "engine/scene/Scenes.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/loading/AssetBundlePreloader.h"
#include "stage/navigation/Navigator.h"

namespace App
{

using namespace StageFramework;

constexpr double kPreferencesPollSeconds = 0.2;
constexpr double kProgressPollSeconds = 0.1;
constexpr const char* kDownloadFailed = "Part of the game could not be loaded. Check your connection and start again.";

void ProgressBar::OnCreate()
{
    _progressText = Add<Engine::Text>("text");
    _indicator = Add<Engine::Picture>("indicator");
    _indicator->SetShown(false);
}

void ProgressBar::Init(std::string text, float maxValue)
{
    _progressText->SetText(std::move(text));
    _maxValue = maxValue;
    _indicator->SetShown(true);
    UpdateProgress(0);
}

void ProgressBar::UpdateProgress(float currentValue)
{
    // With 2 of 8 done the bar is a quarter full. A maximum of 0 fills it instead of dividing by
    // zero.
    _indicator->SetFill(_maxValue > 0 ? currentValue / _maxValue : 1);
}

void AssetBundleLoadingManager::OnCreate()
{
    auto& canvas = GetEntity().Add<Engine::Canvas>("Loading");
    _progressBar = canvas.Add<ProgressBar>("progress");
    _progressBar->SetShown(false);
    _error = canvas.Add<Engine::Text>("error");
    _error->SetShown(false);
}

void AssetBundleLoadingManager::OnStart()
{
    // The bundles are fetched only when the initializer has been loaded; otherwise its scene is
    // loaded from here instead.
    if (GetWorld().Get<NavigatorState>().IsInitializerLoaded)
        PreloadBundles();
    else
        GetWorld().Get<Engine::Scenes>().Load(kInitializerScene);
}

void AssetBundleLoadingManager::OnLoginAccepted()
{
    _loginAccepted = true;
    // If the download has already failed, the error stays and the bar remains hidden.
    _progressBar->SetShown(!_error->IsShown());
    // Another login replaces the wait still running, so there is one at a time.
    StopRoutine(_waitForAccountDto);
    _waitForAccountDto = StartRoutine(WaitForAccountDto());
}

void AssetBundleLoadingManager::PreloadBundles()
{
    GetWorld().Get<AssetBundlePreloader>().LoadGeneralStoreBundles(
        *this, [this](bool succeeded) { OnBundlesLoaded(succeeded); });
    StartRoutine(UpdateLoadingStatus());
}

void AssetBundleLoadingManager::OnBundlesLoaded(bool succeeded)
{
    _bundlesLoaded = succeeded;
    if (succeeded)
        return CheckAllDone();
    _error->SetText(kDownloadFailed);
    _error->SetShown(true);
    _progressBar->SetShown(false);
}

void AssetBundleLoadingManager::CheckAllDone()
{
    // The exchange comes last, so _isLeaving is set only when the other three hold. Any later call
    // finds it true and starts no second Leave.
    if (_loginAccepted && _bundlesLoaded && _accountDtoLoaded && !std::exchange(_isLeaving, true))
        StartRoutine(Leave());
}

Base::Routine AssetBundleLoadingManager::WaitForAccountDto()
{
    // There may be no instance yet, which counts as not loaded.
    const auto isLoaded = [this] {
        const auto* preferences = AccountDtosFrontend::Instance(GetWorld());
        return preferences && preferences->IsLoaded();
    };
    while (!isLoaded())
        co_await Base::Seconds(kPreferencesPollSeconds);
    _accountDtoLoaded = true;
    CheckAllDone();
}

Base::Routine AssetBundleLoadingManager::UpdateLoadingStatus()
{
    while (!_progressBar->IsShown())
        co_await Base::NextFrame();

    const auto& preloader = GetWorld().Get<AssetBundlePreloader>();
    const auto total = static_cast<float>(preloader.TotalAmountToLoad());
    _progressBar->Init(GetWorld().Get<TrainingGlobals>().Label(Kiv::Framework::FwLabel::Initializing), total);
    // If everything arrived before the login, this loop is skipped and the bar goes straight to
    // full.
    while (preloader.CurrentAmountLoading() > 0)
    {
        // With 10 in total and 3 still loading, the bar gets 7.
        _progressBar->UpdateProgress(total - static_cast<float>(preloader.CurrentAmountLoading()));
        co_await Base::Seconds(kProgressPollSeconds);
    }
    _progressBar->UpdateProgress(total);
}

Base::Routine AssetBundleLoadingManager::Leave()
{
    // The switch that brought this scene may still be uncovering it.
    Navigator& navigator = *GetWorld().Get<TrainingGlobals>().Navigator;
    co_await navigator.UntilIdle();
    // Leave starts only after WaitForAccountDto has found a loaded instance, hence no null check
    // here.
    if (AccountDtosFrontend::Instance(GetWorld())->GetBool(StaticDtos::TutorialLevelCompleted, false))
        navigator.LoadLobby();
    else
        navigator.LoadTutorialScene();
}

} // namespace App
