#pragma once

// Private to this folder: it brings in Bullet.

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

namespace Engine
{

[[nodiscard]] inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

[[nodiscard]] inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

/// A live collider as Bullet knows it.
struct ColliderBody
{
    Collider* collider = nullptr;
    /// Orders results, which must not depend on addresses or on the shape of a search tree.
    std::uint64_t serial = 0;

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
    Vec3 scale{0};

    RigidBody* simulated = nullptr;
    bool reportsContacts = false;
    bool needsShape = true;
    bool needsPlace = false;
    bool needsContacts = false;
};

/// Keeps Bullet's world in step with the colliders. Only what has changed is looked at.
class PhysicsScene
{
public:
    explicit PhysicsScene(World& world);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkMoved(ColliderBody& body);

    /// Brings the changes since the last call into Bullet's world. Every query starts with it.
    void Refresh();
    [[nodiscard]] btCollisionWorld& Bullet() { return _bullet; }

    /// The bodies whose bounds meet those of `probe`, oldest first.
    [[nodiscard]] std::vector<ColliderBody*> Near(const btCollisionObject& probe);
    /// The shortest move that takes `probe` out of `other`; none when they do not touch.
    [[nodiscard]] std::optional<Vec3> Penetration(btCollisionObject& probe, const ColliderBody& other);

private:
    struct Contact
    {
        Handle<Collider> first;
        Handle<Collider> second;
        bool isNew = true;
        bool hasEnded = false;
    };

    void Step();
    void Build(ColliderBody& body);
    void Unbuild(ColliderBody& body);
    void Simulate();
    void FindContacts(ColliderBody& body);
    void ReportContacts();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _bullet{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::uint64_t _added = 0;
    std::vector<ColliderBody*> _toPlace;
    std::vector<ColliderBody*> _toTest;
    std::vector<ColliderBody*> _simulated;
    std::vector<Contact> _contacts;
    Base::Subscription _onStep;
};

} // namespace Engine
