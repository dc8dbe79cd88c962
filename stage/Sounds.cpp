/*
 * Finds the clip of a sound by its enum name in one of two bundles, and sets up audio sources with
 * it. Both the bundle and whether a source is positional follow from the order of the `Sound`
 * values, so a new value must go into the right stretch of that list.
 */
#include "stage/Sounds.h"

#include "engine/assets/Bundles.h"
#include "engine/scene/World.h"
#include "stage/BundleNames.h"

namespace StageFramework
{

const std::string& BundleOf(Sound sound)
{
    return sound < Sound::StaffRoomAmbience ? BundleNames::PlayerGeneral : BundleNames::BackstageGeneral;
}

Engine::AudioClipPtr ClipOf(Engine::World& world, Sound sound)
{
    return world.Get<Engine::Bundles>().Find<Engine::AudioClip>(BundleOf(sound), std::string(Base::NameOf(sound)));
}

std::vector<Engine::AudioClipPtr> ClipsOf(Engine::World& world, std::span<const Sound> sounds)
{
    std::vector<Engine::AudioClipPtr> clips;
    for (const Sound sound : sounds)
        clips.push_back(ClipOf(world, sound));
    return clips;
}

Engine::AudioSource& AddSound(Engine::Entity& entity, Sound sound)
{
    const bool isAmbience =
        sound == Sound::ShopAmbience || sound == Sound::StreetAmbience || sound == Sound::StaffRoomAmbience;
    auto& source = entity.Add<Engine::AudioSource>(ClipOf(entity.GetWorld(), sound));
    // `Click` up to `Footstep` come first in the enum and are not positional; from `DoorOpen` on,
    // all but the three ambiences are.
    source.isPositional = !isAmbience && sound > Sound::Footstep;
    source.playsOnEnable = isAmbience;
    source.SetLooping(isAmbience);
    if (isAmbience)
        source.Play();
    return source;
}

} // namespace StageFramework
