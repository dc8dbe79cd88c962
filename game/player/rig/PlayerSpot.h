#pragma once

#include "engine/physics/Physics.h"

namespace Player
{

/// A place where the trainee is put to do something, such as in front of the TV.
class PlayerSpot final : public Engine::Component
{
public:
    bool LockHead = false;
    bool LockMovement = false;
    /// Feet on the floor below the spot and eyes on its focus point. Otherwise the spot's own place is used as it is.
    bool UseInteractionSpot = true;
    /// How far ahead of the spot its focus point lies.
    float InteracionDistance = 0.5f;
    /// Where the trainee turns to when released, as angles in the world. Zero means no turn.
    Engine::Vec3 LookAwayRotation{0};
    /// Added to the trainee's position when released with a turn.
    Engine::Vec3 LookAwayPositionOffset{0};

    Base::Event<> OnActivation;
    /// Raised when a spot in use lets the trainee go.
    Base::Event<> OnDeactivation;

    void ActivateSpot();
    void DeactivateSpot();
    [[nodiscard]] bool IsCurrentlyUsed() const { return _isCurrentlyUsed; }
    [[nodiscard]] bool HideMenu() const { return LockHead || LockMovement; }

    /// What counts as the floor below a spot.
    [[nodiscard]] static Engine::LayerMask GetLayerMask();
    [[nodiscard]] Engine::Vec3 GetFeetPosition() const;
    [[nodiscard]] Engine::Vec3 GetInteractFocusPoint() const;
    [[nodiscard]] Engine::Vec3 GetLookAwayPoint() const;
    [[nodiscard]] Engine::Quat GetLookAwayRotation() const;
    [[nodiscard]] Engine::Transform GetPositionAndRotation() const { return GetEntity().Global(); }
    [[nodiscard]] Engine::Transform GetFeetPositionAndHeadRotation(float playerEyeHeight) const;
    /// The same, with the position of the eyes.
    [[nodiscard]] Engine::Transform GetPlayerPositionAndHeadRotation(float playerEyeHeight) const;

private:
    bool _isCurrentlyUsed = false;
};

/// Puts the trainee on the scene's first spot, or on the second when a logged-in trainee comes back from a lesson.
class PlayerSpawnTrigger final : public Engine::Component
{
public:
    explicit PlayerSpawnTrigger(PlayerSpot& initialSpot, PlayerSpot* secondarySpot = nullptr)
        : _initialSpot(initialSpot), _secondarySpot(secondarySpot)
    {
    }

    void OnStart() override { StartRoutine(Spawn()); }

private:
    Base::Routine Spawn();

    Engine::Handle<PlayerSpot> _initialSpot;
    Engine::Handle<PlayerSpot> _secondarySpot;
};

} // namespace Player
