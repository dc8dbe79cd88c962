/*
 * Answers ray and sphere queries against Bullet's world. Each query first refreshes the scene, so
 * that moves made since the last step count, then filters by layer and maps Bullet's objects back
 * to colliders through the user pointer that PhysicsScene set. The caller gets plain pointers and
 * does not own the colliders.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/scene/World.h"

namespace Engine
{
namespace
{

bool IsIn(const ColliderBody& body, LayerMask layers)
{
    return (MaskOf(body.collider->GetEntity().Layer()) & layers) != 0;
}

// Tests in the body's own space, where the shape is centred on the origin and scale is already
// part of its size. A mesh has no inside, so it never holds a point.
bool Holds(const ColliderBody& body, const btVector3& point)
{
    const Vec3 local = FromBullet(body.object->getWorldTransform().invXform(point));
    if (body.shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
    {
        const Vec3 half = FromBullet(static_cast<const btBoxShape&>(*body.shape).getHalfExtentsWithMargin());
        return glm::all(glm::lessThan(glm::abs(local), half));
    }
    if (body.shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
    {
        const auto& capsule = static_cast<const btCapsuleShape&>(*body.shape);
        // The nearest point on the capsule's axis: with half height 0.5, a local y of 0.8 clamps
        // to 0.5.
        const Vec3 onAxis(0, glm::clamp(local.y, -capsule.getHalfHeight(), capsule.getHalfHeight()), 0);
        return glm::distance(local, onAxis) < capsule.getRadius();
    }
    return false;
}

const ColliderBody& BodyOf(const btCollisionObject* object)
{
    return *static_cast<const ColliderBody*>(object->getUserPointer());
}

struct NearestHit final : btCollisionWorld::ClosestRayResultCallback
{
    using ClosestRayResultCallback::ClosestRayResultCallback;

    // Bullet asks this before it tests the shape, so a refused body cannot hide one behind it.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const ColliderBody& body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return IsIn(body, layers) && !Holds(body, m_rayFromWorld);
    }

    LayerMask layers = kAllLayers;
};

} // namespace

Physics::Physics(World& world) : _scene(world.Get<PhysicsScene>()) {}

std::optional<RayHit> Physics::CastRay(const Ray& ray, float length, LayerMask layers)
{
    length = std::min(length, kLongestRayMetres);
    const Vec3 direction = Normalized(ray.direction);
    if (length <= 0 || direction == Vec3(0))
        return std::nullopt;

    _scene.Refresh();
    NearestHit hit(ToBullet(ray.origin), ToBullet(ray.origin + direction * length));
    hit.layers = layers;
    _scene.Bullet().rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    if (!hit.hasHit())
        return std::nullopt;
    // The fraction runs along the clamped length: 0.25 of 40 is a distance of 10.
    return RayHit{BodyOf(hit.m_collisionObject).collider, FromBullet(hit.m_hitPointWorld),
                  Normalized(FromBullet(hit.m_hitNormalWorld)), hit.m_closestHitFraction * length};
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers)
{
    _scene.Refresh();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.getWorldTransform().setOrigin(ToBullet(centre));

    std::vector<Collider*> found;
    // Near compares bounds only; Penetration then tests the shapes themselves.
    for (const ColliderBody* body : _scene.Near(probe))
        if (IsIn(*body, layers) && _scene.Penetration(probe, *body))
            found.push_back(body->collider);
    return found;
}

} // namespace Engine
