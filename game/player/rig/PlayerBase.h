#pragma once

#include "engine/audio/AudioSource.h"
#include "stage/wiring/Variables.h"

namespace Player
{

class PlayerInteraction;
class PlayerSpot;

/// The trainee's body and head in a scene: their locks, and the ways of putting them somewhere.
/// Found by `world.Single<PlayerBase>()`, and ready from its start on.
class PlayerBase : public Engine::Component
{
public:
    StageFramework::FloatVariable PlayerHeadHeight{1.65f};
    /// A glide over one metre or less takes 0.9 s divided by this.
    StageFramework::FloatVariable PlayerTransitionSpeed{2.5f};
    StageFramework::TransformVariable PlayerTransform;
    StageFramework::TransformVariable PlayerHeadTransform;
    /// No walking while true.
    StageFramework::BoolVariable PlayerUIActive{false};
    /// No looking while true.
    StageFramework::BoolVariable PlayerHeadLock{false};

    Base::Event<> Initialized;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsMovementLocked() const { return _isMovementLocked; }
    [[nodiscard]] bool IsHeadLocked() const { return _isHeadLocked; }
    [[nodiscard]] Engine::Entity& Body() const { return *_player; }
    [[nodiscard]] Engine::Entity& Head() const { return _playerHead ? *_playerHead : *_player; }
    /// The trainee's voice.
    [[nodiscard]] Engine::AudioSource* AudioSource() const { return _audioSource; }
    [[nodiscard]] Player::PlayerInteraction* PlayerInteraction() const;

    void ToggleLockMovement(bool isLocked, bool toggleHideMenu);
    /// A locked head follows the cursor a little, except with `initLerp`, when the rig is turning it.
    void ToggleLockHead(bool isLocked, bool initLerp);

    /// After a glide, walking stays locked until the spot is released, whatever the spot says.
    void PlayerSpotSet(const PlayerSpot& playerSpot, bool instant);
    void PlayerSpotRelease(const PlayerSpot& playerSpot);
    void Teleport(Engine::Vec3 location, Engine::Quat orientation);
    void TeleportWithLookAt(Engine::Vec3 feetLocation, Engine::Vec3 lookAtPoint);
    /// Turns the head to a point, and locks head and walking.
    void FocusSet(Engine::Vec3 focusPoint);
    void FocusRelease();

    /// There is no rig for a headset.
    [[nodiscard]] static bool IsVR() { return false; }
    void InitPlatformSpecific() { _isInitialized = true; }
    /// This rig is the same before and after a login.
    void OnLoginAccepted() {}

    void OnStart() override;

protected:
    virtual void PlacePlayerPlatformSpecific(Engine::Vec3 pos, Engine::Quat rot, bool headLock, bool instant);
    virtual void ReleasePlayerPlatformSpecific(Engine::Vec3 positionOffset, Engine::Quat rot);
    virtual void HeadReset();

private:
    Base::Routine ToPlayerSpotSequence(Engine::Vec3 location, Engine::Quat orientation, bool headLock, bool instant);
    Base::Routine PlayerSpotReleaseSequence(Engine::Vec3 positionOffset, Engine::Quat orientation);
    Base::Routine NextUnpausedFrame();
    void FindBody();
    void Aim(Engine::Quat orientation);
    void SetLocks(bool isLocked);

    Engine::Handle<Engine::Entity> _player;
    Engine::Handle<Engine::Entity> _playerHead;
    Engine::Handle<Engine::AudioSource> _audioSource;
    Engine::RoutineId _playerSpotSequence{};
    Engine::RoutineId _playerSpotReleaseSequence{};
    Engine::RoutineId _focusTurn{}; ///< The glide, when `FocusSet` started it.
    bool _isInitialized = false;
    bool _isMovementLocked = false;
    bool _isHeadLocked = false;
};

} // namespace Player
