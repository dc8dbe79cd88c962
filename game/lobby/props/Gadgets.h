#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"

// The things in the lobby that answer a click with a sound. Each list of clips must hold at least one.
namespace Area
{

/// Plays its songs in turn, from a random one on. Whether it is on is a preference of the user.
class Radio final : public Engine::Component
{
public:
    Radio(Engine::AudioSource& source, std::vector<Engine::AudioClipPtr> songs)
        : _audioSource(source), _radioClips(std::move(songs))
    {
    }

    /// Both or neither.
    Engine::Handle<Engine::Entity> OnIndicator;
    Engine::Handle<Engine::Entity> OffIndicator;

    [[nodiscard]] bool IsOn() const { return _radioOn; }
    /// The trainee's doing, and the only thing that stores the preference.
    void ToggleAudio();

    void OnStart() override;
    void OnUpdate() override;

private:
    void Switch(bool isOn);
    void NextSong();

    Engine::Handle<Engine::AudioSource> _audioSource;
    std::vector<Engine::AudioClipPtr> _radioClips;
    std::size_t _index = 0;
    bool _radioOn = false;
};

/// Only the dog ever answers.
class Doorbell final : public Engine::Component
{
public:
    Doorbell(Engine::AudioSource& source, Engine::AudioClipPtr bell, std::vector<Engine::AudioClipPtr> barks,
             float pitch = 1)
        : _audioSource(source), _doorbelClip(std::move(bell)), _barkingDogClips(std::move(barks)), _doorbelPitch(pitch)
    {
    }

    /// Ignored while the bell or the dog is heard.
    void OnClicked();

    void OnCreate() override;

private:
    void Bark();

    Engine::Handle<Engine::AudioSource> _audioSource;
    Engine::AudioClipPtr _doorbelClip;
    std::vector<Engine::AudioClipPtr> _barkingDogClips;
    float _doorbelPitch;
    std::size_t _barkIdx = 0;
};

class FireExtinguisher final : public Engine::Component
{
public:
    FireExtinguisher(Engine::ParticleEffect& smoker, Engine::AudioSource& source)
        : _smoker(smoker), _audioSource(source)
    {
    }

    /// Ignored while it hisses.
    void OnClicked();

private:
    Engine::Handle<Engine::ParticleEffect> _smoker;
    Engine::Handle<Engine::AudioSource> _audioSource;
};

} // namespace Area
