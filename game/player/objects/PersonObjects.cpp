#include "game/player/objects/PersonObjects.h"

#include "engine/scene/World.h"
#include "game/player/dialog/DialogUIManager.h"
#include "game/player/dialog/PlayerInteraction.h"

namespace ObjectInteraction
{

void ObjectPerson::InitMaterial()
{
    Listen(Dialog::DialogUIManager::OnClose(GetWorld()), [this] { EnableInteraction(); });
}

void ObjectPerson::OnAction()
{
    // The click that selects the body may still open its dialog later in this frame, or open none at all.
    if (disableOnAction && !DisableIfAddressed())
        CallAfter(0, [this] { DisableIfAddressed(); });
}

bool ObjectPerson::DisableIfAddressed()
{
    const auto* trainee = GetWorld().Single<Player::PlayerInteraction>();
    const bool isAddressed = trainee && trainee->IsDialogOpen() && IsDialogPartnerOf(*trainee);
    if (isAddressed)
        ToggleInteractable(false);
    return isAddressed;
}

bool ObjectNPC::IsDialogPartnerOf(const Player::PlayerInteraction& trainee) const
{
    return trainee.FocusedNpc() == &_npc;
}

bool ObjectCoach::IsDialogPartnerOf(const Player::PlayerInteraction& trainee) const
{
    return trainee.IsTutorialCoachSelected();
}

} // namespace ObjectInteraction
