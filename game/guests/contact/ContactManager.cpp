/*
 * Turns the geometry between one guest and the trainee into flags, events and timers, once a
 * frame. Perceive runs first and stores the flags in the guest's shared state; the counters after
 * it read them through InContact, so another order would count by last frame's flags. Eye contact
 * time builds up only outside speech and option picking. A separate clock resets the dialog once
 * the trainee has stayed away long enough; StartOutOfConversation starts it and DialogOpens stops
 * it.
 */
#include "game/guests/contact/ContactManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/Services.h"
#include "game/guests/Thresholds.h"
#include "game/guests/contact/VisionController.h"
#include "game/guests/ik/IKControlManager.h"
#include "game/player/dialog/DialogController.h"

namespace Guest
{
namespace
{

using Player::ObservableType;

/// The cosine of about 29 degrees.
constexpr float kFeetFacingDot = 0.875f;

} // namespace

ContactManager::ContactManager(Npc& npc) : _npc(npc), _state(npc.State()) {}

void ContactManager::Update()
{
    const float seconds = _npc.GetTime().Delta();
    const bool isPaused = IsGamePaused(_npc.GetWorld());
    if (OutOfContactTimer > 0)
        OutOfContactTimer -= seconds;
    Perceive();
    CountContact(seconds, isPaused);
    // Contact or a pause only holds this clock. It goes on from where it stood, and only
    // StartOutOfConversation sets it back to zero.
    if (_isOutOfConversation && !isPaused && !InContact())
        CountOutOfConversation(seconds);
}

void ContactManager::Perceive()
{
    using namespace Thresholds;
    const VisionController& guest = _npc.VisionController();
    const VisionController& player = _npc.PlayerVisionController();
    const float playerAngle = guest.Angle(player);
    const float guestAngle = player.Angle(guest);
    // Only a gaze that is on target needs its ray.
    const bool isLineOfSight = std::min(playerAngle, guestAngle) <= EyeContactMaxAngle && guest.LineOfSight(player);

    // Observers read the flags as they hear each event, so each group is stored just before its events.
    Perception& now = _state.perception;
    // `now` refers to the shared state and `before` is a copy. An observer of one event therefore
    // sees this frame's values down to that group, and last frame's for the groups below it.
    const Perception before = now;
    const auto raiseOnChange = [&](bool Perception::*flag, ObservableType kind) {
        if (now.*flag != before.*flag)
            Raise(kind);
    };
    now.IsWatchedByPlayerVertical = player.AngleZoneVertical(guest);

    now.IsPlayerInSight = playerAngle <= EyeContactMaxAngle && isLineOfSight;
    now.IsPlayerInView = playerAngle <= NpcMaxViewAngle;
    now.IsPlayerInNearView = playerAngle <= NpcMaxNearSideViewAngle;
    raiseOnChange(&Perception::IsPlayerInView, ObservableType::PlayerInView);
    raiseOnChange(&Perception::IsPlayerInSight, ObservableType::PlayerInSight);

    now.IsNpcInSight = guestAngle <= EyeContactMaxAngle && isLineOfSight;
    now.IsNpcInView = guestAngle <= PlayerMaxViewAngle;
    raiseOnChange(&Perception::IsNpcInView, ObservableType::NpcInView);
    raiseOnChange(&Perception::IsNpcInSight, ObservableType::NpcInSight);

    const int metres = guest.DistanceTo(player);
    now.IsWithinConversationDistance = metres <= DistanceMaxConversation;
    now.IsWithinAddressingDistance = metres <= DistanceMaxAddressing;
    now.IsWithinHearingDistance = metres <= DistanceMaxHearing;
    if (now.IsWithinConversationDistance != before.IsWithinConversationDistance ||
        now.IsWithinAddressingDistance != before.IsWithinAddressingDistance ||
        now.IsWithinHearingDistance != before.IsWithinHearingDistance)
        Raise(ObservableType::Distance);

    now.HasEyeContact = std::max(playerAngle, guestAngle) < EyeContactMaxAngle && isLineOfSight;
    raiseOnChange(&Perception::HasEyeContact, ObservableType::EyeContact);
}

void ContactManager::CountContact(float seconds, bool isPaused)
{
    const bool isPicking = _npc.GetWorld().Get<Dialog::DialogController>().PickingOption;
    if (isPicking || IsSpokenTo() || _npc.SpeechManager().IsSpeaking())
    {
        PickingTime += isPicking ? seconds : 0;
        // Zeroed in each frame of an exchange, so the addition below leaves at most one frame's
        // seconds. The countdown also stands still meanwhile.
        EyeContactTime = 0;
    }
    else if (NotInterestedCountdown > 0 && !isPaused)
    {
        NotInterestedCountdown = std::max(NotInterestedCountdown - seconds, 0.0f);
        if (NotInterestedCountdown == 0)
        {
            _state.SetHasConversationStopped(false);
            _state.SetHadContact(false);
        }
    }

    if (InContact())
    {
        if (NotInterestedCountdown <= 0 && !isPaused)
            EyeContactTime += seconds;
    }
    else if (EyeContactTime != 0)
    {
        // A nonzero time means that contact has just ended, so this runs once per loss. Contact
        // lost during speech or option picking leaves the blocker as it is, because the time was
        // zeroed above.
        _npc.ToggleConversationBlocker(false);
        EyeContactTime = 0;
    }
}

void ContactManager::CountOutOfConversation(float seconds)
{
    _outOfConversationTimer += seconds;
    if (_outOfConversationTimer <= Thresholds::DialogResetSeconds)
        return;
    LogInfo("[ContactManager]" + _npc.Name() + ": Reset Dialog Triggered.");
    // Cleared before the reset, so that there is one reset per start and a start made during the
    // reset itself would be kept.
    _isOutOfConversation = false;
    _npc.ResetDialog();
}

bool ContactManager::InContact() const
{
    if (!_state.IsNpcInSight() || !_state.IsWatchedByPlayerVertical() || !_state.IsWithinAddressingDistance())
        return false;
    return _state.IsPlayerInView() || IsFeetFacingPlayer() ||
           (_state.IsPlayerInNearView() && _state.IsWithinConversationDistance());
}

bool ContactManager::IsFeetFacingPlayer() const
{
    // The turn of the body counts here, not that of the head. A trainee 2 m ahead and 1 m aside
    // gives 2 / 2.236 = 0.894 and passes; 1.2 m aside gives 0.857 and fails.
    const Entity& root = _npc.NpcTransform();
    return glm::dot(root.Forward(), Engine::Normalized(_npc.PlayerTransform().Position() - root.Position())) >=
           kFeetFacingDot;
}

bool ContactManager::Ready() const
{
    const NpcSpeechManager& speech = _npc.SpeechManager();
    return !speech.IsListening() && !speech.IsSpeaking() && !speech.IsSpokenTo() && !_state.IsExpelled();
}

bool ContactManager::IsSpokenTo() const
{
    return _npc.SpeechManager().IsSpokenTo();
}

void ContactManager::DialogOpens()
{
    SetHasPickedOption(false);
    _isOutOfConversation = false;
}

void ContactManager::SetHasPickedOption(bool hasPicked)
{
    // An unchanged value leaves early, so withdrawing a pick that was never made does not reset
    // the contact time.
    if (hasPicked == HasPickedOption())
        return;
    _state.SetIsDialogSelected(hasPicked);
    if (!hasPicked)
        EyeContactTime = 0;
}

void ContactManager::StartOutOfConversation()
{
    LogInfo("[ContactManager] " + _npc.Name() + ": Start out of conversation timer.");
    // With this flag down, the next request to look at the trainee gets through, while a request
    // to stop looking counts as already done unless it is forced.
    _isLookingStarted = false;
    _isOutOfConversation = true;
    _outOfConversationTimer = 0;
}

void ContactManager::SetLookAtPlayer(bool doLook, bool forceDoLook)
{
    using IKControls::IKState;
    // Forcing repeats a request that is already in effect, but it does not get past an expulsion.
    if ((!forceDoLook && _isLookingStarted == doLook) || _state.IsExpelled())
        return;
    _isLookingStarted = doLook;
    _npc.GetWorld().Get<IKControls::IKControlManager>().ChangeIKState(_npc,
                                                                      doLook ? IKState::LookPlayer : IKState::LookIdly);
    _npc.ToggleConversationBlocker(doLook);
    if (doLook)
        Raise(ObservableType::NpcSelectable);
}

bool ContactManager::ClickedOn() const
{
    Engine::World& world = _npc.GetWorld();
    const Engine::Camera* camera = Engine::Camera::Main(world);
    if (!camera)
        return false;
    const auto hit =
        world.Get<Engine::Physics>().CastRay(camera->ScreenRay(world.Get<Engine::Input>().MousePosition()));
    return hit && hit->collider->HasTag("Npc");
}

void ContactManager::Raise(ObservableType kind) const
{
    Announce(_npc.GetWorld(), kind, &_npc);
}

} // namespace Guest
