#pragma once

#include "engine/audio/AudioSource.h"

#include <optional>

namespace Engine
{

class AudioDevice;

/// The global pause and volume, and the way out to the loudspeakers. A world service.
/// The device only follows the sources, so a game plays the same with and without one.
class Audio
{
public:
    explicit Audio(World& world);
    ~Audio();

    /// Answers false, and warns in the log, when the machine has no sound device; the game then runs on, silent.
    bool OpenDevice();
    /// Sends the sound to a device that the caller has opened.
    void UseDevice(std::unique_ptr<AudioDevice> device);

    float volume = 1;

    /// Holds every source where it is.
    [[nodiscard]] bool IsPaused() const { return _pausedSince.has_value(); }
    void SetPaused(bool isPaused);
    /// Real seconds, less those spent in the global pause.
    [[nodiscard]] double Clock() const;

private:
    friend class AudioSource;
    friend class AudioListener;

    void Remember(AudioSource& source);
    void ForgetSilentSources();
    void FeedDevice();

    World& _world;
    std::optional<double> _pausedSince;
    double _secondsPaused = 0;
    std::vector<Handle<AudioSource>> _playing;
    std::vector<AudioListener*> _listeners;
    std::unique_ptr<AudioDevice> _device;
    Base::Subscription _onFrameEnd;
};

} // namespace Engine
