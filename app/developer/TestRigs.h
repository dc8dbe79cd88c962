#pragma once

#include "engine/input/StickDrive.h"
#include "engine/scene/Timeline.h"

namespace Guest
{
class AgentController;
}

// Components for scenes in which a developer tries something out.
namespace Helpers
{

/// Tries the touch controls: the joystick drives either what it drove before or a cube.
class PlayerTesting final : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Handle<Engine::Entity> mousePlayerRoot;
        Engine::Handle<Engine::StickDrive> joystick;
        Engine::Handle<Engine::Entity> cube;
        Engine::Handle<Engine::Entity> worldUI;
    };

    explicit PlayerTesting(Parts parts) : _parts(std::move(parts)) {}

    [[nodiscard]] bool IsMoveCube() const { return _isMoveCube; }
    void SetMoveCube(bool isMoveCube);
    [[nodiscard]] bool IsWorldUIDeactivated() const;
    void SetWorldUIDeactivated(bool isDeactivated) const;

    void OnCreate() override;
    void OnStart() override;

private:
    Parts _parts;
    bool _isMoveCube = false;
    Engine::Handle<Engine::Entity> _directTransformX;
    Engine::Handle<Engine::Entity> _directTransformY;
};

/// Stops a walking character, plays a timeline on it, and lets it walk on.
class TimelineTestRunner final : public Engine::Component
{
public:
    Engine::Handle<Guest::AgentController> agentController;
    Engine::Handle<Engine::TimelinePlayer> timelinePlayer;
    /// Null for whatever the player holds.
    std::shared_ptr<const Engine::Timeline> timelineClip;

    void TryPlayClip();

private:
    Base::Routine WaitToStop();
    void PlayClip();
    void ResumeNavAgent() const;

    Engine::RoutineId _waitToStopSequence{};
    Engine::RoutineId _resume{};
};

} // namespace Helpers
