/*
 * Builds the guest's behaviour as an ordered list of options, each with a name, its conditions and
 * its actions. Order carries meaning: an option without actions, such as "Pause", is there to hold
 * back those added after it. Contact with the trainee comes before checkout and browsing, so a
 * guest breaks off its errand to attend. Walks to a new kind of target take two steps: `Go`
 * chooses the target and raises the waiting flag, and "Set off" later starts the walk.
 */
#include "game/guests/ai/GuestGraph.h"

#include "game/guests/ai/Actions.h"
#include "game/guests/ai/Scorers.h"

namespace Guest
{
namespace
{

using namespace Actions;
using namespace Scorers;
using Graph = Engine::DecisionGraph<NpcContext>;
using ActionList = Engine::AiActionList<NpcContext>;

constexpr float kUnhelpedSeconds = 120;
constexpr float kStuckSeconds = 120;
constexpr float kHeldUpSeconds = 6;
constexpr float kReplanSeconds = 10;
constexpr float kStaredAtSeconds = 10;
constexpr float kNotInterestedSeconds = 6;
/// Time to turn and get out of a gaze. Without it, a guest whose head sways in and out of one would never get away.
constexpr float kGetAwaySeconds = 2;

ActionList Attend()
{
    return {TurnToPlayer(), LookAtPlayer(true), ToggleHadContact(true), SetOutOfContactTimer()};
}

/// The waiting flag makes "Set off" start the walk once the search for a target has ended.
ActionList Go(TargetType type)
{
    return {SetTargetType(type), SetNpcWait(true)};
}

void AddPhaseChanges(Graph& graph)
{
    graph.Add("Start searching", {Phase(PhaseType::Enter), DoneEntering()}, {SetPhase(PhaseType::Search)});
    graph.Add("Lose patience",
              {Phase(PhaseType::Search), IsMinimalSearchingTimeDone(), Not(InConversation()),
               Timer(kUnhelpedSeconds, "nobody helped")},
              {SetPhase(PhaseType::Leave)});
}

void AddContact(Graph& graph)
{
    ActionList converse = Attend();
    // Zero clears any lack of interest, so a guest that is talked to again does not go on ignoring
    // the trainee.
    converse.push_back(NotInterestedCoolDown(0));
    graph.Add("Converse", {Any({InConversation(), All({PickingOption(), Any({IsInContact(), HadContact()})})})},
              converse);
    // `ItemTeleport` satisfies `looked` in `AddBrowsing` without an arrival or a wait, so the
    // guest can move on once it no longer follows.
    graph.Add("Walk along", {Following()},
              {SetTargetType(TargetType::ItemTeleport), SetOutOfContactTimer(), Actions::DoneWaiting()});
    // `Not(NotInterested())` keeps the six seconds from being started over while they run.
    graph.Add("Lose interest",
              {Not(NotInterested()), Any({HasConversationStopped(), EyeContactTime(kStaredAtSeconds)})},
              {NotInterestedCoolDown(kNotInterestedSeconds)});
    graph.Add("Notice again", {IsInContactCoolDown(), Timer(kGetAwaySeconds, "got away")},
              {ToggleIsInContactCoolDown(false)});
    graph.Add("Attend", {Not(NotInterested()), Not(IsInContactCoolDown()), Not(IsExpelled()), IsInContact()}, Attend());
    graph.Add("Wait for the trainee", {Not(NotInterested()), HadContact(), OutOfContactTimer()}, {});
    // Lowering the contact flag keeps this from repeating until there is contact again. The
    // cool-down holds back "Attend" until "Notice again" ends it after two seconds.
    graph.Add("Carry on", {HadContact()},
              {ToggleHadContact(false), ToggleIsInContactCoolDown(true), LookAtPlayer(false), ResumeMoving()});
}

void AddCheckout(Graph& graph)
{
    graph.Add("Head for the exit", {Phase(PhaseType::Leave), Not(Scorers::Target(TargetType::Exit))},
              Go(TargetType::Exit));
    graph.Add("Leave", {Scorers::Target(TargetType::Exit), HasArrived()}, {LeaveStore()});
    graph.Add("Head for the counter", {Phase(PhaseType::Pay), Not(Scorers::Target(TargetType::Payment))},
              Go(TargetType::Payment));
    // Stands before "Pay", whose conditions hold here as well; until the arrival timer is done,
    // "Pay" is the one that applies.
    graph.Add("Take the bag", {IsPaying(), HasArrived(), ArrivedTimer()}, {PickupBag(), DoLeaveIfInPay()});
    graph.Add("Pay", {IsPaying(), HasArrived()}, {PlaceProductOnCounter()});
    graph.Add("Move up", {Scorers::Target(TargetType::Payment), HasArrived(), IsNextQueueSpotFree()},
              {SetQueueTarget(), SetQueueStatus()});
}

void AddBrowsing(Graph& graph)
{
    const ScorerPtr looked =
        OncePerDecision(Any({Scorers::Target(TargetType::ItemTeleport),
                             All({Scorers::Target(TargetType::Wander), HasArrived(), ArrivedTimer()})}));
    // Lack of interest in the trainee lets a guest at its target take the product before it has
    // finished looking.
    graph.Add(
        "Take the product",
        {Phase(PhaseType::Search), IsAtTargetLocation(), IsAllowedToPickupTarget(), Any({NotInterested(), looked})},
        {PickupTarget(), SetPhase(PhaseType::Pay)});
    graph.Add("Browse on", {looked}, Go(TargetType::Wander));
    graph.Add("Look elsewhere", {Scorers::Target(TargetType::Wander), Not(HasArrived()), IsHeldUp(kHeldUpSeconds)},
              Go(TargetType::Wander));
}

} // namespace

Graph MakeGuestGraph()
{
    Graph graph;
    graph.Add("Pause", {IsPaused()}, {});
    AddPhaseChanges(graph);
    AddContact(graph);
    // Placed ahead of "Finish first", so that a path search or reach that does not end cannot hold
    // it back.
    graph.Add(kLastResortOption, {Not(HasArrived()), Timer(kStuckSeconds, "stuck")}, {LeaveStore()});
    graph.Add("Finish first", {Any({Calculating(), IsReaching()})}, {});
    // Lowers the flag after the start, so that one `Go` leads to one start.
    graph.Add("Set off", {IsNpcWaiting()}, {StartMoving(), Actions::DoneWaiting()});
    AddCheckout(graph);
    AddBrowsing(graph);
    graph.Add("Plan anew", {Not(HasArrived()), Timer(kReplanSeconds, "still under way")}, {RecalculateAndMove()});
    return graph;
}

} // namespace Guest
