/*
 * Keeps the list of playing sources and describes them to the sound device at the end of each
 * frame. Sources enter through Remember and are dropped once they are gone or no longer playing.
 * Clock gives a time that stands still while the audio is paused. All of this works without a
 * device; only FeedDevice needs one.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine
{

Audio::Audio(World& world) : _world(world) {}

Audio::~Audio() = default;

bool Audio::OpenDevice()
{
    if (_device)
        return true;
    UseDevice(AudioDevice::OpenDefault());
    if (!_device)
        _world.GetLog().Warning("No sound device could be opened, so the game plays without sound.");
    return _device != nullptr;
}

void Audio::UseDevice(std::unique_ptr<AudioDevice> device)
{
    _device = std::move(device);
    // FeedDevice uses the device without a check, so it is subscribed only while there is one.
    _onFrameEnd = _device ? _world.At(Phase::FrameEnd).Subscribe([this] { FeedDevice(); }) : Base::Subscription();
}

void Audio::SetPaused(bool isPaused)
{
    const double now = _world.GetTime().RealSeconds();
    if (isPaused)
    {
        // Pausing twice keeps the first moment, so no paused time is lost.
        _pausedSince = _pausedSince.value_or(now);
    }
    else if (_pausedSince)
    {
        _secondsPaused += now - *_pausedSince;
        _pausedSince.reset();
    }
}

double Audio::Clock() const
{
    // Paused at 10 and resumed at 14, it reads 10 throughout the pause, and 11 when the real time
    // is 15.
    return _pausedSince.value_or(_world.GetTime().RealSeconds()) - _secondsPaused;
}

void Audio::Remember(AudioSource& source)
{
    ForgetSilentSources();
    // A source that starts again while still listed must not be sent twice.
    if (std::ranges::none_of(_playing, [&](const AudioSource* known) { return known == &source; }))
        _playing.emplace_back(source);
}

void Audio::ForgetSilentSources()
{
    std::erase_if(_playing, [](const AudioSource* source) { return !source || !source->IsPlaying(); });
}

void Audio::FeedDevice()
{
    ForgetSilentSources();
    // Lower numbers come first, and equal ones keep their order.
    std::ranges::stable_sort(_playing, {}, [](const AudioSource* source) { return source->priority; });

    // The listener added last wins.
    const Transform ears = _listeners.empty() ? Transform{} : _listeners.back()->GetEntity().Global();
    std::vector<Sound> sounds;
    for (const AudioSource* source : _playing)
    {
        if (!source->IsSounding())
            continue;
        // The conjugate of a unit rotation undoes it, which turns the offset into the listener's
        // own axes.
        const Vec3 fromEars = glm::conjugate(ears.rotation) * (source->GetEntity().Position() - ears.position);
        // A source that is not positional is placed right at the ears. Both volumes are clamped
        // before they are multiplied, so 2 and 0.5 give 0.5.
        sounds.push_back({.source = source,
                          .take = source->_take,
                          .clip = source->Clip(),
                          .seconds = source->Position(),
                          .fromEars = source->isPositional ? fromEars : Vec3(0),
                          .fullVolumeMetres = source->fullVolumeMetres,
                          .volume = Clamp01(source->volume) * Clamp01(volume),
                          .pitch = source->Pitch(),
                          .isLooping = source->IsLooping()});
    }
    _device->Play(sounds);
}

} // namespace Engine
