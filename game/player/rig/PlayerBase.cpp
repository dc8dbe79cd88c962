/*
 * Finds the trainee's body and head, and moves them to spots, focus points and teleport targets.
 * Glides run as routines that write the body's position and the head's rotation a little each
 * frame, with walking and looking locked so that player input does not work against them. Where
 * there is a head, a glide turns only that, and `Aim` brings the body round at the end. Setting or
 * releasing a spot first stops the routine that would fight with it.
 */
#include "game/player/rig/PlayerBase.h"

#include "engine/scene/World.h"
#include "game/player/dialog/PlayerInteraction.h"
#include "game/player/events/PauseManager.h"
#include "game/player/hud/PlayerUIManager.h"
#include "game/player/rig/FPSLookController.h"
#include "game/player/rig/PlayerSpot.h"

using namespace Engine;

namespace Player
{
namespace
{

// Each step closes a growing share of what is left, so by this progress nothing visible remains.
constexpr float kGlideEnd = 0.9f;
// A release turn ends this near its target, and `Aim` closes the rest in one step.
constexpr float kCloseEnoughDegrees = 5;

// Keeps the body upright: pitch belongs to the head alone.
Quat YawOnly(Quat orientation)
{
    return FromEuler({0, ToEuler(orientation).y, 0});
}

Quat WithoutRoll(Quat orientation)
{
    const Vec3 angles = ToEuler(orientation);
    return FromEuler({angles.x, angles.y, 0});
}

} // namespace

void PlayerBase::OnStart()
{
    // The body must be found before `InitPlatformSpecific` marks the rig as initialized, since
    // `PlayerSpawnTrigger` places the trainee as soon as it sees that.
    FindBody();
    InitPlatformSpecific();
    Initialized.Raise();
}

void PlayerBase::FindBody()
{
    _player = GetWorld().FindByTag("Player");
    if (!_player)
        return GetLog().Warning("@PlayerBase, no player object was found by its tag.");
    PlayerTransform.SetValue(_player);

    _playerHead = _player->FindChild("PlayerHead");
    if (!_playerHead)
        return GetLog().Warning("@PlayerBase, the player object has no \"PlayerHead\" child.");
    PlayerHeadTransform.SetValue(_playerHead);
    _audioSource = _playerHead->Find<Engine::AudioSource>();
}

PlayerInteraction* PlayerBase::PlayerInteraction() const
{
    return _player ? _player->FindInChildren<Player::PlayerInteraction>() : nullptr;
}

void PlayerBase::ToggleLockMovement(bool isLocked, bool toggleHideMenu)
{
    _isMovementLocked = isLocked;
    PlayerUIActive.SetValue(isLocked);
    if (const auto* hud = GetWorld().Single<UI::PlayerUIManager>(); hud && hud->MenuManager)
        hud->MenuManager->CollapseMenu(isLocked && toggleHideMenu);
}

void PlayerBase::ToggleLockHead(bool isLocked, bool initLerp)
{
    using enum FPSLookController::LookMode;
    _isHeadLocked = isLocked;
    // Unlocking gives the view back whatever `initLerp` says. A lock with it turns the controller
    // off, so that a routine can write the head's rotation alone.
    if (auto* look = GetWorld().Single<FPSLookController>())
        look->ChangeControllerState(!isLocked ? Free : initLerp ? Disabled : Cursor, false);
    if (const auto* hud = GetWorld().Single<UI::PlayerUIManager>(); hud && hud->LockHeadPanel)
        hud->LockHeadPanel->SetShown(isLocked);
}

void PlayerBase::PlayerSpotSet(const PlayerSpot& playerSpot, bool instant)
{
    // A release still running would go on turning the head, and would undo the new locks when it
    // ends.
    StopRoutine(_playerSpotReleaseSequence);
    ToggleLockMovement(playerSpot.LockMovement, playerSpot.HideMenu());
    const Transform target = playerSpot.UseInteractionSpot
                                 ? playerSpot.GetFeetPositionAndHeadRotation(PlayerHeadHeight.CurrentValue)
                                 : playerSpot.GetPositionAndRotation();
    PlacePlayerPlatformSpecific(target.position, target.rotation, playerSpot.LockHead, instant);
}

void PlayerBase::PlayerSpotRelease(const PlayerSpot& playerSpot)
{
    // Were the glide to the spot left running, its end would apply the spot's head lock after the
    // release.
    StopRoutine(_playerSpotSequence);
    // A zero rotation skips the routine altogether, so the position offset is then ignored too.
    if (playerSpot.LookAwayRotation != Vec3(0))
        ReleasePlayerPlatformSpecific(playerSpot.LookAwayPositionOffset, playerSpot.GetLookAwayRotation());
    else
        SetLocks(false);
}

void PlayerBase::Teleport(Vec3 location, Quat orientation)
{
    _player->Place(location, YawOnly(orientation));
    // Comes after placing, because the look is re-centred on the head as it stands at that moment.
    HeadReset();
}

void PlayerBase::TeleportWithLookAt(Vec3 feetLocation, Vec3 lookAtPoint)
{
    _player->SetPosition(feetLocation);
    // Aims from the eyes, not the feet: with a head height of 1.65, a point 1.65 above the feet
    // gives a level gaze.
    Aim(Facing(lookAtPoint - (feetLocation + kUp * PlayerHeadHeight.CurrentValue)));
    HeadReset();
}

void PlayerBase::FocusSet(Vec3 focusPoint)
{
    // The current position is the target, so this glide only turns.
    PlacePlayerPlatformSpecific(_player->Position(), Facing(focusPoint - Head().Position()), true, false);
    _focusTurn = _playerSpotSequence;
}

void PlayerBase::FocusRelease()
{
    // Stops only the turn that `FocusSet` started; a glide to a spot begun since then has another
    // id and runs on.
    StopRoutine(_focusTurn);
    SetLocks(false);
}

void PlayerBase::PlacePlayerPlatformSpecific(Vec3 pos, Quat rot, bool headLock, bool instant)
{
    StopRoutine(_playerSpotSequence);
    _playerSpotSequence = StartRoutine(ToPlayerSpotSequence(pos, rot, headLock, instant));
}

void PlayerBase::ReleasePlayerPlatformSpecific(Vec3 positionOffset, Quat rot)
{
    GetLog().Info("[PlayerBase] ReleasePlayerPlatformSpecific");
    StopRoutine(_playerSpotReleaseSequence);
    _playerSpotReleaseSequence = StartRoutine(PlayerSpotReleaseSequence(positionOffset, rot));
}

void PlayerBase::HeadReset()
{
    if (auto* look = GetWorld().Single<FPSLookController>())
        look->ResetSettings();
}

Base::Routine PlayerBase::ToPlayerSpotSequence(Vec3 location, Quat orientation, bool headLock, bool instant)
{
    if (!_player)
    {
        GetLog().Warning("Player not yet set. (is null)");
        co_return;
    }
    if (!instant)
        SetLocks(true);

    const Quat target = _playerHead ? WithoutRoll(orientation) : YawOnly(orientation);
    const Vec3 way = location - _player->Position();
    // The squared distance stretches the glide, within limits. Two metres give 4, so at a speed of
    // 2.5 it lasts 0.9 * 4 / 2.5 = 1.44 s. From about 3.2 metres on it stays at 10, or 3.6 s.
    const float slowness = glm::clamp(glm::dot(way, way), 1.0f, 10.0f);
    // An instant move starts past the end, so it skips the loop and its waits and goes straight to
    // the final placing.
    for (float t = instant ? 1 : 0; t < kGlideEnd;)
    {
        t += GetTime().Delta() * PlayerTransitionSpeed.CurrentValue / slowness;
        // Starts from where the body is now, not from where the glide began: steps with t at 0.1,
        // 0.2 and 0.3 leave 90, 72 and then about 50 percent of the way.
        _player->SetPosition(Lerp(_player->Position(), location, t));
        Head().SetRotation(Slerp(Head().Rotation(), target, t));
        co_await NextUnpausedFrame();
    }
    _player->SetPosition(location);
    Aim(orientation);
    // Must follow `Aim`, since changing the controller's mode re-centres the look.
    ToggleLockHead(headLock, false);
}

Base::Routine PlayerBase::PlayerSpotReleaseSequence(Vec3 positionOffset, Quat orientation)
{
    SetLocks(true);
    const Quat target = WithoutRoll(orientation);
    // A turn of 90 degrees gives 9, so at a speed of 2.5 it takes at most 3.24 s. The loop runs
    // only above 5 degrees, which keeps this divisor above 0.5 there.
    const float slowness = AngleBetween(Head().Rotation(), target) * 0.1f;
    // The offset is applied at once; only the turn is gradual.
    _player->SetPosition(_player->Position() + positionOffset);
    for (float t = 0; t < kGlideEnd && AngleBetween(Head().Rotation(), target) > kCloseEnoughDegrees;)
    {
        t = Clamp01(t + GetTime().Delta() * PlayerTransitionSpeed.CurrentValue / slowness);
        Head().SetRotation(Slerp(Head().Rotation(), target, t));
        co_await NextUnpausedFrame();
    }
    Aim(target);
    SetLocks(false);
}

// Waits at least one frame, then for as long as the game is paused, so a glide stands still during
// a pause.
Base::Routine PlayerBase::NextUnpausedFrame()
{
    do
        co_await Base::NextFrame();
    while (GetWorld().Get<Pause::PauseManager>().IsPaused());
}

void PlayerBase::Aim(Quat orientation)
{
    // The body goes first: the head is its child, and turning the body afterwards would swing the
    // head off its target.
    _player->SetRotation(YawOnly(orientation));
    if (_playerHead)
        _playerHead->SetRotation(WithoutRoll(orientation));
}

void PlayerBase::SetLocks(bool isLocked)
{
    ToggleLockHead(isLocked, true);
    ToggleLockMovement(isLocked, false);
}

} // namespace Player
