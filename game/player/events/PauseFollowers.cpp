/*
 * Lets a sound or a rigid body stop and carry on with the game's pause. The base class subscribes
 * while enabled and hands each change to `Follow`, where the subclasses save their state on
 * pausing and use it on resuming.
 */
#include "game/player/events/PauseFollowers.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/player/events/PauseManager.h"

namespace Pause
{

void PauseFollower::OnEnable()
{
    PauseManager& pause = GetWorld().Get<PauseManager>();
    _onPauseChange = pause.OnPauseChange.Subscribe([this](bool isPaused) { Follow(isPaused); });
    // The event reports only changes, so a follower enabled during a pause has to catch up by
    // itself.
    if (pause.IsPaused())
        Follow(true);
}

void PauseAudioSource::Follow(bool isPaused)
{
    auto& source = GetEntity().Get<Engine::AudioSource>();
    if (isPaused)
    {
        // Must be read before pausing, so that a source which was silent stays silent on resuming.
        _wasPlaying = source.IsPlaying();
        source.Pause();
    }
    else if (_wasPlaying)
    {
        source.Resume();
    }
}

void PauseRigidbody::Follow(bool isPaused)
{
    auto& body = GetEntity().Get<Engine::RigidBody>();
    if (isPaused)
    {
        _velocity = body.Velocity();
        _angularVelocity = body.AngularVelocity();
        body.Sleep();
        return;
    }
    body.WakeUp();
    // Adds the saved velocity to what the body has on waking instead of replacing it.
    body.SetVelocity(body.Velocity() + _velocity);
    body.SetAngularVelocity(body.AngularVelocity() + _angularVelocity);
}

} // namespace Pause
