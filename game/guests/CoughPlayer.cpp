/*
 * Makes a guest cough at random intervals from soon after it enters the shop until it is helped.
 * One routine keeps the timing for the guest's whole visit. When a cough is due it requests a
 * clip, and the clip's arrival starts a second, short routine for motion and sound.
 */
#include "game/guests/CoughPlayer.h"

#include "engine/animation/Animator.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/Services.h"
#include "game/guests/Thresholds.h"
#include "stage/loading/ResourceHelper.h"

#include <fmt/core.h>

namespace Guest
{
namespace
{

constexpr const char* kCoughFlag = "DoCough";
constexpr int kCoughClips = 3;
constexpr float kFirstCoughSeconds = 1;

} // namespace

CoughPlayer::CoughPlayer(Npc& npc, Engine::AudioSource& audioSource) : _npc(npc), _audioSource(audioSource)
{
    // The trait is read once, here, so the guest's `State` must exist before this object is made.
    if (npc.State().Characteristic() == Characteristic::Cough)
        npc.StartRoutine(CoughUntilHelped());
}

Base::Routine CoughPlayer::CoughUntilHelped()
{
    // `Npc::OnUpdate` advances this time only in the shop and outside pauses.
    while (_npc.State().TimeInShop() < kFirstCoughSeconds)
        co_await Base::NextFrame();

    // The first attempt comes about a second after the wait above, so roughly two seconds into the
    // visit. Later gaps are random.
    float interval = kFirstCoughSeconds;
    float elapsed = 0;
    while (!_npc.State().IsHelped())
    {
        if (elapsed > interval)
        {
            // A chance missed in a conversation is not made up: a new interval is drawn either
            // way.
            if (MayCough())
                LoadCough();
            interval = _npc.GetRandom().Real(Thresholds::CoughIntervalMin, Thresholds::CoughIntervalMax);
            elapsed = 0;
        }
        elapsed += _npc.GetTime().Delta();
        co_await Base::NextFrame();
    }
    // Stopping `Cough` halfway skips its last line, so the flag has to be lowered here.
    _npc.StopRoutine(_cough);
    _npc.Animator().SetBool(kCoughFlag, false);
}

bool CoughPlayer::MayCough() const
{
    // The cough and the voice share one audio source.
    return !IsGamePaused(_npc.GetWorld()) && !_npc.SpeechManager().InConversation() && !_npc.State().IsHelped();
}

void CoughPlayer::LoadCough()
{
    const std::string bundle = _npc.VoiceBundle();
    const std::string name = fmt::format("{}Cough{}", _npc.Name(), _npc.GetRandom().Integer(1, kCoughClips + 1));
    // The clip may arrive after this method has returned, hence the copies of both names. By then
    // a conversation or pause may have begun, so `MayCough` is asked again.
    const auto play = [this, bundle, name](Engine::AudioClipPtr clip) {
        if (!clip)
            _npc.GetLog().Warning(fmt::format("Could not find {0}/{1}", bundle, name));
        else if (MayCough())
            _cough = _npc.StartRoutine(Cough(std::move(clip)));
    };
    Resources(_npc.GetWorld()).GetAsset<Engine::AudioClip>(bundle, name, _npc, play);
}

Base::Routine CoughPlayer::Cough(Engine::AudioClipPtr clip)
{
    _npc.Animator().SetBool(kCoughFlag, true);
    _audioSource.SetClip(clip);
    _audioSource.PlayDelayed(CouchAudioDelay);
    // The sound starts late, so the motion has to last for both: a clip of 2 s keeps the flag up
    // for 3.1 s.
    co_await Base::Seconds(clip->Length() + CouchAudioDelay);
    _npc.Animator().SetBool(kCoughFlag, false);
}

} // namespace Guest
