/*
 * Works the radio, the doorbell and the fire extinguisher, and uses the playing state of their
 * audio sources to decide what happens next. The radio moves on to another song when its source
 * falls silent, while the other two ignore clicks until theirs does.
 */
#include "game/lobby/props/Gadgets.h"

#include "engine/scene/World.h"
#include "game/player/events/PauseManager.h"
#include "stage/account/AccountDtosFrontend.h"

using StageFramework::AccountDtosFrontend;
using StageFramework::StaticDtos;

namespace Area
{

constexpr float kSoonestBarkSeconds = 0.5f;
constexpr float kLatestBarkSeconds = 2;

void Radio::OnStart()
{
    _index = GetRandom().Integer(0, static_cast<int>(_radioClips.size()));
    const auto* preferences = AccountDtosFrontend::Instance(GetWorld());
    // Without preferences the radio starts off. Switch stores nothing, so starting up leaves the
    // preference as it was.
    Switch(preferences && preferences->GetBool(StaticDtos::IsRadioOn));
}

void Radio::ToggleAudio()
{
    Switch(!_radioOn);
    // What is stored while nobody is logged in would be carried into the next user's record.
    if (auto* preferences = AccountDtosFrontend::Instance(GetWorld()); preferences && preferences->HasAccess())
        preferences->SetBool(StaticDtos::IsRadioOn, _radioOn);
}

void Radio::Switch(bool isOn)
{
    _radioOn = isOn;
    if (OnIndicator)
    {
        OnIndicator->SetActive(isOn);
        OffIndicator->SetActive(!isOn);
    }
    if (isOn)
        NextSong();
    else
        _audioSource->Stop();
}

void Radio::OnUpdate()
{
    // Silence during a pause does not count as the end of a song.
    if (_radioOn && !_audioSource->IsPlaying() && !GetWorld().Get<Pause::PauseManager>().IsPaused())
        NextSong();
}

void Radio::NextSong()
{
    // Steps before it plays, so the index drawn at the start is that of the song before the first:
    // with four songs, 3 leads to song 0.
    _index = (_index + 1) % _radioClips.size();
    _audioSource->SetClip(_radioClips[_index]);
    _audioSource->Play();
}

void Doorbell::OnCreate()
{
    _barkIdx = GetRandom().Integer(0, static_cast<int>(_barkingDogClips.size()));
}

void Doorbell::OnClicked()
{
    if (_audioSource->IsPlaying())
        return;
    _audioSource->SetClip(_doorbelClip);
    _audioSource->SetPitch(_doorbelPitch);
    _audioSource->Play();
    const double ringSeconds = _doorbelClip ? _doorbelClip->Length() : 0;
    // Counted from the click: a ring of 1.5 s brings the bark after 2 to 3.5 s, and a missing bell
    // clip counts as 0 s.
    CallAfter(ringSeconds + GetRandom().Real(kSoonestBarkSeconds, kLatestBarkSeconds), [this] { Bark(); });
}

void Doorbell::Bark()
{
    _barkIdx = (_barkIdx + 1) % _barkingDogClips.size();
    _audioSource->SetClip(_barkingDogClips[_barkIdx]);
    _audioSource->Play();
}

void FireExtinguisher::OnClicked()
{
    if (_audioSource->IsPlaying())
        return;
    _audioSource->Play();
    // Tied to the sound, whose length decides how soon the next puff can come.
    _smoker->Play();
}

} // namespace Area
