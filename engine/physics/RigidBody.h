#pragma once

#include "engine/scene/Entity.h"

namespace Engine
{

/// Hands the collider of its entity to the simulation. A kinematic body is moved by game code alone, and only
/// serves to make its collider report trigger contacts.
class RigidBody final : public Component
{
public:
    [[nodiscard]] bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    [[nodiscard]] bool UsesGravity() const { return _usesGravity; }
    void SetUsesGravity(bool usesGravity) { _usesGravity = usesGravity; }

    [[nodiscard]] Vec3 Velocity() const { return _velocity; }
    /// Any velocity but zero wakes the body.
    void SetVelocity(Vec3 velocity);
    /// In radians per second, about the world's axes.
    [[nodiscard]] Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

    [[nodiscard]] bool IsSleeping() const { return _isSleeping; }
    /// Clears both velocities. The body stays put until it is woken or bumped.
    void Sleep();
    void WakeUp() { _isSleeping = false; }

    void OnEnable() override { RebuildCollider(); }
    void OnDisable() override { RebuildCollider(); }

private:
    friend class PhysicsScene;

    void RebuildCollider();

    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    bool _isKinematic = false;
    bool _usesGravity = true;
    bool _isSleeping = false;
};

} // namespace Engine
