/*
 * Lets a guest answer the trainee and guarantees that the exchange comes to an end. `SpokenTo`
 * marks the guest as addressed, and `Speak` starts the `Answer` routine, which waits, fetches the
 * reaction, loads its clip and plays it with the matching animations. A line without sound takes a
 * short silent path instead. Both paths and `AbortConversation` end in `FinishSpeaking`, which
 * resets the flags, the player's controls and the animator.
 */
#include "game/guests/NpcSpeechManager.h"

#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/guests/Npc.h"
#include "game/guests/Services.h"
#include "game/guests/contact/ContactManager.h"
#include "game/player/dialog/DialogController.h"
#include "game/player/hud/Crosshair.h"
#include "game/player/hud/PlayerUIManager.h"
#include "stage/TrainingGlobals.h"
#include "stage/loading/ResourceHelper.h"
#include "stage/logging/GameDataLogger.h"

#include <algorithm>
#include <fmt/core.h>

namespace Guest
{
namespace
{

using Player::ObservableType;
using Zel::Trainer::Backend::Gesture;

// Asset ids are lower-cased before the comparison, so entries here must be in lower case. A listed
// id loads no clip and logs no error.
constexpr std::string_view kSilentReactions[] = {"negeerspeler", "spelerverweg_1", "spelerverweg_2", "neutralereactie"};
constexpr float kSilentReactionSeconds = 1;
constexpr float kVoiceDelaySeconds = 0.2f;
constexpr double kClipPatienceSeconds = 5;

// These gestures are held as a flag until the line ends; the others are triggered once.
bool LastsForTheLine(Gesture gesture)
{
    return gesture == Gesture::Cough || gesture == Gesture::Upset || gesture == Gesture::Complaint;
}

} // namespace

NpcSpeechManager::NpcSpeechManager(Engine::Animator& animator, Engine::AudioSource& audioSource, Npc& npc)
    : _animator(animator), _audioSource(audioSource), _npc(npc)
{
}

// The two flags part ways later: `_isSpokenTo` falls when the answer begins, `_inConversation`
// only at the reset.
void NpcSpeechManager::SpokenTo()
{
    _isSpokenTo = true;
    _inConversation = true;
}

void NpcSpeechManager::Speak(float delay)
{
    // The trainee's line may have loaded only after the guest was gone.
    if (!_npc.GetEntity().IsActive())
        return;
    _npc.ContactManager().SetLookAtPlayer(true, true);
    // The id is kept so that `AbortConversation` can stop the routine.
    _answer = _npc.StartRoutine(Answer(delay));
}

Base::Routine NpcSpeechManager::Answer(float delay)
{
    co_await Base::Seconds(delay);
    _isSpeaking = true;
    _isSpokenTo = false;

    // Whatever is missing from here on, the exchange has to end: the trainee's controls are locked until it does.
    DialogOptionPm reaction;
    // If `React` fails, `reaction` keeps its defaults and `hasLine` is false, which leads to the
    // silent path below.
    const bool hasLine = _npc.GetLog().Guard([&] { reaction = React(); });
    // `React` does this too, but may have failed before it got there.
    _npc.State().SetIsDialogSelected(false);
    const std::string assetId = Base::ToLower(reaction.DialogAssetId);
    Engine::AudioClipPtr clip;
    if (hasLine && assetId.empty())
        _npc.GetLog().Error("Speak triggered but no conversation is received...");
    else if (hasLine && std::ranges::count(kSilentReactions, assetId) == 0)
        co_await LoadAudioClip(assetId, clip);

    if (clip)
    {
        co_await PlayToEnd(clip, reaction);
    }
    else
    {
        // Observers hear of the selection on this path as well, and the second of waiting gives
        // the animations time to show.
        Announce(_npc.GetWorld(), ObservableType::NpcDialogSelected, &_npc);
        DoAnimations(reaction);
        co_await Base::Seconds(kSilentReactionSeconds);
    }
    FinishSpeaking();
}

// The counters are updated before the announcement, so observers that look at the state see this
// reaction included.
DialogOptionPm NpcSpeechManager::React()
{
    DialogOptionPm reaction = _npc.GetNpcReaction();
    _npc.GetWorld().Get<StageFramework::TrainingGlobals>().GameDataLogger->AddGuestDialog(&reaction);
    _npc.State().SetIsDialogSelected(false);
    _npc.State().UpdateCounters(reaction);
    Announce(_npc.GetWorld(), ObservableType::NpcDialogReaction, &_npc);

    std::string tags = ">> ";
    for (const Tag tag : reaction.Tags)
        tags += Base::NameOf(tag) + " ";
    LogInfo(fmt::format("(D) {0}: {1} with tags: {2}<< ({3})", _npc.Name(), reaction.DialogText, tags,
                        reaction.DialogAssetId));
    return reaction;
}

Base::Routine NpcSpeechManager::LoadAudioClip(std::string assetId, Engine::AudioClipPtr& clip)
{
    const std::string bundle = _npc.VoiceBundle();
    LogInfo(fmt::format("[NpcSpeechManager] Load asset: {0} from bundle: {1}", assetId, bundle));

    // Shared with the callback, which may still come after this routine has given up or been
    // stopped. An empty optional means no reply yet; a null clip inside it means that the asset
    // was not found.
    const auto answer = std::make_shared<std::optional<Engine::AudioClipPtr>>();
    Resources(_npc.GetWorld()).GetAsset<Engine::AudioClip>(bundle, assetId, [answer](Engine::AudioClipPtr loaded) {
        *answer = std::move(loaded);
    });
    // A request made at 12 s of game time is given up at 17 s, so a lost reply cannot hold the
    // trainee's controls for good.
    const double giveUpAt = _npc.GetTime().GameSeconds() + kClipPatienceSeconds;
    while (!*answer && _npc.GetTime().GameSeconds() < giveUpAt)
        co_await Base::NextFrame();

    // Both failures leave `clip` null, and the caller then takes the silent path. Only the logged
    // message tells them apart.
    clip = answer->value_or(nullptr);
    if (!*answer)
        _npc.GetLog().Error("Loading audioclip: " + assetId + " failed");
    else if (!clip)
        _npc.GetLog().Error("Asset " + assetId + " in bundle " + bundle + " not found.");
}

Base::Routine NpcSpeechManager::PlayToEnd(Engine::AudioClipPtr clip, DialogOptionPm line)
{
    _audioSource.SetClip(clip);
    _audioSource.priority = 0;
    _audioSource.PlayDelayed(kVoiceDelaySeconds);
    DoAnimations(line);
    Announce(_npc.GetWorld(), ObservableType::NpcDialogSelected, &_npc);

    // Only unpaused frames count, so voice and routine stop and go on together: a clip of 3 s with
    // a pause of 2 s among it keeps the guest speaking for 5 s.
    for (float elapsed = 0; elapsed < clip->Length();)
    {
        if (IsGamePaused(_npc.GetWorld()))
        {
            _audioSource.Pause();
        }
        else
        {
            _audioSource.Resume();
            elapsed += _npc.GetTime().Delta();
        }
        co_await Base::NextFrame();
    }
}

// Returns the flags it has raised, because the caller must lower them when the line ends. A
// trigger needs no such step and is not in the list.
std::vector<std::string> ActOutLine(Engine::Animator& animator, const DialogOptionPm& line)
{
    std::vector<std::string> flags;
    if (line.Emotion)
        flags.push_back("Is" + Base::NameOf(*line.Emotion));
    if (line.Gesture && LastsForTheLine(*line.Gesture))
        flags.push_back("Do" + Base::NameOf(*line.Gesture));
    else if (line.Gesture)
        animator.SetTrigger("Do" + Base::NameOf(*line.Gesture));
    for (const std::string& flag : flags)
        animator.SetBool(flag, true);
    return flags;
}

void NpcSpeechManager::DoAnimations(const DialogOptionPm& line)
{
    // Appends to the list, so flags raised earlier are still lowered at the end.
    std::ranges::move(ActOutLine(_animator, line), std::back_inserter(_lineFlags));
}

void NpcSpeechManager::FinishSpeaking()
{
    _isSpeaking = false;
    ResetConversation();
    // The exchange empties the list as it is read, so a second call lowers nothing twice.
    for (const std::string& flag : std::exchange(_lineFlags, {}))
        _animator.SetBool(flag, false);
}

void NpcSpeechManager::ResetConversation()
{
    Engine::World& world = _npc.GetWorld();
    HasDecided = false;
    HasSpoken = false;
    // The HUD may be absent; the rest of the reset must happen all the same.
    if (auto* hud = world.Single<UI::PlayerUIManager>())
        hud->Crosshair->Unlock();
    _npc.ContactManager().StartOutOfConversation();
    world.Get<Dialog::DialogController>().PickingOption = false;
    _npc.ContactManager().PickingTime = 0;
    _isSpokenTo = false;
    _inConversation = false;
    _npc.ToggleConversationBlocker(false);
    _isListening = false;
}

void NpcSpeechManager::AbortConversation()
{
    // Without a conversation there is nothing to undo, and the player's controls are left alone.
    if (!_inConversation)
        return;
    // The routine goes first, as its playback loop would resume the audio on the next frame.
    // Stopping it also skips its own call of `FinishSpeaking`, hence the one below.
    _npc.StopRoutine(_answer);
    _audioSource.Stop();
    FinishSpeaking();
}

void NpcSpeechManager::WaitCountdown(float seconds)
{
    // Returns at once; the flag stays up until the delayed call lowers it.
    _npc.State().SetIsNpcWaiting(true);
    _npc.CallAfter(seconds, [this] { _npc.State().SetIsNpcWaiting(false); });
}

} // namespace Guest
