#pragma once

#include "app/config/CommandBuildConfig.h"
#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"

namespace Base
{
class TemporaryFolder;
}
namespace Zel::Trainer::Backend
{
class ConfigDatabase;
}

namespace App
{

/// As they stand, these make a throwaway game for a test: the checkout's settings, no files left behind, and the
/// same run for the same seed.
struct GameOptions
{
    std::uint64_t seed = 0;
    CommandBuildConfig build = CommandBuildConfig::OfCheckout();
    /// None for temporary folders that go with the game.
    std::optional<Engine::UserFolders> folders;
    /// For a game that follows the wall clock: loading goes to other threads, and no frame waits for the network.
    bool isRealTime = false;
    /// Games that step one after another on a thread keep what they decoded of the bundles for the next, as rounds of
    /// tests do. One that stays up for lesson after lesson, as a trainee's does, lets each lesson's go; and so does a
    /// game on the wall clock.
    bool sharesBundles = true;
    bool forceTouch = false;
    /// Null for the compiled-in content.
    std::shared_ptr<const Zel::Trainer::Backend::ConfigDatabase> content;
};

/// The whole game in one world, about to show its splash. It runs when its world is stepped, by a window or a loop.
/// Shortcuts.h takes it to a later point.
class Game
{
public:
    explicit Game(GameOptions options = {});
    /// After a quit, the last uploads get a moment to finish.
    ~Game();

    [[nodiscard]] Engine::World& GetWorld() { return _world; }
    /// The errors and exceptions that reached the engine's log. A sound run has none.
    [[nodiscard]] const std::vector<std::string>& Failures() const { return _failures; }

private:
    void MoveRequestsAlong();

    std::unique_ptr<Base::TemporaryFolder> _temporaryFolder;
    bool _isRealTime;
    std::vector<std::string> _failures;
    Base::Subscription _onLog;
    Base::Subscription _onFrame;
    Engine::World _world;
};

} // namespace App
