/*
 * Mirrors live colliders in a Bullet world, steps the falling bodies and reports trigger contacts.
 * Changes are queued on two lists: Refresh, which queries call first, empties one, and Step
 * empties the other once per physics step. Step refreshes, simulates, looks for contacts of
 * whatever moved and then tells the components. Both lists hold plain pointers to bodies that the
 * colliders own, so Remove has to clear them.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr float kGravity = -9.81f;
/// After this many changes at once, such as a scene's load, the search tree is worth balancing.
constexpr std::size_t kManyChanges = 64;

btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

struct BodyCollector final : btBroadphaseAabbCallback
{
    bool process(const btBroadphaseProxy* proxy) override
    {
        bodies.push_back(
            static_cast<ColliderBody*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer()));
        return true;
    }

    std::vector<ColliderBody*> bodies;
};

// Keeps the deepest overlap. Distances are negative inside, and the start at 0 leaves out points
// that do not touch yet.
struct DeepestContact final : btCollisionWorld::ContactResultCallback
{
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part*/, int /*index*/,
                             const btCollisionObjectWrapper* /*second*/, int /*part*/, int /*index*/) override
    {
        if (point.getDistance() > depth)
            return 0;
        depth = point.getDistance();
        // Bullet's normal points from the second object towards the first, and the probe may be
        // either. At depth -0.1 and normal (1, 0, 0) the probe moves by +0.1 along x if it is
        // first and by -0.1 if it is second.
        wayOut = FromBullet(point.m_normalWorldOnB) * (first->getCollisionObject() == probe ? -depth : depth);
        return 0;
    }

    const btCollisionObject* probe = nullptr;
    float depth = 0;
    std::optional<Vec3> wayOut;
};

void Tell(const Handle<Collider>& listener, const Handle<Collider>& other, void (Component::*call)(Collider&))
{
    if (listener && other)
        listener->GetEntity().Notify([&](Component& component) { (component.*call)(*other); });
}

} // namespace

PhysicsScene::PhysicsScene(World& world)
    : _configuration(SmallPools()), _onStep(world.At(Phase::PhysicsStep).Subscribe([this] { Step(); }))
{
    _bullet.setForceUpdateAllAabbs(false);
    // Pairs matter only to falling bodies, so they are not looked for at every move.
    _broadphase.m_deferedcollide = true;
}

void PhysicsScene::Add(Collider& collider)
{
    collider._body = std::make_unique<ColliderBody>(ColliderBody{.collider = &collider, .serial = ++_added});
    MarkMoved(*collider._body);
}

void PhysicsScene::Remove(Collider& collider)
{
    // Held until the end of the function, so that Bullet's world and the lists let go of the body
    // before it is destroyed. Contacts stay, and ReportContacts ends them.
    const auto body = std::move(collider._body);
    Unbuild(*body);
    std::erase(_toPlace, body.get());
    std::erase(_toTest, body.get());
}

void PhysicsScene::MarkMoved(ColliderBody& body)
{
    // The old flag tells whether the body is queued already, so it is on each list at most once.
    if (!std::exchange(body.needsPlace, true))
        _toPlace.push_back(&body);
    if (!std::exchange(body.needsContacts, true))
        _toTest.push_back(&body);
}

void PhysicsScene::Build(ColliderBody& body)
{
    // Bullet's object points to the old shape and must leave the world before MakeShape replaces
    // it.
    Unbuild(body);
    const Collider& collider = *body.collider;
    body.scale = collider.GetEntity().Global().scale;
    collider.MakeShape(body, body.scale);

    auto* rigid = collider.GetEntity().Find<RigidBody>();
    if (rigid && !rigid->IsLive())
        rigid = nullptr;
    body.reportsContacts = rigid || dynamic_cast<const CharacterController*>(&collider);
    // Everything else, a mesh with a RigidBody included, gets mass 0, which Bullet treats as
    // immovable.
    body.simulated = rigid && !rigid->IsKinematic() && body.shape->isConvex() ? rigid : nullptr;

    const float mass = body.simulated ? 1 : 0;
    btVector3 inertia(0, 0, 0);
    if (body.simulated)
    {
        body.shape->calculateLocalInertia(mass, inertia);
        _simulated.push_back(&body);
    }
    body.object = std::make_unique<btRigidBody>(mass, nullptr, body.shape.get(), inertia);
    body.object->setUserPointer(&body);
    if (collider.IsTrigger())
        body.object->setCollisionFlags(body.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

void PhysicsScene::Unbuild(ColliderBody& body)
{
    if (body.object)
        _bullet.removeRigidBody(body.object.get());
    body.object.reset();
    std::erase(_simulated, &body);
}

void PhysicsScene::Refresh()
{
    for (ColliderBody* body : _toPlace)
    {
        const Transform& place = body->collider->GetEntity().Global();
        // The scale is baked into the shape, so a new scale needs a rebuild while a move or a turn
        // does not. The exchange stands first so that the flag is cleared in either case.
        if (std::exchange(body->needsShape, false) || place.scale != body->scale)
            Build(*body);

        const Quat& q = place.rotation;
        body->object->setCenterOfMassTransform(
            btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(place.Apply(body->collider->Centre()))));
        // A body fresh from Build is not in the world yet; it is added after its transform is set,
        // since its bounds come from that.
        if (body->object->isInWorld())
            _bullet.updateSingleAabb(body->object.get());
        else
            _bullet.addRigidBody(body->object.get());
        body->needsPlace = false;
    }
    if (_toPlace.size() >= kManyChanges)
        _broadphase.optimize();
    _toPlace.clear();
}

std::vector<ColliderBody*> PhysicsScene::Near(const btCollisionObject& probe)
{
    btVector3 low;
    btVector3 high;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), low, high);
    BodyCollector collector;
    _broadphase.aabbTest(low, high, collector);
    std::ranges::sort(collector.bodies, {}, &ColliderBody::serial);
    return std::move(collector.bodies);
}

std::optional<Vec3> PhysicsScene::Penetration(btCollisionObject& probe, const ColliderBody& other)
{
    DeepestContact contact;
    contact.probe = &probe;
    _bullet.contactPairTest(&probe, other.object.get(), contact);
    return contact.wayOut;
}

void PhysicsScene::Step()
{
    Refresh();
    Simulate();
    for (ColliderBody* body : _toTest)
    {
        body->needsContacts = false;
        FindContacts(*body);
    }
    // Emptied before the listeners run, so that what they move is queued for the next step.
    _toTest.clear();
    ReportContacts();
}

void PhysicsScene::Simulate()
{
    // Bullet sees characters and kinematic bodies as immovable and would let sleepers lie when
    // these push in, so the sleepers they touch are woken here.
    if (!_simulated.empty())
        for (const ColliderBody* mover : _toTest)
            if (mover->reportsContacts && !mover->simulated && !mover->collider->IsTrigger())
                for (const ColliderBody* near : Near(*mover->object))
                    if (near->simulated && Penetration(*mover->object, *near))
                        near->simulated->WakeUp();
    if (std::ranges::all_of(_simulated, [](const ColliderBody* body) { return body->simulated->IsSleeping(); }))
        return;

    for (const ColliderBody* body : _simulated)
    {
        const RigidBody& rigid = *body->simulated;
        body->object->setGravity({0, rigid.UsesGravity() ? kGravity : 0, 0});
        body->object->setLinearVelocity(ToBullet(rigid.Velocity()));
        body->object->setAngularVelocity(ToBullet(rigid.AngularVelocity()));
        if (rigid.IsSleeping())
            body->object->setActivationState(ISLAND_SLEEPING);
        else if (!body->object->isActive())
            body->object->activate();
    }
    // With 0 substeps Bullet takes exactly one step of the given length and carries no time over.
    _bullet.stepSimulation(Time::kPhysicsStepSeconds, 0);
    for (const ColliderBody* body : _simulated)
    {
        RigidBody& rigid = *body->simulated;
        if (!body->object->isActive())
        {
            rigid.Sleep();
            continue;
        }
        rigid.WakeUp();
        rigid._velocity = FromBullet(body->object->getLinearVelocity());
        rigid._angularVelocity = FromBullet(body->object->getAngularVelocity());
        const btQuaternion q = body->object->getOrientation();
        const Quat rotation(q.w(), q.x(), q.y(), q.z());
        // Bullet tracks the shape's centre, the entity its origin. With centre (0, 1, 0), scale 2
        // and no rotation, a mass centre at y 5 puts the entity at y 3.
        const Vec3 centre = rotation * (body->scale * body->collider->Centre());
        rigid.GetEntity().Place(FromBullet(body->object->getCenterOfMassPosition()) - centre, rotation);
    }
    // FindContacts asks Bullet's world next, so that world has to know the new places.
    Refresh();
}

void PhysicsScene::FindContacts(ColliderBody& body)
{
    Collider* const self = body.collider;
    // Every contact of this collider is presumed over until the loop below finds it again;
    // contacts between bodies that did not move keep their state.
    for (Contact& contact : _contacts)
        contact.hasEnded |= contact.first == self || contact.second == self;

    for (const ColliderBody* near : Near(*body.object))
    {
        Collider* const other = near->collider;
        if (!(self->IsTrigger() || other->IsTrigger()) || !(body.reportsContacts || near->reportsContacts) ||
            &self->GetEntity() == &other->GetEntity() || !Penetration(*body.object, *near))
            continue;
        const auto known = std::ranges::find_if(_contacts, [&](const Contact& contact) {
            return (contact.first == self && contact.second == other) ||
                   (contact.first == other && contact.second == self);
        });
        if (known == _contacts.end())
            _contacts.push_back({self, other});
        else
            known->hasEnded = false;
    }
}

void PhysicsScene::ReportContacts()
{
    const auto isLive = [](const Handle<Collider>& collider) { return collider && collider->IsLive(); };
    for (Contact& contact : _contacts)
    {
        contact.hasEnded |= !isLive(contact.first) || !isLive(contact.second);
        const bool isNew = std::exchange(contact.isNew, false);
        // Nobody was told of its start, so nobody is told of its end.
        if (isNew && contact.hasEnded)
            continue;
        // A pair that touches at steps 1 and 2 and has parted by step 3 gets Enter, Stay and Exit,
        // and is then dropped.
        auto call = isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay;
        if (contact.hasEnded)
            call = &Component::OnTriggerExit;
        Tell(contact.first, contact.second, call);
        Tell(contact.second, contact.first, call);
    }
    std::erase_if(_contacts, [](const Contact& contact) { return contact.hasEnded; });
}

} // namespace Engine
