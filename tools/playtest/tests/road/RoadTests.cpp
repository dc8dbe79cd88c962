#include "base/Errors.h"
#include "base/Files.h"
#include "framework/session/IBackendSession.h"
#include "stage/TrainingGlobals.h"
#include "tools/platform/LearningPlatform.h"
#include "tools/playtest/Road.h"

#include <gmock/gmock.h>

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
