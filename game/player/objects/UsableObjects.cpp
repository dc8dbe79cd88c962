/*
 * Defines what several scene objects do: a pickup shrinks and vanishes, a rotator turns back to
 * its straight position, and a look target hides itself after a delay. Pickup and rotator switch
 * off their interaction first and then work in a routine. A range rotator sets itself askew at its
 * start and stores the angle that the later turn takes back.
 */
#include "game/player/objects/UsableObjects.h"

#include <cmath>

using namespace Engine;

namespace ObjectInteraction
{

void ObjectLookAt::StopFading()
{
    constexpr float kLingerSeconds = 0.5f;
    if (GetEntity().IsActive())
        CallAfter(kLingerSeconds, [this] { GetEntity().SetActive(false); });
}

void ObjectLookAt::ObjectUnHovered()
{
    if (Reacts())
        hoverEvents.Raise(false);
}

void ObjectPickup::OnAction()
{
    if (std::exchange(_isPickedUp, true))
        return;
    ToggleInteractable(false);
    StartRoutine(PickUp());
}

Base::Routine ObjectPickup::PickUp()
{
    StartRoutine(Shrink());
    Handle<Entity> effect;
    if (pickupEffect)
        effect = GetWorld().Spawn("PickupEffect", pickupEffect, &GetEntity());
    co_await Base::Seconds(effectDuration);
    if (effect)
        effect->Destroy();
    GetEntity().SetActive(false);
}

Base::Routine ObjectPickup::Shrink()
{
    for (float t = 0; t < 1;)
    {
        // A duration of 0 cannot be divided by, so the final scale is reached in one step.
        t = effectDuration > 0 ? Clamp01(t + GetTime().Delta() / effectDuration) : 1;
        GetEntity().SetLocalScale(Lerp(GetEntity().Local().scale, Vec3(Errorscale), t));
        co_await Base::NextFrame();
    }
}

Vec3 ObjectRotator::AxisToV3(AXIS axis)
{
    return axis == AXIS::X ? kRight : axis == AXIS::Y ? kUp : kForward;
}

Vec3 ObjectRotator::GetDirectionWithAngle(AXIS axis, float angle)
{
    const float sine = std::sin(angle * kRadiansPerDegree);
    const float cosine = std::cos(angle * kRadiansPerDegree);
    return axis == AXIS::X ? Vec3(0, sine, cosine) : axis == AXIS::Y ? Vec3(sine, 0, cosine) : Vec3(sine, cosine, 0);
}

void ObjectRotator::TurnBy(float degrees)
{
    Entity& entity = GetEntity();
    // Offset and axis are carried from the object's frame into the world's. The position circles
    // the pivot, which itself stays where it is.
    const Vec3 pivot = entity.Position() + entity.Rotation() * pivotOffset;
    const Quat turn = AxisAngle(entity.Rotation() * AxisToV3(axis), degrees);
    entity.Place(pivot + turn * (entity.Position() - pivot), turn * entity.Rotation());
}

void ObjectRotator::OnAction()
{
    if (_isDone || _isRotating)
        return;
    ToggleInteractable(false);
    StartRoutine(TurnBack());
}

Base::Routine ObjectRotator::TurnBack()
{
    _isRotating = true;
    for (float left = _relativeTargetAngle; left != 0;)
    {
        const float next = MoveTowards(left, 0, static_cast<float>(rotateSpeedStep) * GetTime().Delta());
        // With 90 left and a frame of 0.1 s at 360 degrees a second, `next` is 54 and the object
        // turns by -36. The steps add up to minus the stored angle, whatever its sign.
        TurnBy(next - std::exchange(left, next));
        co_await Base::NextFrame();
    }
    _isRotating = false;
    _isDone = true;
}

void ObjectRotatorRange::OnStart()
{
    float angle = Lerp(minTargetAngle, targetAngle, GetRandom().Real());
    if (GetRandom().Real() > 0.5f)
        angle = type == Type::Mirror ? -angle : type == Type::Opposite ? angle + 180 : angle;

    // The axis serves as index into the Euler angles, so `AXIS` must keep the order X, Y, Z.
    const auto angleAboutAxis = [this] { return ToEuler(GetEntity().Rotation())[static_cast<int>(axis)]; };
    const float straight = angleAboutAxis();
    TurnBy(angle);
    _relativeTargetAngle = angleAboutAxis() - straight;
}

void MaterialColorChanger::ToColor(Color color)
{
    for (const auto& renderer : Renderers)
        renderer->SetColor(color);
}

void Rotator::OnUpdate()
{
    const Quat turn = FromEuler(RotateDirection * GetTime().Delta());
    // Multiplying on the right turns about the entity's own axes; normalizing keeps rounding
    // errors from building up over the frames.
    GetEntity().SetLocalRotation(glm::normalize(GetEntity().Local().rotation * turn));
}

} // namespace ObjectInteraction
