#pragma once

#include "game/guests/ai/NpcContext.h"

/// What a guest's decision graph can make it do. Times are in seconds.
namespace Guest::Actions
{

using ActionPtr = std::shared_ptr<Engine::AiAction<NpcContext>>;

// Contact

[[nodiscard]] ActionPtr LookAtPlayer(bool doLook);
[[nodiscard]] ActionPtr NotInterestedCoolDown(float coolDown);
[[nodiscard]] ActionPtr ResetDialog();
/// How long the guest waits once contact is lost: the long time applies during a conversation.
[[nodiscard]] ActionPtr SetOutOfContactTimer(float waitShort = 2, float waitLong = 5, float waitAtFinalTarget = 10);
[[nodiscard]] ActionPtr ToggleHadContact(bool hadContact);
[[nodiscard]] ActionPtr ToggleIsInContactCoolDown(bool isInContactCoolDown);
[[nodiscard]] ActionPtr TurnToPlayer(bool fastTurn = false);

// The visit

[[nodiscard]] ActionPtr DoLeaveIfInPay();
[[nodiscard]] ActionPtr DoneWaiting();
[[nodiscard]] ActionPtr LeaveStore();
[[nodiscard]] ActionPtr LogMessage(const std::string& message, bool doBreak = false);
[[nodiscard]] ActionPtr PickupBag();
[[nodiscard]] ActionPtr PickupTarget();
[[nodiscard]] ActionPtr PlaceProductOnCounter();
[[nodiscard]] ActionPtr SetNpcWait(bool doNpcWait);
[[nodiscard]] ActionPtr SetPhase(PhaseType phaseType);
/// The long wait applies during a conversation.
[[nodiscard]] ActionPtr WaitCountdown(float shortWait = 2, float longWait = 5);

// The queue

[[nodiscard]] ActionPtr SetIsQueuing();
[[nodiscard]] ActionPtr SetPreQueueTarget();
/// Marks the guest as queuing or paying, once for each spot that it is given.
[[nodiscard]] ActionPtr SetQueueStatus();
/// Sends the guest as far up the queue as it may go.
[[nodiscard]] ActionPtr SetQueueTarget();

// Movement

[[nodiscard]] ActionPtr ForceNewExitTarget();
[[nodiscard]] ActionPtr ForceNewWanderTarget();
[[nodiscard]] ActionPtr LookAtTargetAtLocation();
[[nodiscard]] ActionPtr PauseToggle(bool doPause, float pauseDelay = 0);
[[nodiscard]] ActionPtr RecalculateAndMove();
[[nodiscard]] ActionPtr ResumeMoving();
[[nodiscard]] ActionPtr SetTargetType(TargetType targetType);
[[nodiscard]] ActionPtr SetTempFallbackTarget(float duration);
[[nodiscard]] ActionPtr SetTurnAngles();
[[nodiscard]] ActionPtr SlowDown(bool isSlowWalking);
/// Also forgets what the guest was to face.
[[nodiscard]] ActionPtr SlowDownToPause(bool fastState, float pauseDelay);
[[nodiscard]] ActionPtr StartMoving(const std::string& comment = {});
[[nodiscard]] ActionPtr TurnToLastTarget();

} // namespace Guest::Actions
