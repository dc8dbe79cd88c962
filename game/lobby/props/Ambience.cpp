/*
 * Runs the background sound of the lobby: a blend of two ambient sources, clips at random
 * intervals, and a sound on entering a trigger. IsBackFromLevel sets the start of the first two:
 * after a level the indoor sound plays and the random clips are off, otherwise the alley is heard
 * and they are on.
 */
#include "game/lobby/props/Ambience.h"

#include "engine/physics/Collider.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;

namespace Area
{

/// What is still heard of the staff room by someone who has just walked out of it.
constexpr float kIndoorFromTheAlley = 0.2f;
constexpr float kCloseEnoughVolume = 0.05f;

bool IsBackFromLevel(World& world)
{
    const auto& navigator = world.Get<StageFramework::TrainingGlobals>().Navigator;
    // The flag outlasts a logout at the terminal, after which the lobby starts in the alley.
    return navigator && navigator->IsValid() && navigator->IsBackFromLevel;
}

void BackstageAudioManager::OnStart()
{
    if (IsBackFromLevel(GetWorld()))
        OnInside(true);
    else
        OnOutside(true);
}

void BackstageAudioManager::OnInside(bool isDirect)
{
    Change(_alley, Way::Down, 0, isDirect);
    Change(_indoor, Way::Up, _indoor.fullVolume, isDirect);
}

void BackstageAudioManager::OnOutside(bool isDirect)
{
    // At a direct start nobody has just left the staff room, so it is silent.
    Change(_indoor, Way::Down, isDirect ? 0 : kIndoorFromTheAlley, isDirect);
    Change(_alley, Way::Up, _alley.fullVolume, isDirect);
}

void BackstageAudioManager::Change(Channel& channel, Way way, float volume, bool isDirect)
{
    // Two fades on one source would pull its volume to different targets.
    StopRoutine(channel.fade);
    if (isDirect)
        channel.source->volume = volume;
    else
        channel.fade = StartRoutine(Fade(channel.source, way, volume));
}

Base::Routine BackstageAudioManager::Fade(Handle<AudioSource> source, Way way, float volume)
{
    // The sign depends on the way, so a volume already past its target skips the loop: going down
    // to 0.2 from 0.1 gives -0.1, and 0.2 is set at once. From 1 to 0 the loop takes about three
    // seconds.
    while ((way == Way::Up ? volume - source->volume : source->volume - volume) > kCloseEnoughVolume)
    {
        source->volume = Lerp(source->volume, volume, GetTime().Delta());
        co_await Base::NextFrame();
    }
    source->volume = volume;
}

void SoundEffectsPlayer::OnStart()
{
    _waitTime = GetRandom().Real(_minSeconds, _maxSeconds);
    _isActive = !IsBackFromLevel(GetWorld());
}

void SoundEffectsPlayer::OnUpdate()
{
    // Time counts only while the source is silent, so the wait runs from the end of one clip to
    // the start of the next.
    if (!_isActive || _audioSource->IsPlaying())
        return;
    if (_currentWaiting > _waitTime)
    {
        _currentWaiting = 0;
        PlayDrop();
    }
    _currentWaiting += GetTime().Delta();
}

void SoundEffectsPlayer::PlayDrop()
{
    // The upper bound is not drawn itself, so the size fits as it is; the list must not be empty.
    _audioSource->SetClip(_soundEffects.at(GetRandom().Integer(0, static_cast<int>(_soundEffects.size()))));
    _audioSource->Play();
    _waitTime = GetRandom().Real(_minSeconds, _maxSeconds);
}

void CollisionSoundPlayer::OnCreate()
{
    _audioSource = GetEntity().Get<AudioSource>();
    _audioSource->playsOnEnable = false;
    _audioSource->SetLooping(false);
    _audioSource->SetClip(_audioClip);
}

void CollisionSoundPlayer::OnTriggerEnter(Collider& other)
{
    // Something that enters while the clip plays does not restart it.
    if (!other.HasTag(_tagToIgnore) && !_audioSource->IsPlaying())
        _audioSource->Play();
}

} // namespace Area
