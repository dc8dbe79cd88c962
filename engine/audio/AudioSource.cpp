/*
 * Keeps a source's place in its clip by arithmetic on the Audio clock, with no per-frame update.
 * Progress adds the clock time since the last anchor, times the pitch, to the progress stored
 * there. Whatever changes pitch or state must therefore anchor first, while the old values still
 * hold.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

#include <cmath>

namespace Engine
{

void AudioSource::SetClip(AudioClipPtr clip)
{
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLooping(bool isLooping)
{
    // Folds the finished rounds away: 7 seconds into a looping 3-second clip becomes 1, or the
    // clip would end at once. A clip that has run out is stopped, lest looping revive it.
    if (IsPlaying() || IsPaused())
        Anchor(Progress() < 0 ? Progress() : Position());
    else
        Stop();
    _isLooping = isLooping;
}

void AudioSource::SetPitch(float pitch)
{
    constexpr float kLowestPitch = 0.01f;
    Anchor(Progress());
    _pitch = std::max(pitch, kLowestPitch);
}

void AudioSource::Play()
{
    if (IsPaused())
        Resume();
    else
        PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds)
{
    if (!IsLive() || !_clip || _clip->Length() <= 0)
        return;
    _state = State::Playing;
    ++_take;
    // Progress runs at the pitch, so the wait is scaled too: 2 seconds at pitch 0.5 start at -1.
    Anchor(-seconds * _pitch);
    GetWorld().Get<Audio>().Remember(*this);
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    Anchor(Progress());
    _state = State::Paused;
}

void AudioSource::Resume()
{
    if (!IsPaused())
        return;
    // Still paused here, so Progress is the stored value and only the clock moves on, leaving out
    // the pause.
    Anchor(Progress());
    _state = State::Playing;
    GetWorld().Get<Audio>().Remember(*this);
}

void AudioSource::Stop()
{
    _state = State::Stopped;
}

bool AudioSource::IsPlaying() const
{
    return _state == State::Playing && (_isLooping || Progress() < _clip->Length());
}

bool AudioSource::IsSounding() const
{
    return IsPlaying() && Progress() >= 0 && !GetWorld().Get<Audio>().IsPaused();
}

float AudioSource::Position() const
{
    if (!IsPlaying() && !IsPaused())
        return 0;
    return static_cast<float>(std::fmod(std::max(Progress(), 0.0), _clip->Length()));
}

const Phoneme* AudioSource::CurrentPhoneme() const
{
    return IsSounding() ? _clip->PhonemeAt(Position()) : nullptr;
}

void AudioSource::OnEnable()
{
    if (playsOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

double AudioSource::Progress() const
{
    if (_state != State::Playing)
        return _progressAtAnchor;
    return _progressAtAnchor + (GetWorld().Get<Audio>().Clock() - _clockAtAnchor) * _pitch;
}

void AudioSource::Anchor(double progress)
{
    _progressAtAnchor = progress;
    _clockAtAnchor = GetWorld().Get<Audio>().Clock();
}

void AudioListener::OnEnable()
{
    GetWorld().Get<Audio>()._listeners.push_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(GetWorld().Get<Audio>()._listeners, this);
}

} // namespace Engine
