/*
 * Checks the order in which a world calls its components, runs its routines and destroys entities,
 * mostly by comparing a text trace. Small components and coroutines add words to that trace, the
 * test steps the world, and the whole string is compared, so a missing, extra or misplaced call
 * fails. Later tests cover delayed calls, time scale, searches, logging, scene loading and parent
 * transforms. The tests at the end need no world: they pin down the conventions for angles,
 * interpolation and random numbers.
 */
#include "base/Errors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <set>

using namespace Engine;
using Base::Routine;
using testing::ElementsAre;

namespace
{

/// Writes each call that it gets into a shared trace.
class Probe : public Component
{
public:
    // Keeps a reference, so the string must outlive the component, including its OnDestroy.
    explicit Probe(std::string& trace) : _trace(trace) {}

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& call) { _trace += GetEntity().Name() + ":" + call + " "; }

    std::string& _trace;
};

/// Notes where in a frame its calls come.
class FrameTrace : public Component
{
public:
    explicit FrameTrace(std::string& trace) : _trace(trace) {}

private:
    void OnPhysicsStep() override { _trace += "physics "; }
    void OnTriggerEnter(Collider& /*other*/) override { _trace += "trigger "; }
    void OnUpdate() override { _trace += "update "; }
    void OnLateUpdate() override { _trace += "late "; }
    void OnDestroy() override { _trace += "destroy "; }

    std::string& _trace;
};

// Throws on each update by using an empty handle.
struct Faulty : Component
{
    void OnUpdate() override { Handle<Entity>()->SetActive(false); }
};

// The count rises after a wait and not before it, so 2 s of game time give 4.
Routine Count(int* count)
{
    for (;; ++*count)
        co_await Base::Seconds(0.5);
}

// Takes a pointer to its own id because the first part runs inside Start, before the id has been
// returned. By the second frame the caller has stored it.
Routine StopItself(Scheduler* routines, const RoutineId* self, std::string* trace)
{
    *trace += "a";
    co_await Base::NextFrame();
    routines->Stop(*self);
    *trace += "b";
    co_await Base::NextFrame();
    *trace += "c";
}

// Takes the wait as a parameter, so the same routine can run on game time or real time.
Routine CountAfter(Base::TimedWait wait, int* count)
{
    co_await wait;
    ++*count;
}

Routine Throw()
{
    co_await Base::NextFrame();
    throw Base::UsageError("thrown");
}

Routine NoteEachFrame(std::string* trace)
{
    for (;;)
    {
        *trace += "routine ";
        co_await Base::NextFrame();
    }
}

// Deactivates the host that runs it. The code up to the next wait still runs; what follows that
// wait should not.
Routine HideHost(Entity* host, std::string* trace)
{
    co_await Base::NextFrame();
    host->SetActive(false);
    *trace += "ran on";
    co_await Base::NextFrame();
    *trace += ", and on";
}

class Scene : public testing::Test
{
protected:
    // Returns the trace so far and empties it, so the next check sees just the new calls.
    std::string Taken() { return std::exchange(trace, {}); }

    // Trace and log list are declared before the world and so outlive it: probes may still write
    // while the world is being destroyed. The subscription comes last and goes first.
    std::string trace;
    std::vector<std::string> logged;
    World world;
    Base::Subscription onLog =
        world.GetLog().Written.Subscribe([this](const LogEntry& entry) { logged.push_back(entry.text); });
};

} // namespace

TEST_F(Scene, CreationPrecedesStartsAndDestructionWaitsForTheFrameEnd)
{
    // No probe is called before this function returns. Both creates therefore precede both
    // enables, and c, already inactive by then, gets no call at all.
    const Handle<Entity> a = world.Spawn("a", [&](Entity& entity) {
        entity.Add<Probe>(trace);
        entity.AddChild("b").Add<Probe>(trace);
        entity.AddChild("c").Add<Probe>(trace).GetEntity().SetActive(false);
    });
    EXPECT_EQ(Taken(), "a:create b:create a:enable b:enable ");
    world.Step();
    EXPECT_EQ(Taken(), "a:start b:start a:update b:update ");

    // Activation takes effect at once: c gets the create it had missed and then its enable,
    // without a step.
    a->Child("c").SetActive(true);
    a->Child("b").SetActive(false);
    EXPECT_EQ(Taken(), "c:create c:enable b:disable ");
    EXPECT_EQ(world.FindAll<Probe>().size(), 2u);

    const Handle<Probe> child = a->Child("b").Get<Probe>();
    // Marks the entity for the end of the frame. Handles stay valid, and a and c still get a full
    // update in the next step.
    a->Destroy();
    EXPECT_TRUE(child);
    world.Step();
    // The calls run through the tree one kind at a time. There is no disable for b, which was
    // disabled earlier, though it is destroyed like the others.
    EXPECT_EQ(Taken(), "c:start a:update c:update a:disable c:disable a:destroy b:destroy c:destroy ");
    EXPECT_FALSE(a || child);
}

TEST_F(Scene, AFrameRunsItsPartsInOrder)
{
    const std::pair<Phase, const char*> phases[] = {{Phase::Input, "input "},
                                                    {Phase::Animation, "animation "},
                                                    {Phase::IkAndGaze, "ik "},
                                                    {Phase::HoldPoses, "hold "},
                                                    {Phase::FrameEnd, "end "}};
    std::vector<Base::Subscription> onPhases;
    for (const auto& [phase, name] : phases)
        onPhases.push_back(world.At(phase).Subscribe([this, name] { trace += name; }));
    world.Create("Door").Add<BoxCollider>(Vec3(2)).SetTrigger(true);
    Entity& walker = world.Create("Walker", {{0, 0, 5}});
    walker.Add<CharacterController>(0.3f, 1.8f);
    walker.Add<FrameTrace>(trace);
    world.Routines().Start(NoteEachFrame(&trace), &walker.Add<Component>());
    // Lets the first frame with its starts pass, so that the compared trace holds a single
    // ordinary frame. The step length makes exactly one physics step fall into it.
    world.Step(Time::kPhysicsStepSeconds);
    Taken();

    // Moving into the door gives the trigger call and destroying the walker gives the destroy
    // call. Both happen in the one frame below, and listeners to FrameEnd run after the
    // destruction.
    walker.SetPosition({});
    walker.Destroy();
    world.Step(Time::kPhysicsStepSeconds);
    EXPECT_EQ(Taken(), "input physics trigger update routine animation ik late hold destroy end ");
}

TEST_F(Scene, AnExceptionEndsOnlyItsOwnCall)
{
    // Two failures in one frame, the update and the delayed call. Each is logged, the second still
    // happens after the first, and b is updated as usual.
    world.Create("a").Add<Faulty>().CallAfter(0, [] { throw Base::UsageError("late"); });
    world.Create("b").Add<Probe>(trace);
    world.Step();
    EXPECT_THAT(trace, testing::EndsWith("b:update "));
    EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("not set"), "late"));
}

TEST_F(Scene, RoutinesFollowGameTimeAndEndWithTheirHost)
{
    int count = 0;
    Component& host = world.Create("host").Add<Component>();
    const RoutineId id = host.StartRoutine(Count(&count));
    // Disabling the component does not stop its routine; deactivating its entity does, as shown
    // further down.
    host.SetEnabled(false);
    world.StepFor(2);
    EXPECT_EQ(count, 4);
    // At half speed 2 s make 1 s of game time, so two more counts.
    world.GetTime().SetScale(0.5f);
    world.StepFor(2);
    EXPECT_EQ(count, 6);

    host.StartRoutine(HideHost(&host.GetEntity(), &trace));
    world.Step();
    // Activating the entity again does not bring its routines back: the count stays at 6 and the
    // trace gets no second part.
    host.GetEntity().SetActive(true);
    world.StepFor(2);
    EXPECT_EQ(trace, "ran on");
    EXPECT_EQ(count, 6);
    EXPECT_FALSE(host.IsRoutineRunning(id));
}

TEST_F(Scene, ARoutineBeginsWithinItsStartAndOneThatStopsItselfRunsOnToItsNextWait)
{
    RoutineId id{};
    // The id is assigned once the first part has run, which is why the routine is given its
    // address.
    id = world.Routines().Start(StopItself(&world.Routines(), &id, &trace));
    EXPECT_EQ(trace, "a");
    world.Step();
    // After Stop the routine still runs to its next wait, hence the b, and is then dropped.
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(world.Routines().IsRunning(id));
    world.StepFor(0.5);
    EXPECT_EQ(trace, "ab");
}

TEST_F(Scene, ADelayedCallComesNoSoonerThanNextFrameAndNotAfterItsHostWasDeactivated)
{
    int calls = 0;
    Entity& parent = world.Create("parent");
    Component& host = parent.AddChild("host").Add<Component>();
    host.CallAfter(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    world.Step();
    EXPECT_EQ(calls, 1);

    host.CallAfter(0.5, [&] { ++calls; });
    // Deactivating the parent is enough to drop the child's pending call, and activating it again
    // does not restore the call.
    parent.SetActive(false);
    world.Step();
    parent.SetActive(true);
    world.StepFor(1);
    // A delayed call has a routine id and can be cancelled like a routine. The one after it is
    // dropped because its component is destroyed.
    const RoutineId cancelled = host.CallAfter(0.5, [&] { ++calls; });
    host.StopRoutine(cancelled);
    host.CallAfter(0.5, [&] { ++calls; });
    host.Destroy();
    world.StepFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scene, TheTimeScaleSlowsGameTimeAndItsWaitsButNotRealTime)
{
    int game = 0, real = 0;
    world.GetTime().SetScale(0.5f);
    world.Routines().Start(CountAfter(Base::Seconds(1), &game));
    world.Routines().Start(CountAfter(Base::RealSeconds(1), &real));
    world.StepFor(1.1);
    // 1.1 s of real time is 0.55 s of game time, so just the real wait is over. After another
    // second, game time is 1.05 s and the other wait ends too.
    EXPECT_EQ(std::pair(game, real), std::pair(0, 1));
    EXPECT_FLOAT_EQ(world.GetTime().Delta(), world.GetTime().RealDelta() / 2);
    EXPECT_NEAR(world.GetTime().RealSeconds(), 2 * world.GetTime().GameSeconds(), 1e-9);
    world.StepFor(1);
    EXPECT_EQ(game, 1);
}

TEST_F(Scene, SearchesFindOnlyWhatIsActive)
{
    Entity& shown = world.Create("shown");
    Entity& parent = world.Create("parent");
    Entity& hidden = parent.AddChild("hidden");
    for (Entity* entity : {&shown, &hidden})
    {
        entity->SetTag("Guest");
        entity->Add<Probe>(trace);
    }
    // The hidden entity is active itself but has an inactive parent, which is enough to leave it
    // out of searches. Passing true includes such components.
    parent.SetActive(false);
    EXPECT_EQ(world.FindAllByTag("Guest"), std::vector<Entity*>{&shown});
    EXPECT_EQ(world.FindByName("hidden"), nullptr);
    EXPECT_EQ(world.FindAll<Probe>().size(), 1u);
    EXPECT_EQ(world.FindAll<Probe>(true).size(), 2u);

    shown.SetActive(false);
    EXPECT_EQ(world.FindByTag("Guest"), nullptr);
    EXPECT_EQ(world.Find<Probe>(), nullptr);
}

TEST_F(Scene, ListenersHearTheLevelTheTextAndForFailuresTheStack)
{
    std::vector<LogEntry> entries;
    const auto onEntry = world.GetLog().Written.Subscribe([&](const LogEntry& entry) { entries.push_back(entry); });
    world.GetLog().Info("said");
    world.GetLog().Warning("warned");
    world.GetLog().Write(LogLevel::Assert, "asserted");
    // Start runs the routine to its first wait, so the exception comes in the step below and is
    // caught and logged there.
    world.Create("a").Add<Component>().StartRoutine(Throw());
    world.Step();

    // Stops the test here on a wrong count, since the loop below reads one expected value for each
    // entry.
    ASSERT_EQ(entries.size(), 4u);
    const std::pair<LogLevel, const char*> expected[] = {{LogLevel::Log, "said"},
                                                         {LogLevel::Warning, "warned"},
                                                         {LogLevel::Assert, "asserted"},
                                                         {LogLevel::Exception, "thrown"}};
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ(entries[i].level, expected[i].first) << i;
        EXPECT_EQ(entries[i].text, expected[i].second) << i;
        EXPECT_EQ(entries[i].stack.empty(), !entries[i].IsFailure()) << i;
    }
}

TEST_F(Scene, AReplacingLoadKeepsOnlyWhatIsPersistent)
{
    Scenes& scenes = world.Get<Scenes>();
    // The name is captured by value because the loop variable is gone when the scene is loaded. A
    // disabled probe reports just create and destroy, which keeps the trace short.
    for (const char* name : {"one", "two", "three"})
        scenes.Define(name, [&, name](World&) { world.Create(name).Add<Probe>(trace).SetEnabled(false); });
    const Handle<Entity> kept = world.Create("kept");
    kept->KeepAcrossScenes();

    // Loads are carried out during the next step, in the order of the requests. An unknown name
    // fails by itself and leaves the other two loads alone.
    scenes.Load("one");
    scenes.Load("two", LoadMode::Add);
    const auto unknown = scenes.Load("four");
    world.Step();
    EXPECT_EQ(*unknown, SceneLoadState::Failed);
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("one", "two"));

    scenes.Load("three");
    world.Step();
    // The old scenes are destroyed before the new one is created. The kept entity survives both
    // replacing loads.
    EXPECT_EQ(trace, "one:create two:create one:destroy two:destroy three:create ");
    EXPECT_TRUE(kept);
}

TEST_F(Scene, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved)
{
    Entity& parent = world.Create("parent");
    Entity& child = parent.AddChild("child", {{0, 0, 2}});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 2));
    // The yaw of 90 degrees turns the child's offset (0, 0, 2) into (2, 0, 0); with the parent at
    // x = 1 that makes 3.
    parent.Place({1, 0, 0}, FromEuler({0, 90, 0}));
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);

    // A parent cannot become the child of its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), Base::UsageError);
    // Detaching keeps the position in the world, so the parent's next move leaves the child where
    // it is.
    child.SetParent(nullptr);
    parent.SetPosition({9, 9, 9});
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
}

TEST_F(Scene, ATweenEndsExactlyOnItsTarget)
{
    float value = -1;
    world.Routines().Start(Tween(world.GetTime(), 2, 4, 1, Ease::InOut, [&](float now) { value = now; }));
    world.StepFor(0.5);
    // Halfway through, the easing has covered half the way from 2 to 4.
    EXPECT_NEAR(value, 3, 0.001f);
    world.StepFor(0.6);
    // The step past the end at 1.1 s must not overshoot, so the comparison is exact.
    EXPECT_EQ(value, 4);
}

TEST(Angles, YawTurnsRightPitchLooksDownAndBothReadBack)
{
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    EXPECT_LT(AngleBetween(Facing({1, -1, 0}), FromEuler({45, 90, 0})), 0.01f);
    // The last case looks straight down, where yaw and roll turn about the same line and many
    // pairs describe one rotation. It must come back with all the turn in the yaw and a roll of 0.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(330, 45, 350), Vec3(90, 120, 0)})
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(ToEuler(FromEuler(angles))[axis], angles[axis], 0.01f);
    EXPECT_FLOAT_EQ(AngleBetween(350.0f, 10.0f), 20);
    // From 340 to 40 the short way is 60 degrees through zero, so the middle is 10 and not 190.
    EXPECT_NEAR(ToEuler(Slerp(FromEuler({0, 340, 0}), FromEuler({0, 40, 0}), 0.5f)).y, 10, 0.01f);
}

TEST(Angles, EulerAnglesRollThenPitchThenYawAndReadBackFromZeroTo360)
{
    // The rightmost factor acts first: roll about forward, then pitch about right, then yaw about
    // up.
    const Quat composed = AxisAngle(kUp, 50) * AxisAngle(kRight, 20) * AxisAngle(kForward, 70);
    EXPECT_LT(AngleBetween(FromEuler({20, 50, 70}), composed), 0.01f);
    // Negative angles come back with 360 added, for example -100 as 260.
    const Vec3 back = ToEuler(FromEuler({-10, -100, -30}));
    EXPECT_NEAR(back.x, 350, 0.01f);
    EXPECT_NEAR(back.y, 260, 0.01f);
    EXPECT_NEAR(back.z, 330, 0.01f);
}

TEST(Interpolation, ClampsTakesTheShortArcAndNormalisesTinyVectorsToZero)
{
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4);
    EXPECT_EQ(Lerp(Vec3(2), Vec3(4), -1), Vec3(2));
    EXPECT_EQ(Lerp(Color::Hex(0x000000), Color::Hex(0xffffff), 3), Color::Hex(0xffffff));
    const Quat from = FromEuler({0, 10, 0}), to = FromEuler({0, 50, 0});
    EXPECT_LT(AngleBetween(Slerp(from, to, 7), to), 0.01f);
    // A quaternion and its negative are the same rotation. Blending towards -to without a sign
    // check would take the long way round and miss 30 degrees.
    EXPECT_LT(AngleBetween(Slerp(from, -to, 0.5f), FromEuler({0, 30, 0})), 0.01f) << "the same turn, either sign";
    // Vectors this short have no dependable direction and become zero; the next one is just long
    // enough to be scaled to length 1.
    EXPECT_EQ(Normalized(Vec3(0.000009f, 0, 0)), Vec3(0));
    EXPECT_EQ(Normalized(Vec3(0, 0.00002f, 0)), kUp);
}

TEST(Random, OneSeedGivesOneSeriesAndIntegerRangesStopShortOfTheirEnd)
{
    Random a(7), b(7), c(8);
    std::set<int> seen;
    bool differs = false;
    for (int i = 0; i < 1000; ++i)
    {
        const int n = a.Integer(-2, 3);
        // The two generators must be asked for the same draws in the same order, or their series
        // would drift apart.
        EXPECT_EQ(n, b.Integer(-2, 3));
        differs |= n != c.Integer(-2, 3);
        seen.insert(n);
        const float real = a.Real(2, 4);
        EXPECT_EQ(real, b.Real(2, 4));
        EXPECT_TRUE(real >= 2 && real <= 4) << real;
    }
    // The end, 3, is left out, so five values are possible, and 1000 draws are enough to meet them
    // all.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_TRUE(differs);
    // An empty range gives its start.
    EXPECT_EQ(a.Integer(5, 5), 5);
}
