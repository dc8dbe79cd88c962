#include "game/player/dialog/DialogController.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "framework/LogService.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/contact/ContactManager.h"
#include "game/player/hud/PlayerUIManager.h"
#include "game/player/rig/PlayerBase.h"
#include "stage/BundleNames.h"
#include "stage/TrainingGlobals.h"
#include "stage/loading/ResourceHelper.h"
#include "stage/logging/GameDataLogger.h"

using namespace Engine;
using StageFramework::TrainingGlobals;

namespace Dialog
{
namespace
{

constexpr float kPauseBeforeAnswerSeconds = 0.2f;

UI::Crosshair& CrosshairOf(World& world)
{
    return *Handle(world.Single<UI::PlayerUIManager>())->Crosshair;
}

} // namespace

ICoach& CoachOf(World& world)
{
    if (ICoach* coach = world.Find<ICoach>())
        return *coach;
    throw Base::UsageError("Couldn't find CoachManager");
}

void DialogController::StartConversation(Guest::Npc& npc)
{
    _currentNpc = npc;
    npc.ContactManager().EyeContactTime = 0;
    PickingOption = true;
}

void DialogController::PlayerChooseOption(const std::optional<DialogOptionPm>& dialogOption)
{
    if (_currentNpc)
        return TellGuest(*_currentNpc, dialogOption);

    // Without a coach, the guest has left between the click and the closing of the panel, and nobody hears it.
    // Nobody is picking then, and the flag would stall every other guest's eye contact.
    ICoach* coach = _world.Find<ICoach>();
    if (!coach)
        PickingOption = false;
    if (dialogOption && coach)
    {
        coach->DialogOptionChosen(*dialogOption);
        _world.Get<Player::ObserverHandler>().InformObservers(Player::ObservableType::DialogOptionSelected);
    }
    CrosshairOf(_world).Unlock();
}

void DialogController::TellGuest(Guest::Npc& npc, const std::optional<DialogOptionPm>& dialogOption)
{
    npc.State().SetHasConversationStopped(false);
    npc.State().SetLastSelectedDialogOption(dialogOption);
    _world.Get<TrainingGlobals>().GameDataLogger->AddPlayerDialog(dialogOption ? &*dialogOption : nullptr);

    // The score rules judge the choice against the guest as it stood, so they hear of it before its machine moves.
    _world.Get<Player::ObserverHandler>().InformObservers(Player::ObservableType::DialogOptionSelected, &npc);
    if (!dialogOption)
        return npc.SpeechManager().ResetConversation();

    npc.DialogOptionChoosen(*dialogOption);
    npc.SpeechManager().SpokenTo();
    npc.ContactManager().SetHasPickedOption(true);
    Say(*dialogOption, [this, guest = Handle(npc)](float delay) {
        PickingOption = false;
        if (guest && guest->GetEntity().IsActive())
            guest->SpeechManager().Speak(delay);
        else
            CrosshairOf(_world).Unlock();
    });
}

void DialogController::Say(const DialogOptionPm& dialogOption, std::function<void(float)> callBackAction)
{
    Kiv::Framework::LogService::Instance()->LogInfo("(D) Speler: " + dialogOption.OptionText + " (" +
                                                    dialogOption.DialogAssetId + ")");

    const auto& globals = _world.Get<TrainingGlobals>();
    const std::string bundle =
        StageFramework::BundleNames::PlayerVoice(globals.CurrentLocale.PlayerGender, globals.CurrentLocale.Locale);
    const std::string asset = Base::ToLower(dialogOption.DialogAssetId);
    Player::PlayerBase& rig = *Handle(_world.Single<Player::PlayerBase>());

    globals.ResourceHelper->GetAsset<AudioClip>(bundle, asset, rig, [=, this, &rig](const AudioClipPtr& clip) {
        if (!clip)
        {
            // The guest answers anyway, and waits long enough for the score rules to see the choice.
            constexpr float kSilentLineSeconds = 0.5f;
            _world.GetLog().Error("Asset " + asset + " in bundle " + bundle + " not found.");
            return callBackAction(kSilentLineSeconds + kPauseBeforeAnswerSeconds);
        }
        CrosshairOf(_world).SetState(UI::Crosshair::CrosshairState::Hidden, true, true);
        rig.AudioSource()->SetClip(clip);
        rig.AudioSource()->Play();
        callBackAction(clip->Length() + kPauseBeforeAnswerSeconds);
    });
}

} // namespace Dialog
