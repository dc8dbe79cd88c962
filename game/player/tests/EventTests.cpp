/*
 * Checks who hears an event and in what order, and how a pause holds back and releases time,
 * bodies and sounds. The listeners share one trace string, so a single comparison shows each call
 * and its place. The pause tests set up a body or a sound first and then give it the component
 * that follows the pause. They move time only by stepping the world, so an effect is checked after
 * a step and not straight after the call.
 */
#include "base/Errors.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/player/events/ObserverHandler.h"
#include "game/player/events/PauseFollowers.h"
#include "game/player/events/PauseManager.h"

#include <gtest/gtest.h>

#include <map>

using namespace Engine;
using namespace Player;

namespace
{

struct Listener : IObserver
{
    Listener(std::string& trace, char letter) : trace(trace), letter(letter) {}

    void UpdateTriggered(ObservableType, Guest::Npc*) override
    {
        trace += letter;
        // The callback is taken out before it runs, so it answers one event only, and it may
        // change the bus while the bus is calling.
        if (const auto call = std::exchange(once, nullptr))
            call();
    }

    std::string& trace;
    char letter;
    std::function<void()> once;
};

} // namespace

TEST(EventBus, WalksTheLiveListAndNeverCallsTheDestroyed)
{
    constexpr auto kind = ObservableType::TaskCompleted;
    ObserverHandler bus;
    std::string trace;
    Listener p(trace, 'p'), q(trace, 'q'), s(trace, 's');
    auto r = std::make_unique<Listener>(trace, 'r');
    // Returns the letters of one event and empties the trace, so that the next comparison starts
    // afresh.
    const auto raise = [&] {
        bus.InformObservers(kind);
        return std::exchange(trace, {});
    };
    // `p` is subscribed twice, yet "pqrs" holds a single p: a repeated subscription adds no second
    // call.
    for (Listener* listener : {&p, &q, r.get(), &p})
        bus.Subscribe(*listener, kind);

    // `s` joins from within p's call and is still reached by the same event.
    p.once = [&] { bus.Subscribe(s, kind); };
    EXPECT_EQ(raise(), "pqrs");
    // `p` leaves while it is being called, so `q` is passed over in this event and heard again in
    // the next.
    p.once = [&] { bus.Unsubscribe(p, kind); };
    EXPECT_EQ(raise(), "prs");
    r.reset();
    EXPECT_EQ(raise(), "qs");
    bus.Reset();
    EXPECT_EQ(raise(), "");
    EXPECT_THROW(bus.InformObservers(ObservableType{24}), Base::NotImplementedError);
}

TEST(Pause, LastsUntilEveryCallerHasResumedAndCountsRealTime)
{
    World world;
    auto& pause = world.Get<Pause::PauseManager>();
    std::vector<std::pair<bool, bool>> heard;
    // Each entry pairs the announced state with what `IsPaused()` says at that moment. The two
    // differ in the expected list because the event goes out before the state changes.
    const auto listening = pause.OnPauseChange.Subscribe([&](bool now) { heard.emplace_back(now, pause.IsPaused()); });

    pause.Resume(5);
    pause.Pause(7);
    pause.Pause(7);
    world.StepFor(3);
    pause.Resume(7);
    EXPECT_TRUE(world.Get<Audio>().IsPaused());
    pause.Resume(7);
    world.StepFor(9);
    pause.Pause(9);
    world.StepFor(2);
    // The 3 seconds up to the last `Resume(7)` and the 2 since `Pause(9)` make 5. The 9 in between
    // ran unpaused, and the pause still going on counts too.
    EXPECT_NEAR(pause.TotalTimePaused(), 5, 0.001);

    pause.Reset();
    EXPECT_FALSE(pause.IsPaused() || world.Get<Audio>().IsPaused());
    EXPECT_EQ(pause.TotalTimePaused(), 0);
    // The stray resume, the nested calls and `Reset()` add no entry.
    EXPECT_EQ(heard, (decltype(heard){{true, false}, {false, true}, {true, false}}));
}

TEST(Pause, AThrownBodyHangsStillAndFliesOn)
{
    World world;
    Entity& ball = world.Create("ball");
    ball.Add<SphereCollider>(0.1f);
    auto& body = ball.Add<RigidBody>();
    body.SetVelocity({3, 0, 0});
    world.Get<Pause::PauseManager>().Pause(1);
    // Added when the pause is already on, so the component cannot rely on hearing it begin.
    ball.Add<Pause::PauseRigidbody>();
    world.StepFor(1);
    EXPECT_EQ(ball.Position(), Vec3(0));

    world.Get<Pause::PauseManager>().Resume(1);
    world.StepFor(1);
    EXPECT_NEAR(ball.Position().x, 3, 0.1f);
}

TEST(Pause, ResumesOnlyTheSoundsThatWerePlaying)
{
    World world;
    const auto hum = AudioClip::FromSamples("hum", std::vector<std::int16_t>(10 * AudioClip::kSampleRate));
    enum class Before
    {
        Playing,
        Stopped,
        PausedByItself
    };
    std::map<Before, AudioSource*> sources;
    for (const Before before : {Before::Playing, Before::Stopped, Before::PausedByItself})
    {
        Entity& speaker = world.Create("speaker");
        auto& source = speaker.Add<AudioSource>();
        source.SetClip(hum);
        if (before != Before::Stopped)
            source.Play();
        if (before == Before::PausedByItself)
            source.Pause();
        speaker.Add<Pause::PauseAudioSource>();
        sources[before] = &source;
    }

    auto& pause = world.Get<Pause::PauseManager>();
    pause.Pause(1);
    world.StepFor(1);
    EXPECT_TRUE(sources[Before::Playing]->IsPaused());
    pause.Resume(1);
    world.StepFor(1);
    EXPECT_TRUE(sources[Before::Playing]->IsPlaying());
    // Two seconds were stepped, but the paused one does not move the sound on.
    EXPECT_NEAR(sources[Before::Playing]->Position(), 1, 0.05f);
    EXPECT_FALSE(sources[Before::Stopped]->IsPlaying());
    EXPECT_TRUE(sources[Before::PausedByItself]->IsPaused());
}
