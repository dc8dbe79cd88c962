#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Math.h"

namespace Engine
{

/// What one source should sound like in this frame.
struct Sound
{
    /// While source, take and clip stay the same, the device lets the sound run on.
    const void* source = nullptr;
    int take = 0;
    AudioClipPtr clip;
    float seconds = 0;
    Vec3 fromEars{0};
    float fullVolumeMetres = 1;
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
};

/// OpenAL. A process has one at a time.
class AudioDevice
{
public:
    /// Null when the machine has none.
    [[nodiscard]] static std::unique_ptr<AudioDevice> OpenDefault();
    /// A device without loudspeakers, whose mix is fetched with `Record`.
    [[nodiscard]] static std::unique_ptr<AudioDevice> OpenRecorder();
    ~AudioDevice();

    /// Makes these sounds, the first ones if there are too many, and ends all others.
    void Play(std::span<const Sound> sounds);
    /// A recorder's next stretch of sound, left and right interleaved.
    [[nodiscard]] std::vector<float> Record(float seconds);

private:
    struct Library;
    struct Voice;
    struct Buffer;

    explicit AudioDevice(std::unique_ptr<Library> library);
    [[nodiscard]] unsigned BufferFor(const AudioClipPtr& clip);

    std::unique_ptr<Library> _library;
    std::vector<Voice> _voices;
    std::vector<Buffer> _buffers;
};

} // namespace Engine
