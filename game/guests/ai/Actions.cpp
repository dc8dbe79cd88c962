/*
 * Turns the verbs of the decision graph into action objects. A factory captures its settings by
 * value when it is called; the effect runs later, when the action is executed, and works on the
 * guest in the context passed in. Since the actions hold no guest of their own, that context alone
 * decides who is affected. The effects mostly hand over to the guidance, the agent, the contact
 * and speech managers or the state. For the queue, `SetQueueTarget` must come before
 * `SetQueueStatus`, as it leaves the result that the latter applies.
 */
#include "game/guests/ai/Actions.h"

#include "game/guests/NpcSpeechManager.h"
#include "game/guests/Services.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/walking/AgentController.h"
#include "game/guests/walking/NpcGuidance.h"
#include "game/guests/walking/WaypointManager.h"

namespace Guest::Actions
{
namespace
{

using SpeedState = AgentController::SpeedState;

// Adapts a plain function to the engine's action interface, so that a new action needs a lambda
// rather than a class.
class Effect final : public Engine::AiAction<NpcContext>
{
public:
    explicit Effect(std::function<void(NpcContext&)> effect) : _effect(std::move(effect)) {}
    void Execute(NpcContext& context) override { _effect(context); }

private:
    std::function<void(NpcContext&)> _effect;
};

ActionPtr Do(std::function<void(NpcContext&)> effect)
{
    return std::make_shared<Effect>(std::move(effect));
}

} // namespace

// Contact

ActionPtr LookAtPlayer(bool doLook)
{
    return Do([=](NpcContext& c) { c.ContactManager.SetLookAtPlayer(doLook); });
}

ActionPtr NotInterestedCoolDown(float coolDown)
{
    // A `coolDown` of 0 clears a countdown that is under way, and still puts the walk back to
    // normal speed.
    return Do([=](NpcContext& c) {
        c.Agent.ToggleSpeedState(SpeedState::Normal);
        c.ContactManager.NotInterestedCountdown = coolDown;
    });
}

ActionPtr ResetDialog()
{
    return Do([](NpcContext& c) { c.Npc.ResetDialog(); });
}

ActionPtr SetOutOfContactTimer(float waitShort, float waitLong, float waitAtFinalTarget)
{
    return Do([=](NpcContext& c) {
        // The target's location outranks the conversation. With the defaults a guest there gets 10
        // seconds, unless its conversation has stopped; otherwise it gets 5 in a conversation and
        // 2 outside one.
        if (c.State.IsAtTargetLocation() && !c.State.HasConversationStopped())
            c.ContactManager.OutOfContactTimer = waitAtFinalTarget;
        else
            c.ContactManager.OutOfContactTimer = c.SpeechManager.InConversation() ? waitLong : waitShort;
    });
}

ActionPtr ToggleHadContact(bool hadContact)
{
    return Do([=](NpcContext& c) { c.State.SetHadContact(hadContact); });
}

ActionPtr ToggleIsInContactCoolDown(bool isInContactCoolDown)
{
    return Do([=](NpcContext& c) { c.State.IsInContactCoolDown = isInContactCoolDown; });
}

ActionPtr TurnToPlayer(bool fastTurn)
{
    // The trainee's position is read when the action runs, so the guest turns to where the trainee
    // stands then.
    return Do([=](NpcContext& c) { c.Agent.TurnToPoint(c.Npc.PlayerTransform().Position(), fastTurn); });
}

// The visit

ActionPtr DoLeaveIfInPay()
{
    return Do([](NpcContext& c) {
        // A guest in the phase `Pay` that has not been marked as paying, such as one still
        // queuing, stays.
        if (c.State.Phase() == PhaseType::Pay && c.State.IsPaying())
            c.State.SetPhase(PhaseType::Leave);
    });
}

ActionPtr DoneWaiting()
{
    return Do([](NpcContext& c) { c.State.SetIsNpcWaiting(false); });
}

ActionPtr LeaveStore()
{
    return Do([](NpcContext& c) { c.Guidance.LeaveStore(); });
}

ActionPtr LogMessage(const std::string& message, bool doBreak)
{
    // `[=]` copies the string behind the reference, so the caller's string need not outlive this
    // call.
    return Do([=](NpcContext& c) {
        const std::string prefix = "AI: >>> Guest(" + c.Npc.Name() + ")";
        c.Npc.GetLog().Info(prefix + " LogMessage: " + message);
        if (doBreak)
            c.Npc.GetLog().Warning(prefix + ", Break Point Triggered, only supported in Editor.");
    });
}

ActionPtr PickupBag()
{
    return Do([](NpcContext& c) { c.Guidance.PickUpBag(); });
}

ActionPtr PickupTarget()
{
    return Do([](NpcContext& c) { c.Guidance.PickupItem(); });
}

ActionPtr PlaceProductOnCounter()
{
    return Do([](NpcContext& c) { c.Guidance.PlaceProductOnCounter(); });
}

ActionPtr SetNpcWait(bool doNpcWait)
{
    return Do([=](NpcContext& c) { c.State.SetIsNpcWaiting(doNpcWait); });
}

ActionPtr SetPhase(PhaseType phaseType)
{
    return Do([=](NpcContext& c) { c.State.SetPhase(phaseType); });
}

ActionPtr WaitCountdown(float shortWait, float longWait)
{
    return Do(
        [=](NpcContext& c) { c.SpeechManager.WaitCountdown(c.SpeechManager.InConversation() ? longWait : shortWait); });
}

// The queue

ActionPtr SetIsQueuing()
{
    return Do([](NpcContext& c) { c.State.SetIsQueuing(true); });
}

ActionPtr SetPreQueueTarget()
{
    return Do([](NpcContext& c) {
        c.Agent.NewTarget(c.Waypoints().GetPreQueueSpot(), &c.Waypoints().GetPaymentLookTarget(), true);
    });
}

ActionPtr SetQueueStatus()
{
    return Do([](NpcContext& c) {
        // `std::exchange` raises the flag and returns its old value, so just the first run after
        // `SetQueueTarget` gets past here. Later runs leave the two states as they are.
        if (std::exchange(c.Guidance.QueueStatusChecked, true))
            return;
        c.State.SetIsQueuing(!c.Guidance.StoredFinalPayStatus);
        c.State.SetIsPaying(c.Guidance.StoredFinalPayStatus);
    });
}

ActionPtr SetQueueTarget()
{
    return Do([](NpcContext& c) {
        const auto given = c.Waypoints().GetPaymentSpot(c.Npc.Id());
        LogInfo("Npc " + c.Npc.Name() + " has final target assigned? " + (given.isFinalPayment ? "True" : "False"));
        c.State.SetIsPaying(given.isFinalPayment);
        c.Guidance.StoredFinalPayStatus = given.isFinalPayment;
        // Lowered for every new spot, so that `SetQueueStatus` applies the stored answer once
        // more.
        c.Guidance.QueueStatusChecked = false;
        if (!given.isFinalPayment)
        {
            c.Agent.NewTarget(given.spot, &c.Waypoints().GetPaymentLookTarget(), true);
            return;
        }
        // The paying spot becomes the guidance's current target, which is also what
        // `TurnToLastTarget` turns to. A queue spot goes straight to the agent instead.
        c.Guidance.CurrentTarget = given.spot;
        c.Guidance.StartMoving();
    });
}

// Movement

ActionPtr ForceNewExitTarget()
{
    return Do([](NpcContext& c) { c.Guidance.ForceNewExitTarget(); });
}

ActionPtr ForceNewWanderTarget()
{
    return Do([](NpcContext& c) { c.Guidance.ForceNewWanderTarget(); });
}

ActionPtr LookAtTargetAtLocation()
{
    return Do([](NpcContext& c) {
        if (!c.State.IsAtLocation())
            return;
        c.ContactManager.SetLookAtPlayer(false);
        c.Guidance.LookAtLastTarget();
    });
}

ActionPtr PauseToggle(bool doPause, float pauseDelay)
{
    return Do([=](NpcContext& c) {
        // `pauseDelay` counts for the pause alone; resuming ignores it. The last argument is false
        // here and true in `SlowDownToPause`, which also drops what the guest was to face.
        if (doPause)
            c.Agent.SlowDownToPause(pauseDelay, false, false);
        else
            c.Guidance.Resume();
    });
}

ActionPtr RecalculateAndMove()
{
    return Do([](NpcContext& c) { c.Guidance.RecalculateAndMove(); });
}

ActionPtr ResumeMoving()
{
    return Do([](NpcContext& c) { c.Guidance.Resume(); });
}

ActionPtr SetTargetType(TargetType targetType)
{
    return Do([=](NpcContext& c) { c.Guidance.SetTargetTypes(targetType); });
}

ActionPtr SetTempFallbackTarget(float duration)
{
    return Do([=](NpcContext& c) { c.Guidance.DoTempFallbackTarget(duration); });
}

ActionPtr SetTurnAngles()
{
    return Do([](NpcContext& c) { c.Agent.SetTurnAngles(); });
}

ActionPtr SlowDown(bool isSlowWalking)
{
    return Do([=](NpcContext& c) { c.Agent.ToggleSpeedState(isSlowWalking ? SpeedState::Slow : SpeedState::Normal); });
}

ActionPtr SlowDownToPause(bool fastState, float pauseDelay)
{
    return Do([=](NpcContext& c) { c.Agent.SlowDownToPause(pauseDelay, fastState, true); });
}

ActionPtr StartMoving(const std::string& comment)
{
    return Do([=](NpcContext& c) {
        c.Npc.GetLog().Info("[Locomotion] AI Start moving " + comment);
        c.Guidance.StartMoving();
    });
}

ActionPtr TurnToLastTarget()
{
    return Do([](NpcContext& c) {
        // Without a target the turn is left out, but `LookAtLastTarget` still runs.
        if (c.Guidance.CurrentTarget)
            c.Agent.TurnToPoint(c.Guidance.CurrentTarget->Position(), false);
        c.Guidance.LookAtLastTarget();
    });
}

} // namespace Guest::Actions
