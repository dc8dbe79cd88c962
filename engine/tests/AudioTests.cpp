/*
 * Checks sound clips, their playback and the mix on a tone that is generated and encoded here, so
 * that no sound file is needed. Playback is tested by stepping a world and comparing positions in
 * the clip. The mix is tested through a recording device that returns the samples. The last test
 * looks at global state in ALSA before and after the default device is opened.
 */
#include "base/Errors.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpusWriter.h"
#include "engine/scene/World.h"

#include <cmath>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace Engine
{
namespace
{

// The times are where the phonemes end, so "aa" covers the tone and "pau" the silence.
const std::vector<Phoneme> kPhonemes = {{"aa", 0.5f}, {"pau", 1}};

/// Half a second of tone and half a second of silence.
std::string ToneFile(const std::vector<Phoneme>& phonemes = kPhonemes)
{
    constexpr int kRate = 16000;
    // Starts as zeros, and the loop fills only the first half.
    std::vector<float> samples(kRate);
    for (int i = 0; i < kRate / 2; ++i)
        samples[i] = 0.5f * std::sin(2 * kPi * 440 * static_cast<float>(i) / kRate);
    return EncodeOpus(samples, kRate, phonemes);
}

/// The file with its last page claiming that the clip lasts `frames`.
std::string Claiming(std::string file, std::uint64_t frames)
{
    // An Ogg page starts with "OggS". At offset 6 it has eight bytes of position, lowest first,
    // which on the last page give the clip's end, and at offset 22 its checksum.
    const std::size_t page = file.rfind("OggS");
    for (int i = 0; i < 8; ++i)
        file[page + 6 + i] = static_cast<char>(frames >> (8 * i));
    // A page's checksum is taken with its own field cleared.
    file.replace(page + 22, 4, 4, '\0');
    // Ogg's checksum starts at 0, takes the highest bit first and is not inverted at the end. It
    // covers the position too, so it can only be computed after that was changed.
    std::uint32_t crc = 0;
    for (std::size_t at = page; at < file.size(); ++at)
    {
        crc ^= std::uint32_t{static_cast<unsigned char>(file[at])} << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i)
        file[page + 22 + i] = static_cast<char>(crc >> (8 * i));
    return file;
}

struct AudioTest : testing::Test
{
    // Has to come first, as the references below are initialized from it.
    World world;
    Audio& audio = world.Get<Audio>();
    AudioSource& source = world.Create("Voice").Add<AudioSource>(AudioClip::FromOpus("tone", ToneFile()));
};

TEST_F(AudioTest, AClipKeepsItsLengthLoudnessAndPhonemes)
{
    const AudioClip& clip = *source.Clip();
    EXPECT_NEAR(clip.Length(), 1, 0.001);
    // The effective loudness of a sine of amplitude 0.5 is 0.5 / √2 = 0.354.
    EXPECT_NEAR(clip.LoudnessAt(0.25f), 0.354, 0.03);
    EXPECT_LT(clip.LoudnessAt(0.8f), 0.01);
    EXPECT_EQ(clip.Phonemes(), kPhonemes);
    EXPECT_EQ(clip.PhonemeAt(0.6f)->name, "pau");
    EXPECT_EQ(clip.PhonemeAt(1.1f), nullptr);
    // Encoding the same input twice gives the same bytes.
    EXPECT_EQ(ToneFile(), ToneFile());
    // Opus positions count 48,000 to the second, so this claims two seconds.
    EXPECT_NEAR(AudioClip::FromOpus("longer", Claiming(ToneFile(), 48000 * 2))->Length(), 2, 0.01)
        << "the checksum is rewritten as the reader expects";
}

TEST_F(AudioTest, WhatIsNoSoundFileIsRefused)
{
    // Nothing at all, no sound format, a file cut off in its headers, phonemes whose ends run
    // backwards from 0.5 to 0.2, and a claimed length of 20 minutes.
    for (const std::string& bytes : {std::string(), std::string(500, 'x'), ToneFile().substr(0, 60),
                                     ToneFile({{"aa", 0.5f}, {"b", 0.2f}}), Claiming(ToneFile(), 48000ull * 60 * 20)})
        EXPECT_THROW((void)AudioClip::FromOpus("bad", bytes), Base::InvalidArgumentError);
}

TEST_F(AudioTest, PlaybackWaitsOutItsDelayAndBothKindsOfPause)
{
    source.PlayDelayed(0.2f);
    world.StepFor(0.1);
    // A source counts as playing during its delay, but has no phoneme yet.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.CurrentPhoneme(), nullptr);
    world.StepFor(0.4);
    EXPECT_EQ(source.CurrentPhoneme()->name, "aa");

    source.Pause();
    world.StepFor(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    audio.SetPaused(true);
    world.StepFor(2);
    audio.SetPaused(false);
    // 0.5 seconds less the delay of 0.2. Neither the source's pause nor that of all audio moved it
    // on.
    EXPECT_NEAR(source.Position(), 0.3, 0.001);

    // 0.3 + 0.75 goes past the clip's one second, so it ends. Looping that is switched on
    // afterwards does not start it again.
    world.StepFor(0.75);
    EXPECT_FALSE(source.IsPlaying());
    source.SetLooping(true);
    EXPECT_FALSE(source.IsPlaying());
    source.SetPitch(2);
    source.Play();
    world.StepFor(1.2);
    // 1.2 seconds at double pitch are 2.4 seconds of clip, which is 0.4 into the third round.
    EXPECT_NEAR(source.Position(), 0.4, 0.001);
}

TEST_F(AudioTest, TheMixPutsASoundOnTheSideItComesFromAndFallsSilentInThePause)
{
    auto device = AudioDevice::OpenRecorder();
    ASSERT_TRUE(device);
    // Taken before the device is moved into the audio, which owns it from then on.
    AudioDevice& recorder = *device;
    audio.UseDevice(std::move(device));
    // Steps the world first, so that moves and pauses reach the mix. It then sums the squares of
    // the second half of 0.1 seconds, which leaves the first half for the change to settle.
    // Samples alternate between left, which goes into x, and right, which goes into y.
    const auto listen = [&] {
        world.Step();
        Vec2 energy(0);
        const auto mix = recorder.Record(0.1f);
        for (std::size_t i = mix.size() / 2; i < mix.size(); ++i)
            energy[static_cast<int>(i % 2)] += mix[i] * mix[i];
        return energy;
    };
    // Facing +x, the listener has +z on the left.
    world.Create("Ears", {{}, AxisAngle(kUp, 90)}).Add<AudioListener>();
    source.GetEntity().SetPosition({0, 0, 2});
    source.Play();

    const Vec2 near = listen();
    EXPECT_GT(near.x, 4 * near.y);
    source.GetEntity().SetPosition({0, 0, 10});
    // Moving from 2 to 10 units away has to cost more than three quarters of the energy.
    EXPECT_LT(listen().x, near.x / 4);
    audio.SetPaused(true);
    EXPECT_NEAR(listen().x, 0, 1e-3);
}

TEST(AudioDevice, LooksForTheDefaultDeviceWithoutLeavingAlsaSilenced)
{
    // OpenAL's package brings ALSA along, through its sound server's library.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    // Opening a library that is already loaded gives the same copy, so the handler seen here is
    // the one that OpenAL would change.
    ASSERT_TRUE(alsa) << dlerror();
    // ALSA calls whatever this holds for each error that it reports.
    void* const* handler = static_cast<void**>(dlsym(alsa, "snd_lib_error"));
    ASSERT_TRUE(handler);
    // dlsym gives the address of the variable, so it is read once more for the function it holds.
    const void* before = *handler;

    (void)AudioDevice::OpenDefault();
    EXPECT_EQ(*handler, before);
    // Closed only after the last read, as the handler's address lies inside the library.
    dlclose(alsa);
}

} // namespace
} // namespace Engine
