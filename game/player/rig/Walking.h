#pragma once

#include "engine/physics/Physics.h"
#include "stage/wiring/Variables.h"

namespace Player
{

/// Walks the trainee's body from the keys or the on-screen stick. Found by `world.Single`.
class MovementInputController final : public Engine::Component
{
public:
    enum class Direction
    {
        None,
        Forward,
        Sideways,
        All
    };

    /// It walks the way that `head` faces, and takes no input while `playerUIActive` is true.
    MovementInputController(Engine::Entity& head, const StageFramework::BoolVariable& playerUIActive)
        : _headTransform(head), _playerUIActive(playerUIActive)
    {
    }

    /// Metres per second on each axis, so walking diagonally is faster.
    StageFramework::FloatReference speed{2.4f};
    float acceleration = 10;
    float deceleration = 15;
    /// Colliders on these layers push the trainee away.
    Engine::LayerMask bounceMasks = 0;
    float bounceRadius = 1.5f;
    float bounceIntensity = 3;

    void LimitMovement(Direction allowedMovement);
    /// One step with the stick's axes, right and forward. Each also damps its own axis's velocity in every step.
    void OnMove(Engine::Vec2 axisValue) { HandleMove(axisValue, true); }
    void OnMoveEnd();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void HandleMove(Engine::Vec2 axisValue, bool isTouch);
    [[nodiscard]] Engine::Vec2 ReadInput(Engine::Vec2 axisValue);
    void Accelerate(Engine::Vec2 input);
    [[nodiscard]] Engine::Vec3 AddRelativeVelocity() const;
    void CheckCollisionNpc(Engine::Vec3& displacement);

    Engine::Handle<Engine::Entity> _headTransform;
    const StageFramework::BoolVariable& _playerUIActive;
    Engine::Vec2 _currentVelocity{0};
    bool _isMoving = false;
    bool _canMoveForward = true;
    bool _canMoveSideways = true;
};

/// Plays the audio source beside it at each step that its entity takes.
class PlayerFootsteps final : public Engine::Component
{
public:
    float StepInterval = 0.3f;
    float MaxVolume = 0.8f;
    float MinVolume = 1.0f;
    float MinPitch = 0.8f;
    float MaxPitch = 1.1f;

    void OnStart() override { _lastPosition = GetEntity().Position(); }
    void OnUpdate() override;

private:
    Engine::Vec3 _lastPosition{0};
    float _timer = 0;
};

/// Switches on the rig that suits the device.
class ControllerActivator final : public Engine::Component
{
public:
    ControllerActivator(Engine::Entity& touchController, Engine::Entity& mouseKeyboardController)
        : _touchController(touchController), _mouseKeyboardController(mouseKeyboardController)
    {
    }

    void OnCreate() override;

private:
    Engine::Handle<Engine::Entity> _touchController;
    Engine::Handle<Engine::Entity> _mouseKeyboardController;
};

} // namespace Player
