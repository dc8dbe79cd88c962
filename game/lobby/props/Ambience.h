#pragma once

#include "engine/audio/AudioSource.h"

namespace Area
{

/// Whether the trainee came into this lobby from the shop, and so starts indoors rather than in the alley.
[[nodiscard]] bool IsBackFromLevel(Engine::World& world);

/// Blends between the sound of the alley and that of the staff room.
class BackstageAudioManager final : public Engine::Component
{
public:
    /// The volumes that the two have now are their full ones.
    BackstageAudioManager(Engine::AudioSource& alley, Engine::AudioSource& indoor)
        : _alley{alley, alley.volume}, _indoor{indoor, indoor.volume}
    {
    }

    void OnInside(bool isDirect);
    void OnOutside(bool isDirect);

    void OnStart() override;

private:
    struct Channel
    {
        Engine::Handle<Engine::AudioSource> source;
        float fullVolume;
        Engine::RoutineId fade{};
    };
    enum class Way
    {
        Up,
        Down
    };

    void Change(Channel& channel, Way way, float volume, bool isDirect);
    Base::Routine Fade(Engine::Handle<Engine::AudioSource> source, Way way, float volume);

    Channel _alley;
    Channel _indoor;
};

/// Plays one of its clips now and then.
class SoundEffectsPlayer final : public Engine::Component
{
public:
    SoundEffectsPlayer(Engine::AudioSource& source, std::vector<Engine::AudioClipPtr> clips, float minSeconds,
                       float maxSeconds)
        : _audioSource(source), _soundEffects(std::move(clips)), _minSeconds(minSeconds), _maxSeconds(maxSeconds)
    {
    }

    void OnToggleActive(bool isActive) { _isActive = isActive; }
    void PlayDrop();

    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Handle<Engine::AudioSource> _audioSource;
    std::vector<Engine::AudioClipPtr> _soundEffects;
    float _minSeconds;
    float _maxSeconds;
    bool _isActive = false;
    float _waitTime = 0;
    float _currentWaiting = 0;
};

/// Plays the audio source of its entity when something enters the trigger there.
class CollisionSoundPlayer final : public Engine::Component
{
public:
    CollisionSoundPlayer(Engine::AudioClipPtr clip, std::string tagToIgnore)
        : _audioClip(std::move(clip)), _tagToIgnore(std::move(tagToIgnore))
    {
    }

    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::AudioClipPtr _audioClip;
    std::string _tagToIgnore;
    Engine::Handle<Engine::AudioSource> _audioSource;
};

} // namespace Area
