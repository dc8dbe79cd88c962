#pragma once

#include "game/guests/ai/NpcContext.h"
#include "game/guests/walking/AgentController.h"

/// The questions that a guest's decision graph can ask. Each call makes a new scorer, with timers of its own.
/// A scorer gives its score when the condition that it is named after holds, and otherwise 0.
namespace Guest::Scorers
{

using ScorerPtr = std::shared_ptr<Engine::Scorer<NpcContext>>;

[[nodiscard]] ScorerPtr Not(ScorerPtr scorer);
[[nodiscard]] ScorerPtr All(Engine::ScorerList<NpcContext> parts);
[[nodiscard]] ScorerPtr Any(Engine::ScorerList<NpcContext> parts);
/// Asks `scorer` once a frame and repeats its answer, for a timer that two options share.
[[nodiscard]] ScorerPtr OncePerDecision(ScorerPtr scorer);

// Contact

/// At least this long.
[[nodiscard]] ScorerPtr EyeContactTime(float timeSeconds);
[[nodiscard]] ScorerPtr HadContact();
[[nodiscard]] ScorerPtr IsExpelled();
[[nodiscard]] ScorerPtr IsFeetFacingPlayer();
[[nodiscard]] ScorerPtr IsInContact();
[[nodiscard]] ScorerPtr IsInContactCoolDown();
[[nodiscard]] ScorerPtr IsLookingAtPlayer();
[[nodiscard]] ScorerPtr IsWithinAddressingDistance();
[[nodiscard]] ScorerPtr NotInterested();
/// It is still running.
[[nodiscard]] ScorerPtr OutOfContactTimer();

// Dialog

[[nodiscard]] ScorerPtr Decided();
[[nodiscard]] ScorerPtr HasConversationStopped();
[[nodiscard]] ScorerPtr InConversation();
[[nodiscard]] ScorerPtr Listening();
/// In a conversation with anyone.
[[nodiscard]] ScorerPtr PickingOption();
[[nodiscard]] ScorerPtr PickingTimedOut(float time);
[[nodiscard]] ScorerPtr Speaking();
[[nodiscard]] ScorerPtr Spoken();
[[nodiscard]] ScorerPtr SpokenTo();
[[nodiscard]] ScorerPtr StartedComplaint();
[[nodiscard]] ScorerPtr StartedHelp();

// The visit

[[nodiscard]] ScorerPtr DoneEntering();
[[nodiscard]] ScorerPtr DoneWaiting();
[[nodiscard]] ScorerPtr Following();
[[nodiscard]] ScorerPtr HasTargetPickedUp();
[[nodiscard]] ScorerPtr IsAllowedToPickupTarget();
[[nodiscard]] ScorerPtr IsAtTargetLocation();
[[nodiscard]] ScorerPtr IsBlockingDecisionMaking();
[[nodiscard]] ScorerPtr IsInStore();
[[nodiscard]] ScorerPtr IsMinimalSearchingTimeDone();
[[nodiscard]] ScorerPtr IsNextQueueSpotFree();
[[nodiscard]] ScorerPtr IsNpcWaiting();
/// The game is.
[[nodiscard]] ScorerPtr IsPaused();
[[nodiscard]] ScorerPtr IsPaying();
[[nodiscard]] ScorerPtr IsQueuing();
[[nodiscard]] ScorerPtr IsReaching();
[[nodiscard]] ScorerPtr Motive(Guest::Motive goalMotive);
[[nodiscard]] ScorerPtr Phase(PhaseType goalType);

// Movement

[[nodiscard]] ScorerPtr Calculating();
[[nodiscard]] ScorerPtr HasArrived();
[[nodiscard]] ScorerPtr HasNoVelocity();
[[nodiscard]] ScorerPtr HasPath();
[[nodiscard]] ScorerPtr IsAgentState(AgentController::AgentState agentState);
[[nodiscard]] ScorerPtr IsFacingTarget();
/// Walking has brought the guest no nearer for this long.
[[nodiscard]] ScorerPtr IsHeldUp(float timeSeconds);
[[nodiscard]] ScorerPtr IsTargetPreQueue();
[[nodiscard]] ScorerPtr Moving();
/// The locomotion is.
[[nodiscard]] ScorerPtr Paused();
[[nodiscard]] ScorerPtr SlowingDown();
[[nodiscard]] ScorerPtr Target(TargetType type);
[[nodiscard]] ScorerPtr Turning();
/// At the shop's enter spot, or else at the guest's own exit.
[[nodiscard]] ScorerPtr HasArrivedAtEnterLeave(bool doCheckEnter);

// Timers and chance

/// Scores once every so many seconds, for as long as it keeps being asked.
[[nodiscard]] ScorerPtr Timer(float timeSeconds, std::string comment);
/// The guest has lingered at its destination for its `DecisionTime`.
[[nodiscard]] ScorerPtr ArrivedTimer();
/// The guest has got nowhere for this long. Scoring starts that time over.
[[nodiscard]] ScorerPtr NoForwardVelocityTimer(float actionTime);
/// Gives a drawn number in place of a fixed score.
[[nodiscard]] ScorerPtr RandomScore(float low, float high);

} // namespace Guest::Scorers
