/*
 * Each frame this swings the entity a small step towards the main camera and keeps the sound and
 * the lamp going alongside. A start routine first finds that camera; until then, or while the cam
 * is inactive, updates do nothing. The motor state is shared by the update and the two sound
 * routines, so that a turn starts its loop only from rest.
 */
#include "game/lobby/props/SecurityCam.h"

#include "engine/render/Camera.h"
#include "game/lobby/props/Ambience.h"

using namespace Engine;

namespace Area
{

constexpr float kDegreesPerSecond = 10;
/// It makes smaller turns in silence.
constexpr float kAudibleDegrees = 2;
constexpr float kFadeInPerSecond = 4;
// At 4 per second the fade from 0 passes 0.9 after about 0.23 seconds, and PlayLoop then jumps to
// full volume.
constexpr float kNearlyFullVolume = 0.9f;
constexpr float kLampDarkSeconds = 1;
constexpr float kLampLitSeconds = 0.3f;

Base::Routine SecurityCam::FindTrainee()
{
    while (!Camera::Main(GetWorld()))
        co_await Base::NextFrame();
    _target = Camera::Main(GetWorld())->GetEntity();
    _lamp->SetActive(false);
    _isActive = !IsBackFromLevel(GetWorld());
}

void SecurityCam::OnUpdate()
{
    if (!_isActive || !_target)
        return;
    Entity& camera = GetEntity();
    const Quat wanted = Facing(_target->Position() - camera.Position());
    const float degrees = AngleBetween(camera.Rotation(), wanted);
    if (degrees >= kAudibleDegrees && _motor == Motor::Still)
        StartRoutine(PlayLoop());
    else if (degrees < kAudibleDegrees && _motor == Motor::Turning)
        StartRoutine(PlayEnd());

    // At 0.02 seconds per frame this turns by at most 0.2 degrees.
    if (degrees > 0)
        camera.SetRotation(TurnTowards(camera.Rotation(), wanted, GetTime().Delta() * kDegreesPerSecond));
    Blink();
}

void SecurityCam::OnDisableCam()
{
    _isActive = false;
    // OnUpdate returns early from now on and would not end the loop, so it is ended here.
    if (_motor == Motor::Turning)
        StartRoutine(PlayEnd());
}

void SecurityCam::Blink()
{
    _blinkTimePassed += GetTime().Delta();
    const bool isLit = _lamp->IsActiveSelf();
    if (_blinkTimePassed <= (isLit ? kLampLitSeconds : kLampDarkSeconds))
        return;
    _lamp->SetActive(!isLit);
    _blinkTimePassed = 0;
}

Base::Routine SecurityCam::PlayLoop()
{
    _motor = Motor::Turning;
    _audioSource->SetClip(_rotateLoop);
    _audioSource->SetLooping(true);
    _audioSource->volume = 0;
    _audioSource->Play();
    while (_audioSource->volume < kNearlyFullVolume)
    {
        _audioSource->volume = Clamp01(_audioSource->volume + kFadeInPerSecond * GetTime().Delta());
        co_await Base::NextFrame();
    }
    _audioSource->volume = 1;
}

Base::Routine SecurityCam::PlayEnd()
{
    _motor = Motor::Stopping;
    _audioSource->SetClip(_rotateEnd);
    _audioSource->SetLooping(false);
    _audioSource->volume = 1;
    _audioSource->Play();
    while (_audioSource->IsPlaying())
        co_await Base::NextFrame();
    // Set only when the end clip has run out, so a new turn cannot cut it off.
    _motor = Motor::Still;
}

} // namespace Area
