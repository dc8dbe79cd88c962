/*
 * Drives the framework from the menu catalogue through a logged-in session to the test client.
 * Catalogue tests build a LessonRepository straight from content rows. Session tests log in, start
 * a lesson from a menu entry, finish it through its runner, and then read the rebuilt menu or the
 * course result. The client tests look at what a sync leaves on the server side. TestDevice holds
 * the shared state, and a finished lesson shows up in menus built afterwards.
 */
#include "framework/catalogue/LessonRepository.h"
#include "framework/clients/RuqTestClient.h"
#include "framework/session/CaseRunners.h"
#include "framework/tests/TestDevice.h"

#include <gmock/gmock.h>

namespace Kiv::Framework
{
namespace
{

using testing::ElementsAre;

// Flattens the course tree into lesson ids in menu order, so that a test can compare order and
// membership at once.
std::vector<std::string> LessonIds(const DbMenuCourse& course)
{
    std::vector<std::string> ids;
    for (const ILesson* lesson : DbMenuExtensions::GetLessons(course))
        ids.push_back(lesson->Id);
    return ids;
}

TEST(Catalogue, OrdersTheRowsIntoATree)
{
    TestContent content;
    // No menu item has id 99, so this row is dropped from the tree instead of becoming a top-level
    // lesson.
    content.menu.push_back({.Course = "shop", .ParentMenuItemId = 99, .Lesson = "orphan"});
    // Sequence 1 places this lesson after bonus, which the content already has in the same course.
    content.menu.push_back({.Course = "extra", .Lesson = "second", .Sequence = 1});
    const LessonRepository catalogue(content, content, false);
    ASSERT_EQ(catalogue.Menu().size(), 2u);
    EXPECT_THAT(LessonIds(catalogue.Menu()[0]), ElementsAre("advise", "greet", "tour"));
    EXPECT_THAT(LessonIds(catalogue.Menu()[1]), ElementsAre("bonus", "second"));
}

TEST(Catalogue, OffersEverySeedInDevelopment)
{
    const TestContent content;
    const LessonRepository catalogue(content, content, true, {"dev free: x"});
    const DbMenuCourse& course = catalogue.Menu().at(0);
    EXPECT_EQ(course.Id, "dev");
    ASSERT_EQ(course.Items.Items.size(), 4u);
    // The casts are to references, so an item that is not a Lesson throws std::bad_cast and fails
    // the test.
    EXPECT_EQ(dynamic_cast<const Lesson&>(*course.Items.Items[0]).SeedOverride, 1);
    const auto& seeded = dynamic_cast<const Lesson&>(*course.Items.Items[3]);
    // The id carries the seed, which keeps seeded copies of the same case apart.
    EXPECT_EQ(seeded.Id, "visit " + std::to_string(seeded.SeedOverride.value()));
}

TEST(Catalogue, RefusesBrokenContent)
{
    TestContent content;
    // Captures content by reference, so each call builds from the rows as they stand at that
    // moment.
    const auto build = [&] { return LessonRepository(content, content, false); };
    content.lessons = {{.Lesson = "greet", .Document = "manual"}};
    EXPECT_EQ(MessageOf<Base::NotImplementedError>(build), "LessonRepository: document case not supported.");
    content.lessons.push_back({"greet", "visit"});
    EXPECT_THROW(build(), Base::InvalidArgumentError);
    // Emptied first, so that the earlier refusal cannot hide the one caused by the menu row below.
    content.lessons.clear();
    content.menu.push_back({.MenuItemId = 1, .Course = "shop", .ParentMenuItemId = 2});
    EXPECT_THROW(build(), Base::InvalidArgumentError);
}

struct Session : testing::Test
{
    // Runs before each test of this fixture, so ann is already logged in when the body starts.
    Session() { device.Login("ann", "test"); }

    // Supplies empty feedback for both sides, because ManualFinish on a runner without feedback is
    // a UsageError. Tests that need that error call StartLesson directly.
    std::shared_ptr<ILessonRunner> Start(std::string_view lesson) const
    {
        auto runner = device.Session().StartLesson(device.Entry(lesson).get());
        runner->SetGuestFeedback({});
        runner->SetCoachFeedback({});
        return runner;
    }

    TestDevice device;
};

TEST_F(Session, TheMenuFollowsTheResults)
{
    EXPECT_EQ(device.Entry("greet")->Mission, "intro");
    EXPECT_EQ(device.Entry("greet")->LessonCompletedActionText, std::nullopt);
    device.Play("greet", 0.9_d);
    device.Play("advise", 0.1_d);
    EXPECT_EQ(device.Entry("greet")->Mission, "passed");
    EXPECT_EQ(device.Entry("advise")->Mission, "failed");
    EXPECT_EQ(device.Entry("advise")->LessonCompletedActionText, "action");

    MenuCourse shop = device.Session().BuildMenu().at(0);
    // The failed lesson already decides the description, although tour is still unplayed and
    // progress stands at two lessons out of three.
    EXPECT_EQ(shop.Description, "failed");
    EXPECT_EQ(shop.CourseCompletedActionText, std::nullopt);
    EXPECT_FLOAT_EQ(shop.Progress(), 2.0f / 3);
    // The statuses follow the menu, advise before greet, and not the order of play.
    EXPECT_THAT(dynamic_cast<const MenuTopic&>(*shop.Items.Items.at(1)).StatusList, ElementsAre(kFailed, kPassed));

    device.Play("advise", 0.7_d);
    Start("tour")->ManualFinish();
    // A built menu is a snapshot, so it has to be built again to show the new results.
    shop = device.Session().BuildMenu().at(0);
    EXPECT_EQ(device.Entry("tour")->Mission, "passed");
    EXPECT_EQ(shop.Description, "passed");
    EXPECT_EQ(shop.CourseCompletedActionText, "diploma");
    // The replay replaces advise's 0.1, giving (0.9 + 0.7) / 2 = 0.8 with equal weights.
    EXPECT_EQ(device.Session().BuildCourseResult("shop").CourseScore.value().Score, 0.8_d);
}

TEST_F(Session, ALessonIsStoredWhenItsLastCaseFinishes)
{
    const auto runner = Start("greet");
    // A score of 0 for Address would fail greet in an ordinary finish; the debug run below has to
    // override it to reach kPassed.
    runner->SetScores({{"Address", 0}});
    EXPECT_EQ(runner->CurrentCaseId(), "");
    runner->NextCase()->RunToFinish();
    EXPECT_EQ(runner->CurrentCaseId(), "visit");
    // More cases remain, so nothing has been handed to storage yet.
    EXPECT_FALSE(device.Session().HasPendingChanges());

    runner->DebugRunToFinish(DebugRunToFinishType::Pass);
    EXPECT_EQ(runner->BuildInfo()->State, kPassed);
    EXPECT_TRUE(device.Session().HasPendingChanges());
    EXPECT_THAT(device.log->text, testing::HasSubstr("Case: visit ("));
    // Once the last case has finished, asking for another is misuse, not an empty result.
    EXPECT_THROW(runner->NextCase(), Base::UsageError);
}

TEST_F(Session, AVideoLessonFinishesAfterItsLastVideo)
{
    const auto runner = Start("tour");
    const auto video = std::dynamic_pointer_cast<VideoCaseRunner>(runner->NextCase());
    EXPECT_EQ(video->TryGetPreviousVideo(), std::nullopt);
    EXPECT_EQ(video->TryGetNextVideo(), "two");
    EXPECT_EQ(runner->BuildInfo()->State, kUnplayed);
    // Stepping past the last video is what finishes the lesson; while "two" is current it still
    // counts as unplayed. The position stays on "two", so the previous video is "one" afterwards.
    EXPECT_EQ(video->TryGetNextVideo(), std::nullopt);
    EXPECT_EQ(runner->BuildInfo()->State, kUnjudged);
    EXPECT_EQ(video->TryGetPreviousVideo(), "one");
}

TEST_F(Session, MisuseIsAUsageError)
{
    // Not an entry of this session's menu, so it is refused, whereas a null pointer simply starts
    // nothing.
    const ILessonInfo foreign;
    EXPECT_EQ(device.Session().StartLesson(nullptr), nullptr);
    EXPECT_THROW(static_cast<void>(device.Session().StartLesson(&foreign)), Base::UsageError);
    EXPECT_THROW(device.Session().StartLesson(device.Entry("greet").get())->ManualFinish(), Base::UsageError);
    EXPECT_THROW(Base::RunToEnd(device.Session().Sync({})), Base::UsageError);
    EXPECT_EQ(MessageOf<Base::UsageError>([&] { return device.Login("ann", "test"); }), "Already logged in");
    device.trainer->hasCaseRunners = false;
    EXPECT_THROW(Start("greet")->NextCase(), Base::UsageError);
}

TEST_F(Session, RunnersAndRoutinesOutliveTheirFacade)
{
    const auto runner = Start("greet");
    // Starts as Error, so an Ok at the end can only come from the callback. The callback refers to
    // this variable, which must outlive the routine.
    auto result = NetworkResult::Error;
    auto sync = device.Session().Sync([&](NetworkResult network, AuthenticationType) { result = network; });
    device.backend->Logout();
    auto login = device.backend->Login("bob", "test", true, {});
    const std::weak_ptr<TestTrainer> replaced = device.trainer;
    // Replaces the facade while the runner and both routines are still waiting to run; the old
    // trainer has to stay alive for them.
    device.NewBackend();

    runner->ManualFinish();
    Base::RunToEnd(std::move(sync));
    Base::RunToEnd(std::move(login));
    EXPECT_FALSE(replaced.expired());
    EXPECT_EQ(result, NetworkResult::Ok);
    device.Login("ann", "test");
    // The finish came after the logout and the replacement, yet it is stored for ann, the user who
    // started the lesson. No scores were set, hence kUnjudged.
    EXPECT_EQ(device.Entry("greet")->State, kUnjudged);
}

TEST_F(Session, LabelsComeFromTheTable)
{
    EXPECT_EQ(device.backend->GetLabel(FwLabel::LoginButton), "Log in");
    EXPECT_EQ(device.backend->GetLabel(FwLabel::Version), std::nullopt);
}

TEST(TestClient, KeepsEachUsersStateBehindOnePassword)
{
    const TestDevice device;
    auto& client = dynamic_cast<RuqTestClient&>(device.trainer->Client());
    // The password is case-sensitive, and a refused login leaves no state on the server.
    EXPECT_EQ(device.Login("ann", "Test"), LoginResult::AccessDenied);
    EXPECT_EQ(client.GetServerState("ann"), nullptr);
    EXPECT_EQ(device.Login("ann", "test"), LoginResult::Ok);
    device.Play("bonus", 1);
    client.SetIsOnline(false);
    // A failed sync must keep the lesson, since the next one is expected to deliver it.
    EXPECT_EQ(device.Sync(), NetworkResult::Error);
    client.SetIsOnline(true);
    EXPECT_EQ(device.Sync(), NetworkResult::Ok);
    EXPECT_EQ(client.GetServerState("ann")->CourseData->at(0).Lessons->size(), 1u);
    EXPECT_EQ(client.GetServerState("Ann"), nullptr);

    auto result = NetworkResult::Ok;
    // The client is a temporary that lives until this whole expression ends, so the routine has to
    // be run to its end inside it.
    Base::RunToEnd(
        RuqTestClient(device.run->platform, {}, "").Get({"ann", ""}, [&](auto network, auto) { result = network; }));
    EXPECT_EQ(result, NetworkResult::AccessDenied);
}

} // namespace
} // namespace Kiv::Framework
