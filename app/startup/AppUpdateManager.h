#pragma once

#include "engine/ui/Widgets.h"
#include "framework/IBackend.h"

namespace App
{

/// Checks for a newer version of the app, and offers it. A required update leaves no way on.
class AppUpdateManager final : public Engine::Component
{
public:
    void InitAppUpdateManager(std::shared_ptr<Kiv::Framework::IBackend> backend, std::string downloadUri,
                              std::function<void()> cancelUpdateAction);
    /// Tells the callback whether the dialog has been shown. A check that fails shows none.
    void HandleAppUpdate(std::function<void(bool)> updateCallback);
    void SetAppUpdate(bool isRequired);
    void ConfirmUpdate();
    void CancelUpdate();

    void OnCreate() override;

private:
    Engine::Handle<Engine::Canvas> _appUpdateGroup;
    Engine::Handle<Engine::Text> _updateHeader;
    Engine::Handle<Engine::Text> _updateDescription;
    Engine::Handle<Engine::Button> _confirmUpdateButton;
    Engine::Handle<Engine::Button> _cancelUpdateButton;
    bool _downloadAppLater = false;
    std::function<void()> _cancelUpdateAction;
    std::shared_ptr<Kiv::Framework::IBackend> _backend;
    std::string _downloadUri;
};

} // namespace App
