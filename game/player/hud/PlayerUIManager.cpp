/*
 * Switches the HUD between no panel, the dialog and the option menu, with `_uiState` recording
 * which of them is up. A dialog request is dropped while the menu is open. Opening the menu also
 * puts the look controller into its menu mode, pauses the game and locks the head; closing it
 * undoes these.
 */
#include "game/player/hud/PlayerUIManager.h"

#include "engine/scene/World.h"
#include "game/player/events/PauseManager.h"
#include "game/player/rig/FPSLookController.h"
#include "game/player/rig/PlayerBase.h"

#include <cmath>

using namespace Engine;

namespace UI
{
namespace
{

constexpr int kMenuPauseId = 1;

} // namespace

void PlayerUIManager::InitializeElements()
{
    DialogPanel->GetEntity().SetActive(false);
    LockHeadPanel->SetShown(false);
    Crosshair->GetEntity().SetActive(true);
    if (MenuManager)
    {
        MenuManager->GetEntity().SetActive(true);
        MenuManager->PlayerUI = this;
    }
    _isInitialized = true;
}

void PlayerUIManager::OnDestroy()
{
    // The menu opens by itself when the window loses focus, which can happen while the scene is fading out.
    if (_uiState == UIState::Menu)
        GetWorld().Get<Pause::PauseManager>().Resume(kMenuPauseId);
}

void PlayerUIManager::EnableDialog(Vec3 worldPosition)
{
    if (_uiState == UIState::Menu)
        return;
    WorldCanvasToPosition(worldPosition);
    ToggleDialogPanel(true);
}

void PlayerUIManager::ToggleDialogPanel(bool isActive)
{
    if (DialogPanel)
        DialogPanel->GetEntity().SetActive(isActive);
    _uiState = isActive ? UIState::Dialog : UIState::None;
}

void PlayerUIManager::WorldCanvasToPosition(Vec3 objectPosition)
{
    const Vec3 trainee = Handle(GetWorld().Single<Player::PlayerBase>())->Body().Position();
    // Height is left out, so the panel stays upright. With the trainee at the origin, a point
    // along +z gives 90 and a yaw of 0; one along +x gives 360 and a yaw of -270, the same as 90.
    const float angle = GetAngleBetweenPoints({trainee.x, trainee.z}, {objectPosition.x, objectPosition.z});
    DialogPanel->GetEntity().Place(objectPosition, FromEuler({0, 90 - angle, 0}));
}

float PlayerUIManager::GetAngleBetweenPoints(Vec2 from, Vec2 to)
{
    // The difference runs from `to` back to `from`; adding 180 turns it round and shifts the range
    // of atan2 to 0 to 360.
    return std::atan2(from.y - to.y, from.x - to.x) / kRadiansPerDegree + 180;
}

void PlayerUIManager::MenuToggle(bool isActive)
{
    const Handle look = GetWorld().Single<Player::FPSLookController>();
    const Handle rig = GetWorld().Single<Player::PlayerBase>();
    auto& pause = GetWorld().Get<Pause::PauseManager>();

    isActive ? look->EnterMenu() : look->LeaveMenu();
    isActive ? pause.Pause(kMenuPauseId) : pause.Resume(kMenuPauseId);
    _uiState = isActive ? UIState::Menu : UIState::None;
    // Stays set after the menu closes if the rig still reports locked movement.
    rig->PlayerUIActive.SetValue(isActive || rig->IsMovementLocked());
    rig->PlayerHeadLock.SetValue(isActive);
}

} // namespace UI
