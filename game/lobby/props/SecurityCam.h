/*
 * Declares a component whose start routine looks up its target once and whose update then follows
 * it. Being active and having a target are separate conditions, and both must hold before anything
 * moves, sounds or blinks.
 */
#pragma once

#include "engine/audio/AudioSource.h"

namespace Area
{

/// Turns its entity after the trainee, with the whirr of a motor and a blinking lamp.
class SecurityCam final : public Engine::Component
{
public:
    SecurityCam(Engine::Entity& lamp, Engine::AudioSource& source, Engine::AudioClipPtr rotateLoop,
                Engine::AudioClipPtr rotateEnd)
        : _lamp(lamp), _audioSource(source), _rotateLoop(std::move(rotateLoop)), _rotateEnd(std::move(rotateEnd))
    {
    }

    void OnActivateCam() { _isActive = true; }
    void OnDisableCam();

    void OnStart() override { StartRoutine(FindTrainee()); }
    void OnUpdate() override;

private:
    enum class Motor
    {
        Still,
        Turning,
        // The end clip is playing. Neither sound routine is started by OnUpdate in this state.
        Stopping
    };

    Base::Routine FindTrainee();
    Base::Routine PlayLoop();
    Base::Routine PlayEnd();
    void Blink();

    Engine::Handle<Engine::Entity> _lamp;
    Engine::Handle<Engine::AudioSource> _audioSource;
    Engine::AudioClipPtr _rotateLoop;
    Engine::AudioClipPtr _rotateEnd;
    Engine::Handle<Engine::Entity> _target;
    bool _isActive = false;
    Motor _motor = Motor::Still;
    // Seconds since the lamp last switched, counted only while the cam is active and has a target.
    float _blinkTimePassed = 0;
};

} // namespace Area
