/*
 * Turns collider settings into Bullet shapes and walks a character among them. Setters store a
 * value and flag the body; PhysicsScene calls MakeShape later, when a query or a physics step
 * refreshes it. CharacterController::Move stays out of the simulation: it tests a temporary
 * capsule against the scene and then places its entity.
 */
#include "engine/physics/Collider.h"

#include "base/Errors.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Bullet rounds off a box's edges by its margin.
constexpr float kBoxMargin = 0.002f;
constexpr float kSillHeight = 0.15f;
constexpr int kMaxSlides = 4;
/// Overlaps shallower than this are left alone, so that a body resting against a wall stands still.
constexpr float kSlop = 0.001f;

} // namespace

Collider::Collider(Vec3 centre) : _centre(centre) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger)
{
    _isTrigger = isTrigger;
    Reshape();
}

void Collider::SetCentre(Vec3 centre)
{
    _centre = centre;
    OnMoved();
}

void Collider::OnEnable()
{
    GetWorld().Get<PhysicsScene>().Add(*this);
}

void Collider::OnDisable()
{
    GetWorld().Get<PhysicsScene>().Remove(*this);
}

void Collider::OnMoved()
{
    if (_body)
        GetWorld().Get<PhysicsScene>().MarkMoved(*_body);
}

void Collider::Reshape()
{
    if (_body)
        _body->needsShape = true;
    OnMoved();
}

void BoxCollider::SetSize(Vec3 size)
{
    _size = size;
    Reshape();
}

void BoxCollider::MakeShape(ColliderBody& body, Vec3 scale) const
{
    // The absolute value allows for mirrored scales, and the lower bound gives flat boxes some
    // thickness: size (2, 0, 2) gives half extents (1, 0.002, 1).
    body.shape = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(_size * scale) / 2.0f, Vec3(kBoxMargin))));
    body.shape->setMargin(kBoxMargin);
}

void CapsuleCollider::SetRadius(float radius)
{
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height)
{
    _height = height;
    Reshape();
}

void CapsuleCollider::MakeShape(ColliderBody& body, Vec3 scale) const
{
    const float radius = _radius * std::max(std::abs(scale.x), std::abs(scale.z));
    // Bullet measures a capsule between the centres of its caps, so radius 0.5 and height 2 give
    // 1. A sphere's height of 0 ends up as 0 here, which leaves just the caps.
    body.shape = std::make_unique<btCapsuleShape>(radius, std::max(_height * std::abs(scale.y) - 2 * radius, 0.0f));
}

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : Collider(Vec3(0)), _vertices(std::move(vertices)), _indices(std::move(indices))
{
    // The empty check comes first because an empty range has no maximum to ask for.
    if (_indices.empty() || _indices.size() % 3 != 0 || std::ranges::max(_indices) >= _vertices.size())
        throw Base::InvalidArgumentError("The triangles of a collider are malformed.");
}

void MeshCollider::MakeShape(ColliderBody& body, Vec3 scale) const
{
    // The old shape points into the old triangles, so it has to go before they are replaced.
    body.shape.reset();
    body.triangles = std::make_unique<btTriangleMesh>();
    const auto corner = [&](std::size_t i) { return ToBullet(_vertices[_indices[i]] * scale); };
    for (std::size_t i = 0; i < _indices.size(); i += 3)
        body.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    body.shape = std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), true);
}

void CharacterController::Move(Vec3 displacement)
{
    if (!IsLive())
        return;
    auto& scene = GetWorld().Get<PhysicsScene>();
    scene.Refresh();

    // The capsule loses its lowest 0.15 and keeps its top: height 1.8 and radius 0.3 give one 1.65
    // tall, centred at 0.975, which reaches from 0.15 to 1.8.
    btCapsuleShape shape(Radius(), std::max(Height() - kSillHeight - 2 * Radius(), 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    const Vec3 middle = Centre() + kUp * (kSillHeight / 2);
    Vec3 position = GetEntity().Position();
    const auto pushOut = [&] {
        const Vec3 before = position;
        probe.getWorldTransform().setOrigin(ToBullet(position + middle));
        for (const ColliderBody* body : scene.Near(probe))
        {
            if (body->collider->IsTrigger() || body->collider->GetEntity().IsBelowOrSame(GetEntity()))
                continue;
            const Vec3 wayOut = Flattened(scene.Penetration(probe, *body).value_or(Vec3(0)));
            if (glm::length(wayOut) > kSlop)
                position += wayOut;
            // The next body is tested from the corrected place, so two boxes of one wall do not
            // push twice.
            probe.getWorldTransform().setOrigin(ToBullet(position + middle));
        }
        return position != before;
    };

    // Strides shorter than the radius cannot carry the middle through even the thinnest wall.
    const int strides = 1 + static_cast<int>(glm::length(displacement) / (Radius() / 2));
    // A displacement of 1 with radius 0.3 makes 1 + 6 = 7 strides of about 0.14.
    for (int stride = 0; stride < strides; ++stride)
    {
        position += displacement / static_cast<float>(strides);
        int slides = 0;
        // Leaving one wall can press the capsule into another, so passes repeat until one moves
        // nothing, four at most.
        while (slides < kMaxSlides && pushOut())
            ++slides;
    }
    if (position != GetEntity().Position())
        GetEntity().SetPosition(position);
}

} // namespace Engine
