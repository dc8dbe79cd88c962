#pragma once

#include "engine/scene/World.h"
#include "game/player/events/ObserverHandler.h"

#include <optional>

namespace StageFramework
{
class ResourceHelper;
}

// Short ways to the services that nearly every part of a guest turns to.
namespace Guest
{

[[nodiscard]] StageFramework::ResourceHelper& Resources(Engine::World& world);
/// None until the back-end exists and a lesson has been started.
[[nodiscard]] std::optional<std::string> CurrentLessonId(Engine::World& world);
[[nodiscard]] bool IsTutorialRunning(Engine::World& world);
[[nodiscard]] bool IsGamePaused(Engine::World& world);
void Announce(Engine::World& world, Player::ObservableType kind, Npc* npc = nullptr);
/// To the app's logger, which unlike the engine's log only writes in development.
void LogInfo(std::string_view message);

/// One of the items, each as likely as the others. The list must not be empty.
template <typename T>
[[nodiscard]] const T& DrawFrom(const std::vector<T>& items, Engine::Random& random)
{
    return items[random.Integer(0, static_cast<int>(items.size()))];
}

/// Likewise, and takes it out of the list.
template <typename T>
[[nodiscard]] T TakeFrom(std::vector<T>& items, Engine::Random& random)
{
    const auto drawn = items.begin() + random.Integer(0, static_cast<int>(items.size()));
    T item = std::move(*drawn);
    items.erase(drawn);
    return item;
}

} // namespace Guest
