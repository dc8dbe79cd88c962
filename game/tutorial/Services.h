#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

namespace Player
{
class PlayerBase;
}

// What the tutorial's stages, goals and coach all turn to.
namespace Tutorial
{

/// The scene's one component of a class. When there is none it warns, by the class's `name`, and gives null.
template <typename T>
[[nodiscard]] T* FindInstance(Engine::World& world, const std::string& name)
{
    T* instance = world.Single<T>();
    if (!instance)
        world.GetLog().Warning("Couldn't find " + name);
    return instance;
}

[[nodiscard]] Player::PlayerBase& TraineeOf(Engine::World& world);
/// Whether the trainee stands at most so far from a point, seen from above.
[[nodiscard]] bool IsTraineeWithin(Engine::World& world, float metres, Engine::Vec3 point);

/// Waits until more than so many seconds have passed outside the pause.
Base::Routine UnpausedSeconds(Engine::World& world, float seconds);
Base::Routine UntilUnpaused(Engine::World& world);

/// Fetches the recording of a line from the tutorial's voices; `part` is "stageexplanations", "player" or "colleague".
/// One that is missing is logged as an error and replaced by a short silence, so that the tour goes on.
Base::Routine LoadVoice(Engine::World& world, std::string part, std::string key, Engine::AudioClipPtr& clip);
[[nodiscard]] Engine::AudioClipPtr SilentLine();

} // namespace Tutorial
