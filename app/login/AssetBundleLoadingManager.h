#pragma once

#include "engine/ui/Widgets.h"

namespace App
{

/// A caption over a bar.
class ProgressBar final : public Engine::Widget
{
public:
    /// Shows the bar at zero. With a maximum of 0 there is nothing to wait for, and it is full.
    void Init(std::string text, float maxValue);
    void UpdateProgress(float currentValue);

    void OnCreate() override;

private:
    Engine::Handle<Engine::Text> _progressText;
    Engine::Handle<Engine::Picture> _indicator;
    float _maxValue = 0;
};

/// The gate between the login and the game. It fetches the general bundles while the trainee logs in, and opens the
/// lobby or the tutorial once the login, the bundles and the account's preferences are all there.
class AssetBundleLoadingManager final : public Engine::Component
{
public:
    void OnLoginAccepted();

    void OnCreate() override;
    void OnStart() override;

private:
    void PreloadBundles();
    void OnBundlesLoaded(bool succeeded);
    void CheckAllDone();
    Base::Routine WaitForAccountDto();
    Base::Routine UpdateLoadingStatus();
    Base::Routine Leave();

    Engine::Handle<ProgressBar> _progressBar;
    Engine::Handle<Engine::Text> _error;
    bool _loginAccepted = false;
    bool _accountDtoLoaded = false;
    bool _bundlesLoaded = false;
    bool _isLeaving = false;
    Engine::RoutineId _waitForAccountDto{};
};

} // namespace App
