/*
 * Keeps a body's velocities and sleep flag, and has the collider rebuilt when the body's role
 * changes, because PhysicsScene decides only while building whether a body is simulated.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"

namespace Engine
{

void RigidBody::SetKinematic(bool isKinematic)
{
    _isKinematic = isKinematic;
    RebuildCollider();
}

void RigidBody::SetVelocity(Vec3 velocity)
{
    _velocity = velocity;
    // Zero leaves a sleeping body asleep; any other value clears the flag.
    _isSleeping &= velocity == Vec3(0);
}

void RigidBody::SetAngularVelocity(Vec3 velocity)
{
    _angularVelocity = velocity;
    _isSleeping &= velocity == Vec3(0);
}

void RigidBody::Sleep()
{
    _velocity = _angularVelocity = Vec3(0);
    _isSleeping = true;
}

void RigidBody::RebuildCollider()
{
    if (auto* collider = GetEntity().Find<Collider>())
        collider->Reshape();
}

} // namespace Engine
