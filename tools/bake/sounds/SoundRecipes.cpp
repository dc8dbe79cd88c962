/*
 * Turns a table of sound designs into Opus files inside bundles. Each design pairs a sound with a
 * loudness and one maker function per channel; the makers run only when the design is rendered,
 * inside a parallel loop. Rendering levels each channel, interleaves them and encodes the result.
 * Afterwards the scenes are made to depend on the general bundles.
 */
#include "tools/bake/sounds/SoundRecipes.h"

#include "engine/audio/OpusWriter.h"
#include "stage/BundleNames.h"
#include "stage/Sounds.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/sounds/Ambience.h"
#include "tools/bake/sounds/Effects.h"
#include "tools/bake/sounds/Songs.h"

namespace Bake
{
namespace
{

using StageFramework::Sound;

// A mono sound gets 48000 bits per second and a stereo one 96000.
constexpr int kBitsPerSecondPerChannel = 48000;

// One maker gives a mono sound and two give stereo. The makers of one design must return tracks of
// equal length, because they share one interleaved buffer.
struct Design
{
    Sound sound;
    /// Speech is at -22. What goes on while people talk stays at least 15 below that.
    float decibels;
    /// One for each channel.
    std::vector<std::function<Track()>> channels;
};

// Binds arguments to a maker without calling it. They are captured by value, so the function can
// be kept in a Design after this call has returned.
template <typename Function, typename... Arguments>
std::function<Track()> With(Function make, Arguments... arguments)
{
    return [=] { return make(arguments...); };
}

// Looks the song up by number at render time, which lets With bind a plain number.
Track PlayOnRadio(std::size_t number)
{
    return Perform(RadioSong(number));
}

// The songs at -37 sit exactly 15 below speech at -22, the highest level allowed for what goes on
// under talk. The ambiences differ between channels only in their last argument, 0 or 1.
std::vector<Design> Designs()
{
    using namespace Effects;
    return {
        {Sound::Click, -36, {Click}},
        {Sound::Accept, -30, {Accept}},
        {Sound::Refuse, -31, {Refuse}},
        {Sound::Success, -28, {Success}},
        {Sound::Footstep, -44, {Footstep}},
        {Sound::DoorOpen, -39, {DoorOpen}},
        {Sound::DoorClose, -34, {DoorClose}},
        {Sound::DoorLocked, -33, {DoorLocked}},
        {Sound::EntranceOpen, -37, {EntranceOpen}},
        {Sound::Till, -37, {Till}},
        {Sound::ShopAmbience, -50, {With(Ambience::Shop, 0U), With(Ambience::Shop, 1U)}},
        {Sound::StreetAmbience, -44, {With(Ambience::Street, 0U), With(Ambience::Street, 1U)}},
        {Sound::StaffRoomAmbience, -52, {With(Ambience::StaffRoom, 0U), With(Ambience::StaffRoom, 1U)}},
        {Sound::Doorbell, -29, {Doorbell}},
        {Sound::Bark1, -30, {With(Bark, 0)}},
        {Sound::Bark2, -30, {With(Bark, 1)}},
        {Sound::Bark3, -30, {With(Bark, 2)}},
        {Sound::Drip1, -40, {With(Drip, 0)}},
        {Sound::Drip2, -40, {With(Drip, 1)}},
        {Sound::Drip3, -40, {With(Drip, 2)}},
        {Sound::BicycleBell, -42, {BicycleBell}},
        {Sound::PassingCar, -38, {With(PassingCar, 6.0f, 9U)}},
        {Sound::CameraTurn, -41, {CameraTurn}},
        {Sound::CameraStop, -44, {CameraStop}},
        {Sound::Extinguisher, -29, {Extinguisher}},
        {Sound::ButtonPush, -37, {ButtonPush}},
        {Sound::Splash, -36, {Splash}},
        {Sound::Song1, -37, {With(PlayOnRadio, 0U)}},
        {Sound::Song2, -37, {With(PlayOnRadio, 1U)}},
        {Sound::Song3, -37, {With(PlayOnRadio, 2U)}},
        {Sound::Song4, -37, {With(PlayOnRadio, 3U)}},
    };
}

std::string Render(const Design& design)
{
    const std::size_t channels = design.channels.size();
    Samples interleaved;
    for (std::size_t channel = 0; channel < channels; ++channel)
    {
        Samples samples = design.channels[channel]().samples;
        // Each channel is levelled on its own, so the gain at which a maker leaves its track does
        // not matter.
        SetLoudness(samples, Track::kRate, design.decibels);
        // For the second channel the size is already right, and the samples of the first stay in
        // place.
        interleaved.resize(samples.size() * channels);
        // In stereo, sample 2 of channel 1 lands at 2 * 2 + 1 = 5.
        for (std::size_t i = 0; i < samples.size(); ++i)
            interleaved[i * channels + channel] = samples[i];
    }
    const int count = static_cast<int>(channels);
    return Engine::EncodeOpus(interleaved, Track::kRate, {},
                              {.channels = count, .bitsPerSecond = count * kBitsPerSecondPerChannel});
}

void BakeSounds(IJob& job)
{
    const std::vector<Design> designs = Designs();
    // The loop's body only reads the designs and keeps its samples local, so the order in which
    // sounds are finished does not matter.
    ParallelFor(designs.size(), [&](std::size_t index) {
        const Design& design = designs[index];
        job.Put(BundleOf(design.sound), Base::NameOf(design.sound) + ".opus", Render(design));
    });

    namespace Names = StageFramework::BundleNames;
    for (const std::string& scene : {Names::StoreScene, Names::TutorialScene, Names::BackstageScene})
        job.AddDependency(scene, Names::PlayerGeneral);
    // The backstage scene depends on both general bundles, so that loading this one scene brings
    // in the sounds of both.
    job.AddDependency(Names::BackstageScene, Names::BackstageGeneral);
}

} // namespace

void AddSoundRecipes(Recipes& recipes)
{
    recipes.push_back({.name = "sounds",
                       .sources = {"tools/bake/sounds", "tools/bake/signal", "stage/Sounds.h", "stage/Sounds.cpp",
                                   "engine/audio/OpusWriter.cpp"},
                       .run = BakeSounds});
}

} // namespace Bake
