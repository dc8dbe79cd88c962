#include "app/Shortcuts.h"
#include "engine/physics/Physics.h"
#include "game/guests/Npc.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/walking/AgentController.h"
#include "game/guests/walking/WaypointManager.h"
#include "game/player/events/PauseManager.h"
#include "game/scoring/LessonManager.h"
#include "tools/playtest/Session.h"

#include <gmock/gmock.h>
#include <map>

using namespace Playtest;

namespace
{

/// Fails the test when a guest walks through another or through the shop, stands stuck on its way, or pays out of
/// the order in which it joined the queue, whatever the trainee does.
class GuestWatch
{
public:
    explicit GuestWatch(Session& session) : _world(session.GetWorld())
    {
        session.afterStep = [this] {
            if (++_steps % kStepsPerLook == 0)
                Look();
        };
    }

    /// Since the round began last. A trainee who walks out starts it anew, with new guests.
    std::vector<int> queued;
    std::vector<int> paid;

private:
    static constexpr int kStepsPerLook = 4;
    /// Where two cannot pass, one may have to wait while the other looks at a product or two.
    static constexpr double kStuckSeconds = 45;

    struct Progress
    {
        Vec3 place{0};
        double since = 0;
    };

    void Look()
    {
        const auto* lesson = _world.Single<Score::LessonManager>();
        if (!lesson)
            return;
        if (std::exchange(_lesson, lesson) != lesson)
        {
            _progress.clear();
            queued.clear();
            paid.clear();
        }
        for (const Guest::Npc* npc : lesson->Guests())
            if (npc->IsLive())
                Look(*npc, *lesson);
        for (const int id : _world.Single<Guest::WaypointManager>()->Line())
            if (id != 0 && std::ranges::count(queued, id) == 0)
                queued.push_back(id);
    }

    void Look(const Guest::Npc& npc, const Score::LessonManager& lesson)
    {
        const Vec3 place = npc.NpcTransform().Position();
        const double now = _world.GetTime().GameSeconds();
        for (const Guest::Npc* other : lesson.Guests())
            if (other != &npc && other->IsLive() && glm::distance(place, other->NpcTransform().Position()) < 0.45f)
                ADD_FAILURE() << npc.Name() << " walks through " << other->Name() << " after " << now << " s";
        for (const Engine::Collider* thing :
             _world.Get<Engine::Physics>().OverlapSphere(place + Engine::kUp * 0.6f, 0.2f))
            if (!thing->IsTrigger() && !thing->HasTag("Npc") && !thing->HasTag("Player"))
                ADD_FAILURE() << npc.Name() << " walks through " << thing->GetEntity().Name() << " after " << now
                              << " s";

        // A guest may stand while it looks at something, while the game is paused and while the trainee has its eye.
        const auto progress = _progress.try_emplace(npc.Id(), Progress{place, now}).first;
        if (npc.AgentController().ArrivedTimer() > 0 || npc.ContactManager().InContact() || npc.State().HadContact() ||
            _world.Get<Pause::PauseManager>().IsPaused() || glm::distance(progress->second.place, place) > 1.5f)
            progress->second = {place, now};
        if (now - progress->second.since > kStuckSeconds)
        {
            ADD_FAILURE() << npc.Name() << " stands stuck after " << now << " s";
            progress->second.since = now;
        }

        if (npc.State().IsPaying() && std::ranges::count(paid, npc.Id()) == 0)
            paid.push_back(npc.Id());
    }

    Engine::World& _world;
    const Score::LessonManager* _lesson = nullptr;
    std::map<int, Progress> _progress;
    int _steps = 0;
};

Round PlayLesson(const std::string& lesson, Manner manner, std::uint64_t seed, bool touch = false)
{
    SCOPED_TRACE(testing::Message() << Base::NameOf(manner) << ", seed " << seed);
    Session session({.seed = seed, .forceTouch = touch});
    App::EnterLesson(session.game, lesson);
    const GuestWatch watch(session);
    Round round = session.PlayRound(manner);
    EXPECT_TRUE(round.ended);
    EXPECT_THAT(session.game.Failures(), testing::IsEmpty());
    EXPECT_EQ(watch.paid, watch.queued) << "the order of paying and of queueing";
    return round;
}

class EveryLesson : public testing::TestWithParam<std::size_t>
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Play, EveryLesson, testing::Range<std::size_t>(0, AllLessons().size()),
                         [](const auto& lesson) { return AllLessons()[lesson.param]; });

TEST_P(EveryLesson, EndsForEveryTraineeAndIsPassedOnlyByGoodService)
{
    const std::string lesson = AllLessons()[GetParam()];
    const bool touch = GetParam() % 2 == 1;
    EXPECT_FALSE(PlayLesson(lesson, Manner::idle, 1).Passed());
    EXPECT_FALSE(PlayLesson(lesson, Manner::rude, 1, touch).Passed());
    PlayLesson(lesson, Manner::random, GetParam(), touch);

    // Even good service can meet with bad luck, such as two guests who leave at once.
    EXPECT_TRUE(PlayLesson(lesson, Manner::model, 1, touch).Passed() ||
                PlayLesson(lesson, Manner::model, 2, touch).Passed());
}

TEST(Play, TheSameSeedGivesTheSameRound)
{
    const auto summary = [](std::uint64_t seed) {
        const Round round = PlayLesson("examlevel1", Manner::random, seed);
        std::string text = std::to_string(round.gameSeconds) + " " + round.result.LessonScore.value().Score.ToString();
        for (const auto& line : round.result.GuestFeedback.value())
            text += line.Feedback;
        return text;
    };
    const std::string first = summary(7);
    EXPECT_NE(summary(8), first);
    EXPECT_EQ(summary(7), first);
}

// Rounds that once did not end: in the first, the random trainee takes the shop down as it leaves, within a step; in
// the others, a nudge leaves an option panel that is too faint to be worked holding its guest.
TEST(Play, RoundsThatOnceHungEnd)
{
    PlayLesson("module3level1", Manner::random, 4002);
    PlayLesson("module2level7", Manner::model, 2002);
    PlayLesson("module2level1", Manner::rude, 3038);
}
