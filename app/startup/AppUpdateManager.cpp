/*
 * Shows a dialog that offers a newer version of the app. `OnCreate` builds it hidden,
 * `InitAppUpdateManager` supplies the backend, the download address and the action for going on,
 * and `HandleAppUpdate` asks the backend and shows the dialog if there is an answer. The
 * initialisation must come before the check and before either button is used.
 */
#include "app/startup/AppUpdateManager.h"

#include "engine/net/Browser.h"
#include "engine/scene/World.h"

namespace App
{

using Kiv::Framework::FwLabel;

void AppUpdateManager::OnCreate()
{
    _appUpdateGroup = GetEntity().AddChild("Dialog").Add<Engine::Canvas>("Update", 1);
    _updateHeader = _appUpdateGroup->Add<Engine::Text>("header");
    _updateDescription = _appUpdateGroup->Add<Engine::Text>("description");
    _confirmUpdateButton = _appUpdateGroup->Add<Engine::Button>("confirm");
    _cancelUpdateButton = _appUpdateGroup->Add<Engine::Button>("later");
    _appUpdateGroup->SetShown(false);
    Listen(_confirmUpdateButton->Clicked, [this] { ConfirmUpdate(); });
    Listen(_cancelUpdateButton->Clicked, [this] { CancelUpdate(); });
}

void AppUpdateManager::InitAppUpdateManager(std::shared_ptr<Kiv::Framework::IBackend> backend, std::string downloadUri,
                                            std::function<void()> cancelUpdateAction)
{
    _backend = std::move(backend);
    _downloadUri = std::move(downloadUri);
    _cancelUpdateAction = std::move(cancelUpdateAction);
}

void AppUpdateManager::HandleAppUpdate(std::function<void(bool)> updateCallback)
{
    // Once the trainee has chosen to wait, later checks report no dialog without asking the
    // backend again.
    if (_downloadAppLater)
        return updateCallback(false);
    // The optional has three outcomes: true for a required update, false for an optional one, and
    // none when there is nothing to show.
    StartRoutine(_backend->GetUpdateInfo([this, updateCallback](std::optional<bool> isRequired) {
        if (isRequired)
            SetAppUpdate(*isRequired);
        updateCallback(isRequired.has_value());
    }));
}

void AppUpdateManager::SetAppUpdate(bool isRequired)
{
    const auto caption = [this](FwLabel label) { return _backend->GetLabel(label).value_or(""); };
    _appUpdateGroup->SetShown(true);
    _updateHeader->SetText(caption(FwLabel::AppName));
    _updateDescription->SetText(caption(isRequired ? FwLabel::UpdateRequired : FwLabel::UpdateOptional));
    _confirmUpdateButton->SetText(caption(isRequired ? FwLabel::OKButton : FwLabel::DownloadButton));
    _confirmUpdateButton->Select();
    _cancelUpdateButton->SetText(caption(FwLabel::LaterButton));
    // Without this button a required update leaves only the download, as `CancelUpdate` is what
    // closes the dialog.
    _cancelUpdateButton->SetShown(!isRequired);
}

void AppUpdateManager::ConfirmUpdate()
{
    // The dialog stays open behind the browser, and the go-on action is not called.
    _downloadAppLater = false;
    GetWorld().Get<Engine::Browser>().Open(_downloadUri);
}

void AppUpdateManager::CancelUpdate()
{
    _appUpdateGroup->SetShown(false);
    _downloadAppLater = true;
    _cancelUpdateAction();
}

} // namespace App
