/*
 * Plays the sounds of each frame through OpenAL, or mixes them into memory for a recorder. Play
 * gets the whole set of wanted sounds every time and compares it with the running voices: missing
 * ones end, known ones are adjusted, new ones start. BufferFor uploads a clip's samples once and
 * shares them between voices. Voices go before buffers, and both before the Library, whose context
 * all these OpenAL calls need.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>

namespace Engine
{
namespace
{

// Play cuts its list to this length from the end, so the caller must put the most important sounds
// first.
constexpr std::size_t kMaxVoices = 32;

bool IsSame(const Sound& a, const Sound& b)
{
    return a.source == b.source && a.take == b.take && a.clip == b.clip;
}

void Adjust(ALuint voice, const Sound& sound)
{
    // OpenAL's space is right-handed, with the listener looking along -z.
    alSource3f(voice, AL_POSITION, sound.fromEars.x, sound.fromEars.y, -sound.fromEars.z);
    alSourcef(voice, AL_REFERENCE_DISTANCE, sound.fullVolumeMetres);
    alSourcef(voice, AL_GAIN, sound.volume);
    alSourcef(voice, AL_PITCH, sound.pitch);
    alSourcei(voice, AL_LOOPING, sound.isLooping ? AL_TRUE : AL_FALSE);
}

/// Keeps ALSA from printing its own errors while OpenAL looks for a device through it. A machine without a sound
/// card makes it print a screen of them, though OpenAL only answers that there is no device. ALSA's error handler
/// belongs to the whole process, so the usual one comes back as soon as the device is open or known to be missing:
/// no other code uses ALSA then, and errors while a device plays are printed as before.
class QuietAlsa
{
public:
    // If the library or its function is not found, the pointers stay null and both constructor and
    // destructor leave ALSA alone.
    QuietAlsa() : _library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL))
    {
        if (_library)
            _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"));
        if (_setHandler)
            _setHandler(&Ignore);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa()
    {
        if (_setHandler)
            _setHandler(nullptr);
        if (_library)
            dlclose(_library);
    }

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);

    static void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...)
    {
    }

    void* _library;
    SetHandler _setHandler = nullptr;
};

} // namespace

struct AudioDevice::Library
{
    Library(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr)
    {
        // The current context belongs to the whole process, and plain al calls go to it. With no
        // device this sets none.
        alcMakeContextCurrent(context);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library()
    {
        // A context must not be current when it is destroyed, and a device closes only after its
        // contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

struct AudioDevice::Voice
{
    // Holds the clip by a shared pointer, so the clip's buffer cannot expire while this voice uses
    // it.
    Sound sound;
    ALuint name = 0;
};

struct AudioDevice::Buffer
{
    // Weak, so that an uploaded buffer does not keep its clip alive; Play deletes the buffer once
    // the clip is gone.
    std::weak_ptr<const AudioClip> clip;
    ALuint name = 0;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault()
{
    // Declared before `library` and so destroyed after it, which keeps ALSA quiet while a failed
    // attempt is closed too.
    const QuietAlsa quiet;
    auto library = std::make_unique<Library>(alcOpenDevice(nullptr), nullptr);
    return std::unique_ptr<AudioDevice>(library->context ? new AudioDevice(std::move(library)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenRecorder()
{
    // Pairs of name and value, ended by 0. Record relies on this format: two channels of floats at
    // the clips' own rate.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             AudioClip::kSampleRate,
                             0};
    auto library = std::make_unique<Library>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<AudioDevice>(library->context ? new AudioDevice(std::move(library)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Library> library) : _library(std::move(library)) {}

AudioDevice::~AudioDevice()
{
    // Ends all voices first, because OpenAL refuses to delete a buffer that a source still uses.
    Play({});
    for (const Buffer& buffer : _buffers)
        alDeleteBuffers(1, &buffer.name);
}

void AudioDevice::Play(std::span<const Sound> sounds)
{
    sounds = sounds.first(std::min(sounds.size(), kMaxVoices));
    std::erase_if(_voices, [&](const Voice& voice) {
        const bool hasEnded =
            std::ranges::none_of(sounds, [&](const Sound& sound) { return IsSame(sound, voice.sound); });
        if (hasEnded)
            alDeleteSources(1, &voice.name);
        return hasEnded;
    });
    // Runs after the voices are thinned out: an ended voice may have held the last reference to
    // its clip, whose buffer can then go in this same call.
    std::erase_if(_buffers, [](const Buffer& buffer) {
        if (buffer.clip.expired())
            alDeleteBuffers(1, &buffer.name);
        return buffer.clip.expired();
    });

    for (const Sound& sound : sounds)
    {
        const auto known =
            std::ranges::find_if(_voices, [&](const Voice& voice) { return IsSame(sound, voice.sound); });
        if (known != _voices.end())
        {
            // A known voice keeps its own place in the clip; `seconds` counts only at the start. A
            // jump within the clip therefore needs a new take.
            Adjust(known->name, sound);
            continue;
        }
        ALuint name = 0;
        alGenSources(1, &name);
        alSourcei(name, AL_BUFFER, static_cast<ALint>(BufferFor(sound.clip)));
        alSourcef(name, AL_SEC_OFFSET, sound.seconds);
        Adjust(name, sound);
        alSourcePlay(name);
        _voices.push_back({sound, name});
    }
}

std::vector<float> AudioDevice::Record(float seconds)
{
    // Half a second makes 24,000 frames, and so 48,000 floats.
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    std::vector<float> mix(2 * frames);
    alcRenderSamplesSOFT(_library->device, mix.data(), static_cast<ALCsizei>(frames));
    return mix;
}

// Returns the clip's buffer, and on first use makes it. That calls Samples, so the first play of
// an Opus clip may also pay for its decoding.
unsigned AudioDevice::BufferFor(const AudioClipPtr& clip)
{
    for (const Buffer& buffer : _buffers)
        if (buffer.clip.lock() == clip)
            return buffer.name;

    ALuint name = 0;
    const auto samples = clip->Samples();
    alGenBuffers(1, &name);
    alBufferData(name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), AudioClip::kSampleRate);
    _buffers.push_back({clip, name});
    return name;
}

} // namespace Engine
