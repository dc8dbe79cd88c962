#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/player/objects/InteractObject.h"

namespace ObjectInteraction
{

/// Something that the tutorial asks the trainee to look at. It has no glow of its own.
class ObjectLookAt final : public ObjectSimple
{
public:
    void StartFading() { GetEntity().SetActive(true); }
    /// Hides it half a second later.
    void StopFading();

private:
    void SetOverlay(Engine::Color, float) override {}
    void ObjectUnHovered() override;
};

/// Shrinks away when used.
class ObjectPickup final : public BaseObjectSelectable
{
public:
    static constexpr float Errorscale = 0.01f;

    using BaseObjectSelectable::BaseObjectSelectable;

    Engine::Template pickupEffect; ///< Shown while it disappears; may be empty.
    float effectDuration = 0.5f;

    [[nodiscard]] bool IsPickedUp() const { return _isPickedUp; }

private:
    void OnAction() override;
    Base::Routine PickUp();
    Base::Routine Shrink();

    bool _isPickedUp = false;
};

/// Turns back by `targetAngle` when used, once.
class ObjectRotator : public BaseObjectSelectable
{
public:
    enum class AXIS
    {
        X,
        Y,
        Z
    };

    using BaseObjectSelectable::BaseObjectSelectable;

    AXIS axis = AXIS::Y;
    Engine::Vec3 pivotOffset{0}; ///< In the object's own frame, like the axis.
    int rotateSpeedStep = 360;   ///< Degrees per second.
    float targetAngle = 0;

    [[nodiscard]] bool IsRotating() const { return _isRotating; }
    [[nodiscard]] bool IsDone() const { return _isDone; }

    [[nodiscard]] static Engine::Vec3 AxisToV3(AXIS axis);
    [[nodiscard]] static Engine::Vec3 GetDirectionWithAngle(AXIS axis, float angle);

    void OnStart() override { _relativeTargetAngle = targetAngle; }

protected:
    void TurnBy(float degrees);

    float _relativeTargetAngle = 0;

private:
    void OnAction() override;
    Base::Routine TurnBack();

    bool _isRotating = false;
    bool _isDone = false;
};

/// Starts askew by a random angle, and is put straight when used.
class ObjectRotatorRange final : public ObjectRotator
{
public:
    /// What happens to the drawn angle half of the time.
    enum class Type
    {
        Normal,
        Mirror,
        Opposite
    };

    using ObjectRotator::ObjectRotator;

    float minTargetAngle = 0;
    Type type = Type::Normal;

    void OnStart() override;
};

/// Recolours some meshes together.
class MaterialColorChanger final : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::MeshRenderer>> Renderers;

    void ToColor(Engine::Color color);
};

/// Spins its entity.
class Rotator final : public Engine::Component
{
public:
    Engine::Vec3 RotateDirection{0, 1, 0}; ///< Degrees per second about its own axes.

    void OnUpdate() override;
};

} // namespace ObjectInteraction
