#pragma once

#include "engine/scene/Entity.h"

#include <cstdint>
#include <vector>

namespace Engine
{

struct ColliderBody;

/// A shape that rays hit and that things bump into, or pass through when it is a trigger.
/// It has its entity's layer and tag, and follows its entity's place and scale.
///
/// A trigger and another collider report their contact to the components of both entities, provided that one of the
/// two is a character controller or has a `RigidBody` beside it.
class Collider : public Component
{
public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In the entity's space.
    [[nodiscard]] Vec3 Centre() const { return _centre; }
    void SetCentre(Vec3 centre);
    [[nodiscard]] bool HasTag(std::string_view tag) const { return GetEntity().Tag() == tag; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    explicit Collider(Vec3 centre);
    /// To be called after a change of size.
    void Reshape();

private:
    friend class PhysicsScene;
    friend class RigidBody;

    /// Gives the body its shape at the given scale.
    virtual void MakeShape(ColliderBody& body, Vec3 scale) const = 0;

    std::unique_ptr<ColliderBody> _body; ///< Only while live.
    Vec3 _centre;
    bool _isTrigger = false;
};

class BoxCollider final : public Collider
{
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = Vec3(0)) : Collider(centre), _size(size) {}

    [[nodiscard]] Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    void MakeShape(ColliderBody& body, Vec3 scale) const override;

    Vec3 _size;
};

/// Stands along the entity's up axis. The height includes both caps.
class CapsuleCollider : public Collider
{
public:
    CapsuleCollider(float radius, float height, Vec3 centre = Vec3(0))
        : Collider(centre), _radius(radius), _height(height)
    {
    }

    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);
    [[nodiscard]] float Height() const { return _height; }
    void SetHeight(float height);

private:
    void MakeShape(ColliderBody& body, Vec3 scale) const override;

    float _radius;
    float _height;
};

class SphereCollider final : public CapsuleCollider
{
public:
    explicit SphereCollider(float radius, Vec3 centre = Vec3(0)) : CapsuleCollider(radius, 0, centre) {}
};

/// Triangles that are solid from both sides and have no inside. For scenery: it cannot be a falling body.
class MeshCollider final : public Collider
{
public:
    /// Throws `Base::InvalidArgumentError` unless the indices name one or more whole triangles.
    MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

private:
    void MakeShape(ColliderBody& body, Vec3 scale) const override;

    std::vector<Vec3> _vertices;
    std::vector<std::uint32_t> _indices;
};

/// A walking body that stands on its entity's origin. Nothing moves it but `Move` and placing its entity.
class CharacterController final : public CapsuleCollider
{
public:
    CharacterController(float radius, float height) : CapsuleCollider(radius, height, Vec3(0, height / 2, 0)) {}

    /// Slides along whatever solid is in the way. Floors, and sills lower than a foot, are not in the way.
    void Move(Vec3 displacement);
};

} // namespace Engine
