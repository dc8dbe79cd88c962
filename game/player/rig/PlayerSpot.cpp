/*
 * Works out where a spot puts the trainee's feet and gaze, and asks the scene's `PlayerBase` to go
 * there or to let go. The rig calls back into the spot for the place, so the spot itself moves
 * nothing. At scene start, a routine picks the first spot to stand on.
 */
#include "game/player/rig/PlayerSpot.h"

#include "engine/place/Place.h"
#include "engine/scene/World.h"
#include "game/player/rig/PlayerBase.h"
#include "stage/TrainingGlobals.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;

namespace Player
{

void PlayerSpot::ActivateSpot()
{
    // Activating a spot in use does nothing, so the rig is moved and the event raised once per
    // use.
    if (std::exchange(_isCurrentlyUsed, true))
        return;
    Handle(GetWorld().Single<PlayerBase>())->PlayerSpotSet(*this, false);
    OnActivation.Raise();
}

void PlayerSpot::DeactivateSpot()
{
    if (!std::exchange(_isCurrentlyUsed, false))
        return;
    Handle(GetWorld().Single<PlayerBase>())->PlayerSpotRelease(*this);
    OnDeactivation.Raise();
}

LayerMask PlayerSpot::GetLayerMask()
{
    return MaskOf(kFloorLayer);
}

Vec3 PlayerSpot::GetFeetPosition() const
{
    constexpr float kDeepestFloorMetres = 25;
    const Ray down{GetEntity().Position(), -kUp};
    if (const auto hit = GetWorld().Get<Physics>().CastRay(down, kDeepestFloorMetres, GetLayerMask()))
        return hit->point;
    GetLog().Warning(GetEntity().Name() + ", @InteractableSpot: No Floor found to determine the FeetPosition.");
    // With no floor in reach, the spot's own position stands in for the feet.
    return down.origin;
}

Vec3 PlayerSpot::GetInteractFocusPoint() const
{
    return GetEntity().Position() + GetEntity().Forward() * InteracionDistance;
}

Vec3 PlayerSpot::GetLookAwayPoint() const
{
    return GetEntity().Position() + FromEuler(LookAwayRotation) * kForward;
}

Quat PlayerSpot::GetLookAwayRotation() const
{
    // Only a direction goes in, so a roll in `LookAwayRotation` has no effect.
    return Facing(GetLookAwayPoint() - GetEntity().Position());
}

Transform PlayerSpot::GetFeetPositionAndHeadRotation(float playerEyeHeight) const
{
    const Vec3 feet = GetFeetPosition();
    // Taller eyes look down more steeply: with a level spot 1.2 above the floor, its focus point
    // 0.5 ahead and eyes at 1.65, the gaze drops 0.45 over 0.5, about 42 degrees.
    return {feet, Facing(GetInteractFocusPoint() - (feet + kUp * playerEyeHeight))};
}

Transform PlayerSpot::GetPlayerPositionAndHeadRotation(float playerEyeHeight) const
{
    Transform place = GetFeetPositionAndHeadRotation(playerEyeHeight);
    place.position += kUp * playerEyeHeight;
    return place;
}

Base::Routine PlayerSpawnTrigger::Spawn()
{
    const auto& globals = GetWorld().Get<StageFramework::TrainingGlobals>();
    PlayerBase* rig = nullptr;
    // The navigator and the rig may appear in either order, so both are awaited.
    while (!globals.Navigator || !(rig = GetWorld().Single<PlayerBase>()) || !rig->IsInitialized())
        co_await Base::NextFrame();

    const bool isBack = globals.Navigator->IsValid() && globals.Navigator->IsBackFromLevel && _secondarySpot;
    rig->PlayerSpotSet(isBack ? *_secondarySpot : *_initialSpot, true);
}

} // namespace Player
