/*
 * Springs a button back to its rest place and turns its distance from there into press flags. The
 * physics step locks it to its axis, measures the distance and sets the body's velocity; the frame
 * update then compares that distance with a threshold.
 */
#include "game/lobby/props/VRButton.h"

#include "engine/scene/World.h"

using namespace Engine;

namespace Area
{

constexpr float kEngagedMetres = 0.01f;
// Twice the threshold above, so that a Push is far enough to count as pressed.
constexpr float kStrokeMetres = 0.02f;

void VRButton::OnCreate()
{
    Entity& button = GetEntity();
    _rest = button.Local();
    const std::string name = "[" + button.Name() + "] Initial Position";
    // The marker is a sibling and not a child, or it would move along with the button and the
    // distance would stay zero.
    InitialPosition = button.Parent() ? button.Parent()->AddChild(name, _rest) : GetWorld().Create(name, _rest);

    if (!ButtonBody)
        ButtonBody = button.Find<RigidBody>();
    if (!ButtonBody)
        GetLog().Error("There is no rigidbody attached to this button.");
}

void VRButton::Push()
{
    GetEntity().SetLocalPosition(_rest.position - kUp * kStrokeMetres);
}

void VRButton::OnPhysicsStep()
{
    Constrain();
    const Vec3 wayBack = InitialPosition->Position() - GetEntity().Position();
    CurrentDistance = glm::length(wayBack);
    // At 0.01 metres from rest, strength 1000 and a step of 0.02 seconds, the speed is 0.2 metres
    // per second.
    if (ButtonBody)
        ButtonBody->SetVelocity(wayBack * PositionMagic * GetTime().Delta());
}

void VRButton::OnUpdate()
{
    ButtonWasPushed = std::exchange(ButtonIsPushed, CurrentDistance > kEngagedMetres);
    ButtonDown = ButtonIsPushed && !ButtonWasPushed;
    ButtonUp = ButtonWasPushed && !ButtonIsPushed;
}

void VRButton::Constrain()
{
    Transform place = _rest;
    place.position.y = GetEntity().Local().position.y;
    GetEntity().SetLocal(place);
}

} // namespace Area
