#pragma once

#include "engine/scene/Entity.h"

namespace App
{

/// Guards the lobby: without start-up behind it, the app goes back there.
class BackstageManager final : public Engine::Component
{
public:
    /// Clears what the last round left. It must come before the shop loads, or it would clear the new round too.
    static void OnEnterStore(Engine::World& world);

    void OnCreate() override;
};

/// Guards the shop likewise, and begins a lesson's side-task rules and its usage record.
class MainSceneStarter final : public Engine::Component
{
public:
    explicit MainSceneStarter(std::vector<Engine::Handle<Engine::Entity>> removeAtRuntime = {})
        : _removeAtRuntime(std::move(removeAtRuntime))
    {
    }

    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Engine::Handle<Engine::Entity>> _removeAtRuntime;
};

/// The shop's way back.
class SimpleSceneLoader final : public Engine::Component
{
public:
    /// Uploads the round and opens the lobby. Only the first call counts.
    void ToLobby();

private:
    Base::Routine Leave();

    bool _isLeaving = false;
};

} // namespace App
