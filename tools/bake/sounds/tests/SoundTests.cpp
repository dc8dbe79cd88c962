/*
 * Checks the baked sounds as the engine loads them, after encoding, and not the tracks they were
 * made from. The fixture loads one scene's bundle into a world, and the tests fetch clips from
 * there by sound. They measure loudness, length and the seams of loops on the first channel.
 */
#include "engine/assets/BakedBundles.h"
#include "engine/scene/World.h"
#include "stage/BundleNames.h"
#include "stage/Sounds.h"
#include "tools/bake/signal/Signal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Bake
{
namespace
{

using StageFramework::ClipOf;
using StageFramework::Sound;

class BakedSounds : public testing::Test
{
protected:
    BakedSounds() { Engine::LoadBakedBundle(_world, StageFramework::BundleNames::BackstageScene); }

    Samples FirstChannelOf(Sound sound)
    {
        const auto clip = ClipOf(_world, sound);
        const auto interleaved = clip->Samples();
        Samples samples;
        // Steps over the other channels, and scales full-scale 16-bit samples to between -1 and 1.
        for (std::size_t i = 0; i < interleaved.size(); i += clip->Channels())
            samples.push_back(static_cast<float>(interleaved[i]) / 32768);
        return samples;
    }

    Engine::World _world;
};

TEST_F(BakedSounds, AllComeWithTheLobbyAndAreAudibleButSofterThanSpeech)
{
    for (const Sound sound : Base::ValuesOf<Sound>())
    {
        SCOPED_TRACE(Base::NameOf(sound));
        const auto clip = ClipOf(_world, sound);
        // Stops here on a missing clip, since the lines below use it.
        ASSERT_NE(clip, nullptr);
        const float loudness = LoudnessOf(FirstChannelOf(sound), Engine::AudioClip::kSampleRate);
        EXPECT_GT(loudness, -56);
        // Clips of over 3 seconds get the stricter limit. The songs are baked at -37 and the
        // loudest short sound at -28, which leaves 1 dB for what encoding changes.
        EXPECT_LT(loudness, clip->Length() > 3 ? -36 : -27);
    }
    // No step starts while the last still sounds.
    EXPECT_LT(ClipOf(_world, Sound::Footstep)->Length(), 0.15f);
}

TEST_F(BakedSounds, LoopsHaveNeitherClickNorGapAtTheSeam)
{
    constexpr std::size_t kReach = Engine::AudioClip::kSampleRate / 10;
    for (const Sound sound : {Sound::ShopAmbience, Sound::StreetAmbience, Sound::StaffRoomAmbience, Sound::CameraTurn})
    {
        SCOPED_TRACE(Base::NameOf(sound));
        const Samples loop = FirstChannelOf(sound);
        const auto start = std::span(loop).first(kReach);
        const auto end = std::span(loop).last(kReach);
        float steepest = 0;
        for (std::size_t i = 1; i < kReach; ++i)
            steepest = std::max(steepest, std::abs(end[i] - end[i - 1]));
        // The jump from the last sample back to the first may be at most one and a half times the
        // steepest step in the closing tenth of a second.
        EXPECT_LT(std::abs(loop.front() - loop.back()), 1.5f * steepest);
        // A fade or a gap at one end would set the two loudnesses apart.
        EXPECT_NEAR(LoudnessOf(start, Engine::AudioClip::kSampleRate), LoudnessOf(end, Engine::AudioClip::kSampleRate),
                    3);
    }
}

} // namespace
} // namespace Bake
