/*
 * Turns questions about a guest into scorer objects for a decision graph. Most factories here wrap
 * a lambda in a `Condition` through `When`; the lambda gets the context at each scoring, so it
 * reads the guest's state as it is then. `Not`, `All` and `Any` build larger questions out of
 * smaller ones. Some scorers are changed by being asked: `Timer`, `ArrivedTimer` and
 * `OncePerDecision` remember things between calls, and `NoForwardVelocityTimer` resets a count on
 * the agent. For those it matters how often they are asked, and by how many options.
 */
#include "game/guests/ai/Scorers.h"

#include "game/guests/NpcSpeechManager.h"
#include "game/guests/Services.h"
#include "game/guests/Thresholds.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/walking/NpcGuidance.h"
#include "game/guests/walking/WaypointManager.h"
#include "game/player/dialog/DialogController.h"

#include <fmt/core.h>

namespace Guest::Scorers
{
namespace
{

/// A timer that has not been asked for this long starts over.
constexpr double kTimerLapseSeconds = 1.5;
// Added to the agent's own error distance, so with an error of 0.3 a guest within 0.8 metres of
// its enter or exit spot is near enough.
constexpr float kSpotSlackMetres = 0.5f;

// Gives the inherited `score` when the predicate holds. That score has to be above 0, because
// `Not` and `OncePerDecision` take 0 or less for a no.
class Condition final : public Engine::Scorer<NpcContext>
{
public:
    explicit Condition(std::function<bool(NpcContext&)> holds) : _holds(std::move(holds)) {}
    float Score(NpcContext& context) override { return _holds(context) ? score : 0; }

private:
    std::function<bool(NpcContext&)> _holds;
};

// Draws again at every scoring, so two askings in one frame can differ. Wrapping it in
// `OncePerDecision` would keep only whether the draw was above 0, not the number.
class Dice final : public Engine::Scorer<NpcContext>
{
public:
    Dice(float low, float high) : _low(low), _high(high) {}
    float Score(NpcContext& context) override { return context.Npc.GetRandom().Real(_low, _high); }

private:
    float _low;
    float _high;
};

/// Tells a timer whether it has gone unasked for too long.
class Lapse
{
public:
    // Records this asking even when the answer is no, so it measures the gap between two askings
    // and not the time since a start. Asked at 10.0, 11.0 and 13.0, it answers no for the gap of
    // 1.0 and yes for the gap of 2.0.
    bool Check(double now) { return now - std::exchange(_lastAsked, now) > kTimerLapseSeconds; }

private:
    // Far enough in the past that the first asking counts as a lapse even at game time 0: 0 - (-3)
    // is more than 1.5. The timers rely on this to set their start.
    double _lastAsked = -2 * kTimerLapseSeconds;
};

// A mutable lambda keeps its captured state inside the one scorer made here, so two scorers from
// the same factory do not share a timer.
ScorerPtr When(std::function<bool(NpcContext&)> holds)
{
    return std::make_shared<Condition>(std::move(holds));
}

} // namespace

ScorerPtr Not(ScorerPtr scorer)
{
    // The inner scorer is really asked, so a timer inside it runs on and may restart. A yes gives
    // the new condition's own score, whatever the inner one's size.
    return When([scorer = std::move(scorer)](NpcContext& c) { return scorer->Score(c) <= 0; });
}

ScorerPtr All(Engine::ScorerList<NpcContext> parts)
{
    return std::make_shared<Engine::AllOf<NpcContext>>(std::move(parts));
}

ScorerPtr Any(Engine::ScorerList<NpcContext> parts)
{
    return std::make_shared<Engine::AnyOf<NpcContext>>(std::move(parts));
}

ScorerPtr OncePerDecision(ScorerPtr scorer)
{
    // Without this, the first option to ask a `Timer` that is due would restart it, and a second
    // option asking in the same frame would get a no. The start value of -1 matches no frame
    // counted from 0, so the first call does ask.
    return When([scorer = std::move(scorer), askedIn = std::int64_t{-1}, holds = false](NpcContext& c) mutable {
        if (std::exchange(askedIn, c.Npc.GetTime().Frame()) != c.Npc.GetTime().Frame())
            holds = scorer->Score(c) > 0;
        // Only the yes or no is kept; the size of the inner score is lost.
        return holds;
    });
}

// Contact

ScorerPtr EyeContactTime(float timeSeconds)
{
    return When([=](NpcContext& c) { return c.ContactManager.EyeContactTime >= timeSeconds; });
}

ScorerPtr HadContact()
{
    return When([](NpcContext& c) { return c.State.HadContact(); });
}

ScorerPtr IsExpelled()
{
    return When([](NpcContext& c) { return c.State.IsExpelled(); });
}

ScorerPtr IsFeetFacingPlayer()
{
    return When([](NpcContext& c) { return c.ContactManager.IsFeetFacingPlayer(); });
}

ScorerPtr IsInContact()
{
    return When([](NpcContext& c) { return c.ContactManager.InContact(); });
}

ScorerPtr IsInContactCoolDown()
{
    return When([](NpcContext& c) { return c.State.IsInContactCoolDown; });
}

ScorerPtr IsLookingAtPlayer()
{
    return When([](NpcContext& c) { return c.State.IsPlayerInSight(); });
}

ScorerPtr IsWithinAddressingDistance()
{
    return When([](NpcContext& c) { return c.State.IsWithinAddressingDistance(); });
}

ScorerPtr NotInterested()
{
    return When([](NpcContext& c) { return c.ContactManager.NotInterestedCountdown > 0; });
}

ScorerPtr OutOfContactTimer()
{
    return When([](NpcContext& c) { return c.ContactManager.OutOfContactTimer > 0; });
}

// Dialog

ScorerPtr Decided()
{
    return When([](NpcContext& c) { return c.SpeechManager.HasDecided; });
}

ScorerPtr HasConversationStopped()
{
    return When([](NpcContext& c) { return c.State.HasConversationStopped(); });
}

ScorerPtr InConversation()
{
    return When([](NpcContext& c) { return c.SpeechManager.InConversation(); });
}

ScorerPtr Listening()
{
    return When([](NpcContext& c) { return c.SpeechManager.IsListening(); });
}

ScorerPtr PickingOption()
{
    return When([](NpcContext& c) { return c.Npc.GetWorld().Get<Dialog::DialogController>().PickingOption; });
}

ScorerPtr PickingTimedOut(float time)
{
    return When([=](NpcContext& c) { return c.ContactManager.PickingTime >= time; });
}

ScorerPtr Speaking()
{
    return When([](NpcContext& c) { return c.SpeechManager.IsSpeaking(); });
}

ScorerPtr Spoken()
{
    return When([](NpcContext& c) { return c.SpeechManager.HasSpoken; });
}

ScorerPtr SpokenTo()
{
    return When([](NpcContext& c) { return c.SpeechManager.IsSpokenTo(); });
}

ScorerPtr StartedComplaint()
{
    return When([](NpcContext& c) { return c.SpeechManager.StartedComplaint; });
}

ScorerPtr StartedHelp()
{
    return When([](NpcContext& c) { return c.SpeechManager.StartedHelp; });
}

// The visit

ScorerPtr DoneEntering()
{
    return When([](NpcContext& c) { return c.State.TimeInShop() > NpcConstants::EnterPhaseTime; });
}

ScorerPtr DoneWaiting()
{
    return When([](NpcContext& c) { return !c.State.IsNpcWaiting(); });
}

ScorerPtr Following()
{
    return When([](NpcContext& c) { return c.State.IsFollowing(); });
}

ScorerPtr HasTargetPickedUp()
{
    return When([](NpcContext& c) { return c.State.HasTargetPickedUp(); });
}

ScorerPtr IsAllowedToPickupTarget()
{
    return When([](NpcContext& c) { return c.State.IsAllowedToPickupTarget(); });
}

ScorerPtr IsAtTargetLocation()
{
    return When([](NpcContext& c) { return c.State.IsAtTargetLocation(); });
}

ScorerPtr IsBlockingDecisionMaking()
{
    return When([](NpcContext& c) {
        // Before the guest's time in the shop starts to count, neither a path calculation nor a
        // conversation blocks its decisions.
        return c.State.TimeInShop() > 0 && (c.Agent.IsCalculating() || c.SpeechManager.InConversation());
    });
}

ScorerPtr IsInStore()
{
    return When([](NpcContext& c) { return c.State.TimeInShop() > 0; });
}

ScorerPtr IsMinimalSearchingTimeDone()
{
    return When([](NpcContext& c) { return c.State.IsMinimalSearchingTimeDone(); });
}

ScorerPtr IsNextQueueSpotFree()
{
    return When([](NpcContext& c) { return c.Waypoints().IsQueueSpotFree(c.Npc.Id()); });
}

ScorerPtr IsNpcWaiting()
{
    return When([](NpcContext& c) { return c.State.IsNpcWaiting(); });
}

ScorerPtr IsPaused()
{
    return When([](NpcContext& c) { return IsGamePaused(c.Npc.GetWorld()); });
}

ScorerPtr IsPaying()
{
    return When([](NpcContext& c) { return c.State.IsPaying(); });
}

ScorerPtr IsQueuing()
{
    return When([](NpcContext& c) { return c.State.IsQueuing(); });
}

ScorerPtr IsReaching()
{
    return When([](NpcContext& c) { return c.Guidance.IsReaching(); });
}

ScorerPtr Motive(Guest::Motive goalMotive)
{
    return When([=](NpcContext& c) { return c.State.NpcMotive() == goalMotive; });
}

ScorerPtr Phase(PhaseType goalType)
{
    return When([=](NpcContext& c) { return c.State.Phase() == goalType; });
}

// Movement

ScorerPtr Calculating()
{
    return When([](NpcContext& c) { return c.Agent.IsCalculating(); });
}

ScorerPtr HasArrived()
{
    return When([](NpcContext& c) { return c.Agent.HasArrived(); });
}

ScorerPtr HasNoVelocity()
{
    return When([](NpcContext& c) { return c.Agent.HasNoForwardVelocity(); });
}

ScorerPtr HasPath()
{
    return When([](NpcContext& c) { return c.Agent.HasPath(); });
}

ScorerPtr IsAgentState(AgentController::AgentState agentState)
{
    return When([=](NpcContext& c) { return c.Agent.State() == agentState; });
}

ScorerPtr IsFacingTarget()
{
    return When([](NpcContext& c) { return c.Agent.IsAgentFacingTarget(c.Guidance.CurrentTarget); });
}

ScorerPtr IsHeldUp(float timeSeconds)
{
    return When([=](NpcContext& c) { return c.Agent.NavigationAgent().SecondsWithoutProgress() >= timeSeconds; });
}

ScorerPtr IsTargetPreQueue()
{
    return When([](NpcContext& c) {
        // The type is tested first, so the waypoints are looked up only for a guest on its way to
        // pay. Comparing addresses then tells this one spot from other payment targets.
        return c.Guidance.CurrentTargetType() == TargetType::Payment &&
               c.Guidance.CurrentTarget == &c.Waypoints().GetPreQueueSpot();
    });
}

ScorerPtr Moving()
{
    // Goes by the agent's state and not by its velocity, so a guest that is slowing down no longer
    // counts as moving.
    return When([](NpcContext& c) { return c.Agent.State() == AgentController::AgentState::Normal; });
}

ScorerPtr Paused()
{
    return When([](NpcContext& c) { return c.Agent.IsPaused(); });
}

ScorerPtr SlowingDown()
{
    return When([](NpcContext& c) { return c.Agent.State() == AgentController::AgentState::SlowDown; });
}

ScorerPtr Target(TargetType type)
{
    return When([=](NpcContext& c) { return c.Guidance.CurrentTargetType() == type; });
}

ScorerPtr Turning()
{
    return When([](NpcContext& c) { return c.Agent.IsTurning(); });
}

ScorerPtr HasArrivedAtEnterLeave(bool doCheckEnter)
{
    return When([=](NpcContext& c) {
        // The enter spot belongs with target type None and the exit with type Exit. All conditions
        // must agree, since `HasArrived` alone does not say at which target.
        const Entity& spot = doCheckEnter ? c.Waypoints().EnterTarget() : c.Guidance.CurrentExitTarget();
        // Measured on the flat, so a difference in height between the spot and the agent's root
        // does not count.
        const float distance = glm::length(Engine::Flattened(spot.Position() - c.Agent.Root().Position()));
        return c.Guidance.CurrentTargetType() == (doCheckEnter ? TargetType::None : TargetType::Exit) &&
               c.Agent.HasArrived() && c.Guidance.CurrentTarget == &spot &&
               distance <= c.Agent.AgentErrorDistance() + kSpotSlackMetres;
    });
}

// Timers and chance

ScorerPtr Timer(float timeSeconds, std::string comment)
{
    // A timer of 5 seconds first asked at 20.0 scores at the first asking from 25.0 on. If it goes
    // unasked from 22.0 to 24.0, that gap is over the lapse limit, so it starts over and scores
    // from 29.0.
    return When([timeSeconds, comment = std::move(comment), lapse = Lapse(), since = 0.0](NpcContext& c) mutable {
        if (lapse.Check(c.Now()))
            since = c.Now();
        if (c.Now() - since < timeSeconds)
            return false;
        c.Npc.GetLog().Info(fmt::format("AI: >>> Timer is done ({:.2f} sec.), {} <<<", c.Now() - since, comment));
        // Counts from now and not from the moment it fell due, so lateness is not made up and two
        // scores are at least `timeSeconds` apart.
        since = c.Now();
        return true;
    });
}

ScorerPtr ArrivedTimer()
{
    // Holds one `DecisionTime` as the threshold while it keeps being asked, and takes another
    // after a lapse or a score. The count itself lives on the agent and is not reset here: having
    // scored at 4.1 against 4, it scores again once the agent's count reaches the next threshold.
    return When([lapse = Lapse(), lingerSeconds = 0.0f](NpcContext& c) mutable {
        if (lapse.Check(c.Now()))
            lingerSeconds = c.State.DecisionTime();
        if (c.Agent.ArrivedTimer() < lingerSeconds)
            return false;
        lingerSeconds = c.State.DecisionTime();
        return true;
    });
}

ScorerPtr NoForwardVelocityTimer(float actionTime)
{
    // The count is shared by all scorers that read this agent. With one of 2 seconds and one of 5
    // both being asked, the shorter keeps setting the count back before the longer is reached.
    return When([=](NpcContext& c) {
        if (c.Agent.NoForwardVelocityTimer < actionTime)
            return false;
        c.Agent.NoForwardVelocityTimer = 0;
        return true;
    });
}

ScorerPtr RandomScore(float low, float high)
{
    return std::make_shared<Dice>(low, high);
}

} // namespace Guest::Scorers
