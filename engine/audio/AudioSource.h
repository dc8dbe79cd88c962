#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Entity.h"

namespace Engine
{

/// Plays one clip at a time from where its entity is. Playback runs on real time and needs no sound device.
class AudioSource final : public Component
{
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : _clip(std::move(clip)) {}

    float volume = 1;
    /// Otherwise it sounds the same everywhere, like music or a narrator.
    bool isPositional = true;
    /// It has its full volume this close, and fades with distance beyond.
    float fullVolumeMetres = 2;
    bool playsOnEnable = false;
    /// With more sounds than the device has voices, the lowest numbers are heard.
    int priority = 128;

    [[nodiscard]] const AudioClipPtr& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClipPtr clip);
    [[nodiscard]] bool IsLooping() const { return _isLooping; }
    void SetLooping(bool isLooping);
    /// Also the speed.
    [[nodiscard]] float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// Resumes when paused, and otherwise starts the clip from its beginning.
    void Play();
    /// Starts anew after a wait, during which the source already counts as playing.
    void PlayDelayed(float seconds);
    void Pause();
    /// Does nothing unless paused.
    void Resume();
    void Stop();

    /// False when paused by itself, but not during the global pause.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const { return _state == State::Paused; }
    /// Playing, past its delay and not held by the global pause.
    [[nodiscard]] bool IsSounding() const;
    /// Seconds into the clip; 0 when stopped or still waiting.
    [[nodiscard]] float Position() const;
    /// Of what sounds now. Null while silent.
    [[nodiscard]] const Phoneme* CurrentPhoneme() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;

    enum class State
    {
        Stopped,
        Playing,
        Paused
    };

    /// Negative during a delay, and counting on past the end of the clip.
    [[nodiscard]] double Progress() const;
    void Anchor(double progress);

    AudioClipPtr _clip;
    bool _isLooping = false;
    float _pitch = 1;
    State _state = State::Stopped;
    double _progressAtAnchor = 0;
    double _clockAtAnchor = 0;
    /// Tells the device that the clip was started anew.
    int _take = 0;
};

/// The ears. The one enabled last hears; with none, sounds are heard from the origin.
class AudioListener final : public Component
{
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
