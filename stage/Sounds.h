#pragma once

#include "base/NamedEnum.h"
#include "engine/audio/AudioSource.h"

#include <array>

namespace StageFramework
{

// clang-format off
/// Every sound that is not a voice, by its asset name. They are baked at the level at which they sit well under
/// speech, so a source's volume can stay at 1.
KESTROW_NAMED_ENUM(Sound,
    // In every scene.
    Click, Accept, Refuse, Success,
    Footstep, DoorOpen, DoorClose, DoorLocked, EntranceOpen, Till, ShopAmbience, StreetAmbience,
    // In the lobby only, from here on.
    StaffRoomAmbience, Doorbell, Bark1, Bark2, Bark3, Drip1, Drip2, Drip3, BicycleBell, PassingCar,
    CameraTurn, CameraStop, Extinguisher, ButtonPush, Splash,
    Song1, Song2, Song3, Song4)
// clang-format on

inline constexpr std::array kRadioSongs = {Sound::Song1, Sound::Song2, Sound::Song3, Sound::Song4};
/// The dog that answers the doorbell.
inline constexpr std::array kBarks = {Sound::Bark1, Sound::Bark2, Sound::Bark3};
/// What is heard now and then in the alley.
inline constexpr std::array kAlleySounds = {Sound::Drip1, Sound::Drip2, Sound::Drip3, Sound::BicycleBell,
                                            Sound::PassingCar};

/// The bundles of the scenes depend on it, so a scene's set-up finds its sounds loaded.
[[nodiscard]] const std::string& BundleOf(Sound sound);

/// Null while the sound's bundle is not loaded. A source without a clip stays silent.
[[nodiscard]] Engine::AudioClipPtr ClipOf(Engine::World& world, Sound sound);
[[nodiscard]] std::vector<Engine::AudioClipPtr> ClipsOf(Engine::World& world, std::span<const Sound> sounds);

/// Adds a source that holds the sound. An ambience loops from the start; all else waits for `Play`.
/// Ambience, the footstep and the interface's sounds are heard alike everywhere, the others from the entity.
Engine::AudioSource& AddSound(Engine::Entity& entity, Sound sound);

} // namespace StageFramework
