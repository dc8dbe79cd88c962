#include "base/Errors.h"
#include "base/Files.h"
#include "framework/session/IBackendSession.h"
#include "stage/TrainingGlobals.h"
#include "tools/platform/LearningPlatform.h"
#include "tools/playtest/Road.h"

#include <gmock/gmock.h>

#include <chrono>

using namespace Playtest;

namespace
{

constexpr const char* kLesson = "module2level1";

class WholeRoad : public testing::Test
{
protected:
    WholeRoad() { platform.AddAccount({.username = "ann", .password = "secret"}); }

    App::GameOptions Device(const std::string& name, bool isProduction, bool touch = false)
    {
        App::GameOptions options{.seed = 4, .folders = {{folder / name, folder / "cache"}}, .forceTouch = touch};
        if (isProduction)
        {
            options.build.DefaultModus = "Production";
            options.build.LmsUri = platform.GatewayUri();
            options.build.AssetBundleUri = platform.ServeFolder(options.build.AssetBundleUri);
        }
        return options;
    }

    static void PassTheLesson(const App::GameOptions& device, const std::string& password)
    {
        Session session(device);
        LogInAndReachLobby(session, "ann", password);
        GoInside(session);
        StartLesson(session, kLesson);
        EXPECT_TRUE(session.PlayRound(Manner::model).Passed());
        EXPECT_TRUE(ReturnAndSync(session));
        EXPECT_THAT(session.game.Failures(), testing::IsEmpty());
    }

    int FinishedLessons(const std::string& password = "secret")
    {
        return FinishedLessons(Device("tablet", true), "ann", password);
    }

    static int FinishedLessons(const App::GameOptions& device, const std::string& user, const std::string& password)
    {
        Session session(device);
        LogInAndReachLobby(session, user, password);
        int finished = 0;
        for (const auto& course : session.GetWorld().Get<StageFramework::TrainingGlobals>().UserSession()->BuildMenu())
            finished += course.Items.FinishedLessons;
        return finished;
    }

    Base::TemporaryFolder folder;
    StandIn::LearningPlatform platform{{"ORVTarvoloGreeting", "ORVTarvoloContact"}};
};

} // namespace

TEST_F(WholeRoad, WithoutAServerAResultSurvivesARestartForItsOwnUser)
{
    PassTheLesson(Device("tablet", false, true), "demo");
    EXPECT_EQ(FinishedLessons(Device("tablet", false), "ann", "demo"), 1);
    EXPECT_EQ(FinishedLessons(Device("tablet", false), "bob", "demo"), 0);
}

TEST_F(WholeRoad, WithAServerAResultReachesASecondDevice)
{
    PassTheLesson(Device("desk", true), "secret");
    EXPECT_THAT(platform.Requests("GateWay/log"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(FinishedLessons(Device("tablet", true), "ann", "secret"), 1);
    EXPECT_THROW(FinishedLessons(Device("desk", true), "ann", "wrong"), Base::InvalidOperationError);
}

namespace
{

using StandIn::Fault;

/// Where on the road a request is made.
enum class Stretch
{
    login,     ///< From the login panel to the lobby.
    lesson,    ///< From the lesson door to the round's end, which starts a sync.
    returning, ///< From the shop back to the staff room.
};

constexpr const char* kStretchNames[] = {"login", "lesson", "returning"};

struct Trouble
{
    Stretch stretch;
    std::string path;
    bool holdsUpTheSync = false; ///< The sync after the lesson cannot succeed while this request fails.
};

// In the order in which the road makes them.
const Trouble kTroubles[] = {
    {Stretch::login, "GateWay/ReadState"},        {Stretch::login, "GateWay/SetState"},
    {Stretch::login, "Account/ReadPrefs"},        {Stretch::lesson, "Account/WritePrefs"},
    {Stretch::lesson, "GateWay/ReadState", true}, {Stretch::returning, "GateWay/SetState", true},
    {Stretch::returning, "GateWay/log"}};

const std::pair<const char*, Fault> kFaults[] = {
    {"dropped", Fault::Drop()}, {"stalled", Fault::Stall()}, {"cut", Fault::Cut()}, {"http500", Fault::Status(500)}};

class RoadInTrouble : public WholeRoad, public testing::WithParamInterface<std::tuple<Trouble, std::size_t>>
{
protected:
    [[nodiscard]] const Trouble& GetTrouble() const { return std::get<0>(GetParam()); }
    [[nodiscard]] const Fault& GetFault() const { return kFaults[std::get<1>(GetParam())].second; }
    [[nodiscard]] bool IsStall() const { return GetFault().kind == Fault::Kind::Stall; }

    /// The next request to the path goes wrong. A stalled one is let through a few seconds after it arrived, as
    /// when a slow network recovers: nothing in the game gives up on it before that. Those seconds are the game's, but
    /// the client gives up on a silent line by the real clock, which a slow machine lets run ahead of the game's: so
    /// it is let through a while before that in real time too.
    void Arm(Session& session, Stretch stretch)
    {
        if (stretch != GetTrouble().stretch)
            return;
        const std::size_t before = platform.Requests(GetTrouble().path).size();
        _requestsBefore = before;
        platform.Fail(GetTrouble().path, GetFault(), 1);
        if (!IsStall())
            return;
        struct Held
        {
            double gameSeconds;
            Clock::time_point real;
        };
        session.afterStep = [this, &session, before, held = std::optional<Held>()]() mutable {
            const double now = session.GetWorld().GetTime().GameSeconds();
            if (!held && platform.Requests(GetTrouble().path).size() > before)
                held = Held{now, Clock::now()};
            if (held && (now > held->gameSeconds + kStallSeconds || Clock::now() > held->real + kLongestRealStall))
            {
                platform.Heal();
                session.afterStep = nullptr;
            }
        };
    }

    /// Asserts that the request came and went wrong, and that the game took it in its stride.
    void ExpectItHappened(Session& session)
    {
        ASSERT_TRUE(_requestsBefore);
        EXPECT_GT(platform.Requests(GetTrouble().path).size(), *_requestsBefore) << "The request never came.";
        EXPECT_FALSE(session.afterStep) << "The stalled request was never let through.";
        EXPECT_THAT(session.game.Failures(), testing::IsEmpty());
    }

    using Clock = std::chrono::steady_clock;
    static constexpr double kStallSeconds = 3;
    /// Well short of the client's limit on a line that has gone quiet.
    static constexpr auto kLongestRealStall = std::chrono::seconds(8);
    std::optional<std::size_t> _requestsBefore;
};

} // namespace

// The trainee has logged in on this device before, so that a login that cannot reach the platform is let in offline.
TEST_P(RoadInTrouble, TheTraineeGoesOnAndTheResultArrivesAtTheNextGoodSync)
{
    const App::GameOptions desk = Device("desk", true);
    {
        Session known(desk);
        LogInAndReachLobby(known, "ann", "secret");
    }
    {
        Session session(desk);
        Arm(session, Stretch::login);
        LogInAndReachLobby(session, "ann", "secret");
        GoInside(session);
        Arm(session, Stretch::lesson);
        StartLesson(session, kLesson);
        EXPECT_TRUE(session.PlayRound(Manner::model).Passed());
        Arm(session, Stretch::returning);
        EXPECT_EQ(ReturnAndSync(session), IsStall() || !GetTrouble().holdsUpTheSync);
        session.Wait(kStallSeconds + 1); // The usage log goes last.
        ExpectItHappened(session);
    }
    platform.Heal();
    Session next(desk);
    LogInAndReachLobby(next, "ann", "secret");
    EXPECT_EQ(FinishedLessons(), 1);
    EXPECT_THAT(next.game.Failures(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachRequest, RoadInTrouble,
                         testing::Combine(testing::ValuesIn(kTroubles),
                                          testing::Range<std::size_t>(0, std::size(kFaults))),
                         [](const auto& info) {
                             const Trouble& trouble = std::get<0>(info.param);
                             std::string name = std::string(kStretchNames[static_cast<int>(trouble.stretch)]) + "_" +
                                                trouble.path + "_" + kFaults[std::get<1>(info.param)].first;
                             std::ranges::replace(name, '/', '_');
                             return name;
                         });
