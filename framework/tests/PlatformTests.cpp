/*
 * Runs a device against a learning platform over HTTP and checks logins, syncs, account calls, log
 * uploads and the update check from both ends. The fixture owns the platform, the device and a
 * frame clock. Tests drive the device through its session or backend, then inspect its saved text
 * and log, or the platform's accounts and recorded requests. A sync reads with `ReadState`, merges
 * and writes with `SetState`, so faults planted at either path show what survives a failure at
 * that stage. Tests about timing hold a request and step the routines by hand.
 */
#include "framework/tests/TestDevice.h"
#include "tools/platform/LearningPlatform.h"

#include <gmock/gmock.h>

namespace Kiv::Framework
{
namespace
{

using Base::Json;
using StandIn::Fault;
using testing::HasSubstr;
using testing::Not;

// The expected bodies and some faulty replies spell this out literally, so a change here must be
// made there too.
const std::string kPassword = "hunter2";

/// A device and a learning platform that talk over real HTTP.
struct Online : testing::Test
{
    Online() { lms->AddAccount({"ann", kPassword, "Ann", "de", "Vries", "ann@shop.test"}); }
    // Runs after each test while the device still exists. Some tests send the password back in
    // broken replies, so that logging a raw reply would fail here.
    ~Online() override { EXPECT_THAT(device.log->text, Not(HasSubstr(kPassword))); }

    /// Logs in afresh, as after a restart.
    LoginResult Login(const std::string& password = kPassword, bool remember = true)
    {
        device.Restart();
        return device.Login("ann", password, remember);
    }

    // Answers none when the backend reports nothing at all, which is how it behaves without a
    // remembered user.
    std::optional<LoginResult> LoginAutomatically()
    {
        std::optional<LoginResult> result;
        device.Restart();
        Base::RunToEnd(device.backend->Login([&](LoginResult reported) { result = reported; }));
        return result;
    }

    // The verdict is JSON because the platform may send it as a name or as a number.
    void SetVerdict(const Json& status)
    {
        lms->Edit([&](StandIn::Services& services) { services.accounts["ann"].authenticationStatus = status; });
    }

    std::string ShopOnPlatform() const { return lms->GetAccount("ann").progress["shop"].Write(); }

    /// Starts a sync and runs it until the platform holds its request to this path.
    Base::Routine SyncUntilStalledAt(const std::string& path)
    {
        // Counted before the sync starts, so that requests from an earlier login do not end the
        // loop below.
        const std::size_t before = lms->Requests(path).size();
        // Only one request is held. A second sync can get through while this one waits.
        lms->Fail(path, Fault::Stall(), 1);
        auto sync = device.Session().Sync([](NetworkResult result, auto) { EXPECT_EQ(result, NetworkResult::Ok); });
        // The loop also ends when the sync finishes without asking for the path, so a wrong path
        // cannot hang it here.
        while (lms->Requests(path).size() == before && sync.Step(clock))
            ++clock.frame;
        return sync;
    }

    // Steps both routines in the same frame, `first` ahead of `second`, until both are done. An
    // empty routine counts as done, so `second` may be left out. Lift a stall with `Heal` before
    // calling this, or the held routine keeps the loop going.
    void RunSideBySide(Base::Routine first, Base::Routine second = {})
    {
        for (; !first.IsDone() || !second.IsDone(); ++clock.frame)
        {
            first.Step(clock);
            second.Step(clock);
        }
    }

    /// Runs an account call. It gives a record exactly when it reports `Ok`.
    template <typename Reply, typename... Parameters, typename... Arguments>
    std::optional<Reply> Call(Base::Routine (AccountClient::*operation)(Parameters...), Arguments... arguments)
    {
        // Stays none both when the call reports an error and when it never reports.
        std::optional<Reply> reply;
        const auto keep = [&](NetworkResult result, std::optional<Reply> record) {
            EXPECT_EQ(result, record ? NetworkResult::Ok : NetworkResult::Error);
            reply = record;
        };
        Base::RunToEnd((device.backend->RegistrationClient().*operation)(arguments..., keep));
        return reply;
    }

    // A refused password is still an answered call with `Succeeded` false. A failed request gives
    // no record, and `value()` then throws.
    bool ChangePassword(const std::string& from, const std::string& to)
    {
        const NewPasswordRequest request{Credentials{"ann", from}, to};
        return Call<NewPasswordResponseMessage>(&AccountClient::ChangePassword, request).value().Succeeded;
    }

    // Optional so that a test can take the platform away and build another. It must be declared
    // before the device, which needs its address and is destroyed first. The device does not list
    // the course `retired`.
    std::optional<StandIn::LearningPlatform> lms{std::in_place, std::vector<std::string>{"shop", "extra", "retired"}};
    TestDevice device{lms->GatewayUri()};
    // Nothing advances this by itself; the stepping loops raise `frame` by one per round.
    Base::FrameClock clock;
};

TEST_F(Online, AResultReachesASecondDevice)
{
    ASSERT_EQ(Login(), LoginResult::Ok);
    EXPECT_EQ(device.Session().UserInfo().value().LastName, "Vries");
    EXPECT_THAT(device.Session().Courses(), testing::ElementsAre("shop", "extra"));
    device.Play("greet", 0.80_d);
    EXPECT_EQ(device.Sync(), NetworkResult::Ok);
    EXPECT_FALSE(device.Session().HasPendingChanges());

    // This device shares nothing with the first but the platform, and it never calls `Sync`, so
    // the result must arrive with the login.
    const TestDevice second(lms->GatewayUri());
    ASSERT_EQ(second.Login("ann", kPassword), LoginResult::Ok);
    const LessonResult result = second.Entry("greet")->Result;
    EXPECT_EQ(result.Status, kPassed);
    // The score keeps its two decimals through the JSON both ways, and the ellipsis in the
    // feedback survives as well.
    EXPECT_EQ(result.LessonScore.value().Score.ToString(), "0.80");
    EXPECT_EQ(result.GuestFeedback.value().at(0).Feedback, "Nice…");
    EXPECT_THAT(ShopOnPlatform(), testing::AllOf(HasSubstr(R"("Progress":33)"), HasSubstr("Nice…")));
}

TEST_F(Online, TheHubGetsExactlyItsMessages)
{
    Login();
    device.Play("greet", 1);
    device.Sync();

    // The login has already read the state once, so the last request is the one that belongs to
    // this sync.
    const auto read = lms->Requests("/GateWay/ReadState").back();
    EXPECT_EQ(read.body, R"({"Credentials":{"Username":"ann","Password":"hunter2"}})");
    EXPECT_EQ(read.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(read.headers.at("Accept"), "application/json");
    EXPECT_EQ(read.headers.at("Content-Length"), std::to_string(read.body.size()));
    // The exact text pins field order, nulls and number format: a score of 1 is written as 1.0,
    // and a missing one as null. A lesson keeps its objectives in the order of play, while the
    // course lists Address before Contact. The unplayed course `extra` is sent too, with empty
    // lists.
    EXPECT_EQ(lms->Requests("/GateWay/SetState").back().body,
              R"({"Credentials":{"Username":"ann","Password":"hunter2"},"Courses":{"UserInfo":null,"CourseData":[)"
              R"({"Id":"shop","Progress":33,"Lessons":[{"Id":"greet","Status":{"CompletionStatus":"complete",)"
              R"("SuccessStatus":"passed"},"Objectives":[{"Id":"Contact","Description":"Make contact","Score":1.0},)"
              R"({"Id":"Address","Description":"Address guests","Score":1.0}],"GuestFeedback":[{"Id":"Amber",)"
              R"("Score":1.0,"Feedback":"Nice…","Type":"top"}],"CoachFeedback":[{"Id":"coach","Score":0.0,)"
              R"("Feedback":"Smile","Type":"tip"}],"Completed":false}],"Objectives":[{"Id":"Address",)"
              R"("Description":"Address guests","Score":1.0},{"Id":"Contact","Description":"Make contact",)"
              R"("Score":1.0}],"Status":{"CompletionStatus":"incomplete","SuccessStatus":"unknown"},)"
              R"("AuthenticationStatus":"failed","Score":1.0},{"Id":"extra","Progress":0,"Lessons":[],"Objectives":[],)"
              R"("Status":{"CompletionStatus":"unknown","SuccessStatus":"unknown"},"AuthenticationStatus":"failed",)"
              R"("Score":null}],"Status":0,"AuthenticationStatus":"failed"}})");
    EXPECT_THAT(device.log->text, HasSubstr("Web method 'SetState' result: Ok"));
}

TEST_F(Online, AResultPlayedOfflineArrivesAtTheNextSync)
{
    Login();
    // Destroying the platform leaves the device with an address that nobody answers, so logins
    // fall back on what it has stored.
    lms.reset();
    // The offline check is exact about case. The failed attempts here must not spoil the stored
    // password, as the automatic login below still needs it.
    EXPECT_EQ(Login("Hunter2"), LoginResult::AccessDeniedOffline);
    EXPECT_EQ(device.Login("stranger", ""), LoginResult::AccessDeniedOffline);
    ASSERT_EQ(LoginAutomatically(), LoginResult::Ok);
    device.Play("greet", 1);
    EXPECT_EQ(device.Sync(), NetworkResult::Error);

    ASSERT_EQ(Login(), LoginResult::Ok);
    // The login restarted the device, so the pending mark must have been saved along with the
    // result.
    EXPECT_TRUE(device.Session().HasPendingChanges());
    // The new platform knows nothing of the earlier progress and has another address, hence the
    // `Connect`.
    lms.emplace(std::vector<std::string>{"shop"});
    lms->AddAccount({"ann", kPassword});
    device.run->Connect(lms->GatewayUri());
    EXPECT_EQ(device.Sync(), NetworkResult::Ok);
    EXPECT_THAT(ShopOnPlatform(), HasSubstr("greet"));
}

TEST_F(Online, OnlyARememberedUserLogsInAutomatically)
{
    EXPECT_EQ(LoginAutomatically(), std::nullopt);
    // Logging in without `remember` succeeds but leaves nothing for the next start.
    Login(kPassword, false);
    EXPECT_EQ(LoginAutomatically(), std::nullopt);
    Login();
    EXPECT_EQ(LoginAutomatically(), LoginResult::Ok);
    device.backend->Logout();
    EXPECT_EQ(LoginAutomatically(), std::nullopt);
    // The empty path makes every request fail. The login that follows shows that logging out ends
    // only the automatic login, as the password still opens the device offline.
    lms->Fail("", Fault::Drop());
    EXPECT_EQ(Login(), LoginResult::Ok);
}

TEST_F(Online, ARefusalClearsTheStoredPasswordOnlyIfItWasThatOne)
{
    Login();
    // The platform refuses the typed password, which is not the stored one, so the stored one
    // stays.
    EXPECT_EQ(Login("typo"), LoginResult::AccessDenied);
    EXPECT_THAT(device.SavedText(), HasSubstr(kPassword));

    lms->AddAccount({"ann", "changed elsewhere"});
    // Here the stored password itself is refused and therefore forgotten, which leaves the next
    // automatic login nothing to try.
    EXPECT_EQ(LoginAutomatically(), LoginResult::AccessDenied);
    EXPECT_EQ(LoginAutomatically(), std::nullopt);
    lms->Fail("", Fault::Drop());
    EXPECT_EQ(Login(), LoginResult::AccessDeniedOffline);
    // Once the password is cleared, an empty one must not pass as a match.
    EXPECT_EQ(Login(""), LoginResult::AccessDeniedOffline);
}

TEST_F(Online, TheAccountsVerdictDecidesTheLogin)
{
    const std::pair<Json, LoginResult> cases[] = {
        {"failed", LoginResult::AccessDenied},   {1, LoginResult::AccessDenied},
        {-1, LoginResult::AccessDenied},         {"NotActive", LoginResult::AccessDeniedNotActive},
        {3, LoginResult::OkForceChangePassword}, {5, LoginResult::Ok}};
    for (const auto& [verdict, expected] : cases)
    {
        SetVerdict(verdict);
        EXPECT_EQ(Login(), expected) << verdict.Write();
        // Relies on the order of `LoginResult`: the refusals come before `Ok`, and
        // `OkForceChangePassword` does not.
        const bool admitted = expected >= LoginResult::Ok;
        EXPECT_EQ(device.backend->Session() != nullptr, admitted);
        // The password is stored exactly when the user gets in, so each refusal must also remove
        // what an earlier case left.
        EXPECT_EQ(device.SavedText().find(kPassword) != std::string::npos, admitted);
        // The name is kept even after a refusal, including the first case, where nobody had logged
        // in before.
        EXPECT_THAT(device.SavedText(), HasSubstr("Vries"));
    }
}

TEST_F(Online, AnInactiveUserDoesNotGetInWhenTheSyncFails)
{
    // Stores a good password first, so a failed sync could otherwise end in a successful offline
    // login.
    Login();
    SetVerdict("notActive");
    // The read still brings the verdict, which must count although the write after it fails.
    lms->Fail("SetState", Fault::Status(500));
    EXPECT_EQ(Login(), LoginResult::AccessDeniedNotActive);
    // A reply without courses is read, and then cannot be merged; the others cannot be read at all.
    const struct
    {
        std::string status, courses, read;
        // A status of 401 in the reply outranks the verdict, so the last case is a plain denial.
        LoginResult login;
    } cases[] = {{"200", "null", "Ok", LoginResult::AccessDeniedNotActive},
                 {"200", "[null]", "Error", LoginResult::AccessDeniedNotActive},
                 {"200", "7", "Error", LoginResult::AccessDeniedNotActive},
                 {"401", "7", "AccessDenied", LoginResult::AccessDenied}};
    for (const auto& c : cases)
    {
        lms->Fail("ReadState", Fault::Reply(R"({"Status":)" + c.status + R"(,"AuthenticationStatus":"notActive",)" +
                                            R"("CourseData":)" + c.courses + "}"));
        // Cleared so that the result found below belongs to this login and not to the one before.
        device.log->text.clear();
        EXPECT_EQ(Login(), c.login) << c.status << " " << c.courses;
        EXPECT_THAT(device.log->text, HasSubstr("Web method 'ReadState' result: " + c.read))
            << c.status << " " << c.courses;
    }
    EXPECT_EQ(device.backend->Session(), nullptr);
}

TEST_F(Online, AFailedRequestLosesNothing)
{
    Login();
    device.Play("greet", 1);
    const std::string saved = device.SavedText();
    // The faults range from a lost connection to replies that are cut short, empty, not JSON, nine
    // million spaces too long or nested 200,000 deep. Each must count as an error and not as a
    // denial, even the 401, since there it is the HTTP status that fails.
    const Fault faults[] = {Fault::Drop(),
                            Fault::Cut(),
                            Fault::Status(500),
                            Fault::Status(401, R"({"Status":401})"),
                            Fault::Reply(""),
                            Fault::Reply("null"),
                            Fault::Reply("<html>hunter2</html>"),
                            Fault::Reply(R"({"Status":200,"Echo":"hunter2)"),
                            Fault::Reply(R"({"Status":503})"),
                            Fault::Reply(R"({"Status":2e999})"),
                            Fault::Reply(R"({"Status":200,"AuthenticationStatus":"hunter2"})"),
                            Fault::Reply(R"({"Status":200,"CourseData":[]})" + std::string(9'000'000, ' ')),
                            Fault::Reply(std::string(200'000, '['))};
    for (const char* path : {"ReadState", "SetState"})
        for (const Fault& fault : faults)
        {
            // The fault hits one request only. With `SetState` the read before it succeeds, so
            // those rounds also show that merged data is not saved when the write fails.
            lms->Fail(path, fault, 1);
            EXPECT_EQ(device.Sync(), NetworkResult::Error) << path << ' ' << &fault - faults;
            EXPECT_TRUE(device.Session().HasPendingChanges());
            EXPECT_EQ(device.SavedText(), saved);
        }
    // A 401 inside a reply that arrived well is a real denial, and the key is recognised in lower
    // case. The lesson stays pending, so the next sync can still deliver it.
    lms->Fail("SetState", Fault::Reply(R"({"status":401})"), 1);
    EXPECT_EQ(device.Sync(), NetworkResult::AccessDenied);
    EXPECT_EQ(device.Sync(), NetworkResult::Ok);
}

TEST_F(Online, AnAbsurdReplyIsNeitherStoredNorWrittenBack)
{
    Login();
    const std::string saved = device.SavedText();
    const auto bonusWith = [](const std::string& objectives) {
        return R"([{"Id":"extra","Lessons":[{"Id":"bonus","Completed":true,"Objectives":[)" + objectives + "]}]}]";
    };
    // These replies are readable JSON or close to it, but hold nulls, repeated ids, an unknown
    // objective or an enormous score. One bad entry must stop the whole sync before it writes.
    const std::string cases[] = {"null",
                                 "[null]",
                                 R"([{"Id":"shop"},{"Id":"shop"}])",
                                 R"([{"Id":"shop","Lessons":[{"Id":"tour"},{"Id":"tour"}]}])",
                                 R"([{"Id":"dev","Lessons":[{"Id":"x","Objectives":[{"Id":"Unknown"}]}]}])",
                                 bonusWith(R"({"Id":"Contact"},{"Id":"Contact"})"),
                                 bonusWith(R"({"Id":"Contact","Score":7e28})")};
    for (const std::string& courses : cases)
    {
        lms->Fail("ReadState", Fault::Reply(R"({"Status":200,"CourseData":)" + courses + "}"));
        EXPECT_EQ(device.Sync(), NetworkResult::Error) << courses;
    }
    // The single write is the one made by the login; none of the refused replies led to another.
    EXPECT_EQ(lms->Requests("SetState").size(), 1u);
    EXPECT_EQ(device.SavedText(), saved);

    // Two entries for `gone` do no harm, unlike the two for `shop` above, and `shop` is still
    // merged.
    lms->Fail("ReadState", Fault::Reply(R"({"Status":200,"CourseData":[{"Id":"gone"},{"Id":"gone"},{"Id":"shop"}]})"));
    EXPECT_EQ(device.Sync(), NetworkResult::Ok);
    EXPECT_EQ(device.Entry("greet")->State, kUnplayed);
}

TEST_F(Online, ALessonFinishedDuringTheReadIsStillSent)
{
    Login();
    auto sync = SyncUntilStalledAt("ReadState");
    // The read has been sent but not answered. The merge asks for the device's data only after the
    // answer, so it includes this lesson.
    device.Play("greet", 1);
    lms->Heal();
    RunSideBySide(std::move(sync));
    EXPECT_THAT(ShopOnPlatform(), HasSubstr("greet"));
    EXPECT_FALSE(device.Session().HasPendingChanges());
}

TEST_F(Online, ALessonFinishedDuringTheWriteStaysPending)
{
    Login();
    device.Play("greet", 0);
    auto sync = SyncUntilStalledAt("SetState");
    // The write already on its way carries the score of 0. When it succeeds, it may not mark this
    // newer result as sent.
    device.Play("greet", 1);
    lms->Heal();
    RunSideBySide(std::move(sync));

    // With every request failing, the login shows only what the device has saved itself.
    lms->Fail("", Fault::Drop());
    Login();
    EXPECT_TRUE(device.Session().HasPendingChanges());
    EXPECT_EQ(device.Entry("greet")->State, kPassed);
}

TEST_F(Online, ASlowSyncDoesNotUndoALaterOne)
{
    Login();
    auto slow = SyncUntilStalledAt("SetState");
    device.Play("greet", 1);
    auto later = device.Session().Sync([](NetworkResult result, auto) { EXPECT_EQ(result, NetworkResult::Ok); });
    // Gives the later sync ample time to send something, if it were going to.
    for (int i = 0; i < 2000; ++i, ++clock.frame)
        later.Step(clock);
    // One read came from the login and one from the slow sync. The later sync has sent none, so it
    // waits for its turn, and the older write cannot land on top of the newer one.
    EXPECT_EQ(lms->Requests("ReadState").size(), 2u);

    lms->Heal();
    // The later sync waits for the slow one, so both must be stepped for either order of calls to
    // finish.
    RunSideBySide(std::move(later), std::move(slow));
    EXPECT_THAT(ShopOnPlatform(), HasSubstr("greet"));
    EXPECT_FALSE(device.Session().HasPendingChanges());
}

TEST_F(Online, AnAbandonedSyncDoesNotHoldUpTheNext)
{
    Login();
    // The routine is destroyed while its request is held. It must give up its turn then, or the
    // next sync would wait for it without end.
    static_cast<void>(SyncUntilStalledAt("ReadState"));
    EXPECT_EQ(device.Sync(), NetworkResult::Ok);
}

TEST_F(Online, AResetPasswordIsChangedAndTheSessionFollows)
{
    const PasswordLostRequest lost{"ann", "ann@shop.test"};
    EXPECT_TRUE(Call<PasswordLostResponseMessage>(&AccountClient::CheckAndResetPassword, lost).value().IsSuccessfull);
    ASSERT_EQ(Login("temporary"), LoginResult::OkForceChangePassword);
    const auto rules =
        Call<PasswordRestrictionsMessage>(&AccountClient::GetPasswordRestrictions, Credentials{"ann", "temporary"});
    EXPECT_EQ(rules.value().PasswordRegularExpression, "^.{4,}$");

    // The rule asks for at least four characters and `no` has two. The session must keep the old
    // password after a refusal, which the sync below proves.
    EXPECT_FALSE(ChangePassword("temporary", "no"));
    EXPECT_EQ(device.Sync(), NetworkResult::Ok);
    EXPECT_TRUE(ChangePassword("temporary", kPassword));
    // This test never logged in with that password, so it can only have been saved by the change.
    EXPECT_THAT(device.SavedText(), HasSubstr(kPassword));
    // The open session must send the new password from now on, without another login.
    EXPECT_EQ(device.Sync(), NetworkResult::Ok);
    EXPECT_EQ(LoginAutomatically(), LoginResult::Ok);
}

TEST_F(Online, ANewPasswordIsJudgedInThePerlDialect)
{
    // The rules use syntax that not every regex engine reads: a lookahead for a digit, an inline
    // flag and a named group. `winter3w` passes the last readable rule because its first letter
    // comes back later.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"\\A(?=.*\\d).{6,}\\z", "winter", false},
        {"\\A(?=.*\\d).{6,}\\z", "winter1", true},
        {"(?i)^WINTER\\d$", "winter2", true},
        {"^(?<c>.).*\\k<c>$", "winter3w", true},
        {"([", "winter4", false}, // unreadable: refused rather than failing the request
    };
    // Follows the password actually in force, since each change must name it; a refused change
    // leaves it as it was.
    std::string current = kPassword;
    for (const auto& [rule, password, changed] : cases)
    {
        lms->Edit([&](StandIn::Services& services) { services.passwordRule = rule; });
        EXPECT_EQ(ChangePassword(current, password), changed) << rule << " against " << password;
        if (changed)
            current = password;
    }
    EXPECT_EQ(lms->GetAccount("ann").password, current);

    // Over HTTP an exception in the service looks like a refusal, so the services are asked directly.
    StandIn::Services services;
    services.accounts["ann"] = {"ann", kPassword};
    services.passwordRule = "(?i)^([";
    const auto reply =
        services.Answer("/Account/UpdatePassword",
                        R"({"Credentials":{"Username":"ann","Password":"hunter2"},"NewPassword":"winter5"})");
    // The service answers with a refusal of its own, even when an inline flag comes before the
    // unreadable part.
    EXPECT_EQ(reply.value().Write(), R"({"Succeeded":false})");
}

TEST_F(Online, ANewStudentRegistersAndLogsIn)
{
    const auto data =
        Call<DataForRegistrationMessage>(&AccountClient::GetDataForRegistration, "ann", kPassword).value();
    EXPECT_EQ(data.DefaultRoleId, std::nullopt);
    EXPECT_EQ(data.Courses.value().at(0).CourseName, "shop");
    // The fields left out here appear in the request below as null for texts and 0 for numbers.
    const StudentRequest student{.Username = "bob",
                                 .Password = "secret",
                                 .FirstName = "Bob",
                                 .LocationId = data.LocationId,
                                 .GroupId = data.Groups.value().at(0).GroupId};
    EXPECT_EQ(Call<RegistrationResponseMessage>(&AccountClient::RegisterStudent, student).value().Status, 0);
    // The same user name a second time is answered with status 3. That is still a successful call,
    // so the caller has to look at the status.
    EXPECT_EQ(Call<RegistrationResponseMessage>(&AccountClient::RegisterStudent, student).value().Status, 3);
    EXPECT_EQ(lms->Requests("/Account/RegisterStudent").back().body,
              R"({"OfficialCode":null,"Email":null,"Username":"bob","Password":"secret","FirstName":"Bob",)"
              R"("Prefix":null,"LastName":null,"LeaderId":0,"LocationId":7,"LanguageId":0,"RoleId":0,"GroupId":3,)"
              R"("GenderId":0})");
    EXPECT_EQ(device.Login("bob", "secret"), LoginResult::Ok);
}

TEST_F(Online, PreferencesComeBackOrFailOutright)
{
    const PrefsDto preferences{"ann", {{"LookSpeed", "0.5"}}};
    const auto read = [&] { return Call<PrefsDto>(&AccountClient::ReadPrefs, "ann"); };
    EXPECT_TRUE(Call<WritePrefsResponseDto>(&AccountClient::WritePrefs, preferences).value().Result);
    EXPECT_EQ(read().value().Properties, preferences.Properties);
    EXPECT_EQ(lms->Requests("/Account/ReadPrefs").back().body, R"({"Username":"ann","Properties":{}})");

    // Each failure must give none. An empty set of preferences would look like a valid answer.
    for (const Fault& fault : {Fault::Drop(), Fault::Status(500), Fault::Reply("<html>"), Fault::Reply("")})
    {
        lms->Fail("ReadPrefs", fault);
        EXPECT_FALSE(read());
    }
    device.run->Connect("");
    EXPECT_FALSE(read());
    // In demo mode the read succeeds with no preferences, although there is no gateway.
    device.run->demo = true;
    EXPECT_TRUE(read().value().Properties.empty());
}

TEST_F(Online, TheUsageLogIsUploaded)
{
    GameRoundDto round{.Lesson = "greet", .AppPlayTime = 14};
    // The time is in microseconds with an offset in minutes: 13:05 UTC and 60 minutes are written
    // as 14:05:00+01:00.
    round.PlayerDialogs = {{{{1'709'989'500'000'000, 60}, 40, "groet"}}};
    round.GuestScores = {{{40, {{{"GreetOnce", 1, "Top", ""}}}, {{{"Address", 0.50_d, "Passed"}}}, 1, "Passed"}}};
    Base::RunToEnd(device.backend->SendLogData({ApplicationDto{.UserId = ""}, round}));

    const Json sent = lms->Requests("/GateWay/log").at(0).Json();
    EXPECT_EQ(sent["ApplicationDto"]["UserId"], "");
    // All fields are sent, although only `UserId` was set, and an empty id stays an empty text.
    EXPECT_EQ(sent["ApplicationDto"].Members().size(), 15u);
    EXPECT_EQ(sent["GameRoundDto"].Write(),
              R"({"Lesson":"greet","AppPlayTime":14,"GameRoundTime":0,"PlayerDialogs":[{"TimeStamp":)"
              R"("2024-03-09T14:05:00+01:00","GuestId":40,"DialogAssetId":"groet"}],"GuestDialogs":null,)"
              R"("GuestScores":[{"GuestId":40,"ScoreRuleScores":[{"ScoreRule":"GreetOnce","Score":1.0,)"
              R"("FeedbackType":"Top","FeedbackLine":""}],"ObjectiveScores":[{"Objective":"Address","Score":0.50,)"
              R"("SuccessStatus":"Passed"}],"Score":1.0,"SuccessStatus":"Passed"}],"LessonScore":null})");
}

TEST_F(Online, TheUpdateCheckComparesVersionsByTheirNumbers)
{
    const auto check = [&] {
        // Collects every report, so that a callback called twice, or not at all, is noticed.
        std::vector<std::optional<bool>> reports;
        Base::RunToEnd(
            device.backend->GetUpdateInfo([&](std::optional<bool> required) { reports.push_back(required); }));
        EXPECT_EQ(reports.size(), 1u);
        return reports.at(0);
    };
    // No version address is connected yet, so there is nothing to compare.
    EXPECT_EQ(check(), std::nullopt);
    EXPECT_THAT(device.log->text, HasSubstr("Version check ignored."));

    // True means the current version is below `suggestFrom`; false means it is below the latest
    // only. None means it is up to date or something cannot be used. Parts compare as numbers, so
    // 1.9 is below 1.10, and missing parts count as zero, so 1.1 equals 1.1.0. A `suggestFrom`
    // beyond the latest also gives none.
    const struct
    {
        const char* current;
        Json latest, suggestFrom;
        std::optional<bool> expected;
    } cases[] = {{"1.0", "1.3", "1.1", true},     {"1.1", "1.3", "1.1.0", false},
                 {"1.9", "1.10", "1", false},     {"3.0.141.1893", "3.0.142", "3", false},
                 {"1.3.0", "1.3", "1.1", {}},     {"1.4", "1.3", "1.1", {}},
                 {"1.0", "1.3", "", {}},          {"1.0", nullptr, "1.1", {}},
                 {"", "1.3", "1.1", {}},          {"1.0", "1.x", "1.1", {}},
                 {"1.0", "1.3", "1.100000", {}},  {"1.0", "1.3", "9999.0.0.0", {}},
                 {"1.0", "1.3.0.0.0", "1.-1", {}}};
    for (const auto& c : cases)
    {
        device.run->Connect(lms->GatewayUri(), lms->VersionUri(), c.current);
        lms->Fail("version",
                  Fault::Reply(Json::Object({{"Latest", c.latest}, {"SuggestFrom", c.suggestFrom}}).Write()));
        EXPECT_EQ(check(), c.expected) << &c - cases;
    }

    // A reply that is not JSON and a failed request both give none, so a broken version service
    // never demands an update.
    lms->Fail("version", Fault::Reply("hunter2"));
    EXPECT_EQ(check(), std::nullopt);
    lms->Fail("version", Fault::Status(500));
    EXPECT_EQ(check(), std::nullopt);
    EXPECT_THAT(device.log->text, HasSubstr("W: Version check failed."));
}

} // namespace
} // namespace Kiv::Framework
