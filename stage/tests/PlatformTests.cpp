/*
 * Tests the platform against a test server: requests, shipped and stored texts, the error popup
 * with its report, the user's preferences and the usage log. The fixture supplies the world, the
 * services and the collected errors and warnings. Fail makes the server misbehave for a path and
 * Heal ends that, so a test can hold a request open while it does something else. Time passes only
 * as the world is stepped, so the order of steps, faults and checks is part of what is tested.
 */
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "framework/clients/AccountMessages.h"
#include "model/DialogOptionPm.h"
#include "stage/logging/ErrorHandler.h"
#include "stage/tests/StageFixture.h"

#include <filesystem>

namespace StageFramework
{
namespace
{

using Base::Json;
using StandIn::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

using Platform = StageFixture;

TEST_F(Platform, ARequestFollowsTheRunModeOfTheMoment)
{
    const auto send = [&] {
        auto request = platform->HttpRequest(lms.GatewayUri() + "echo", "", "text/odd", {"Accept", "text/plain"});
        Run(request->Send());
        return std::pair(request->StatusCode(), request->Response());
    };
    // The fault set last is answered first, and only once. The first request therefore gets the
    // 401 and the second the earlier "hello".
    lms.Fail("echo", Fault::Reply("hello"));
    lms.Fail("echo", Fault::Status(401, "go away"), 1);
    EXPECT_THAT(send(), Pair(401, std::nullopt));
    EXPECT_THAT(send(), Pair(200, "hello"));
    const auto received = lms.Requests().at(0);
    EXPECT_EQ(received.body, " ");
    EXPECT_THAT(received.headers, testing::IsSupersetOf({Pair("Content-Type", "text/odd"), Pair("Accept", "text/plain"),
                                                         Pair("Content-Length", "1")}));

    // The platform asks for the mode at each request, so it needs no new setup. The status -1
    // comes from the dummy request, and the server's count stays at 2.
    globals.ModusManager->SetActiveModus("dev", "dev", "Standalone");
    EXPECT_THAT(send(), Pair(-1, std::nullopt));
    EXPECT_EQ(lms.Requests().size(), 2u);
}

TEST_F(Platform, AnUnreadableReplyIsAnErrorThatDoesNotQuoteIt)
{
    using Kiv::Framework::PrefsDto;
    // Three calls fail but two errors are expected: an empty text is no record, yet not worth an
    // error. In the second text hunter2 lacks its quotes, so it is not JSON; the third is valid
    // JSON with a text where an object belongs.
    EXPECT_FALSE(platform->DeserializeObject<PrefsDto>(""));
    EXPECT_FALSE(platform->DeserializeObject<PrefsDto>(R"({"Username": hunter2})"));
    EXPECT_FALSE(platform->DeserializeObject<PrefsDto>(R"({"Properties": "hunter2"})"));
    const auto namesOnlyTheType = AllOf(HasSubstr("PrefsDto"), Not(HasSubstr("hunter2")));
    EXPECT_THAT(errors, ElementsAre(namesOnlyTheType, namesOnlyTheType));
}

TEST_F(Platform, AMissingShippedTextIsAnErrorWhetherItsNameStartsWithASlashOrNot)
{
    EXPECT_FALSE(platform->OpenReader("missing.txt"));
    EXPECT_FALSE(platform->OpenReader("/missing.txt"));
    EXPECT_THAT(errors, ElementsAre("Resource: Assets/Resources/RUQ/missing.txt not found",
                                    "Resource: Assets/Resources/RUQ/missing.txt not found"));
}

TEST_F(Platform, StoredDataIsBase64AndNeverLostWithoutAWarning)
{
    // The length is given because the bare literal would end at its zero byte. The bytes 61 00 62
    // make "YQBi" in Base64.
    ASSERT_TRUE(platform->SetData(std::string("a\0b", 3)));
    // A new Preferences object reads the file from disk, which shows that the data was saved and
    // not just held in memory.
    EXPECT_EQ(Engine::Preferences(folder / "data/preferences.json").GetString("storage"), "YQBi");

    preferenceFile.SetString("storage", "not Base64!");
    EXPECT_EQ(platform->Data(), "");
    EXPECT_EQ(preferenceFile.GetString(RuqPlatformDataManager::BackupKey), "not Base64!");

    // A plain file in the folder's place makes the save fail, so SetData returns false and adds
    // the second warning. The first came from the backup.
    std::filesystem::remove_all(folder / "data");
    ASSERT_TRUE(Base::WriteFile(folder / "data", "a file where the folder should be"));
    EXPECT_FALSE(platform->SetData("c"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("unreadable"), HasSubstr("could not be saved")));
}

class ErrorReports : public StageFixture
{
protected:
    // The handler exists from the fixture's start but has no address for its reports until this
    // runs. A test may use it before that, or arm it again with another setting.
    void Arm(bool disablePopup = false)
    {
        handler.InitErrorHandler(lms.GatewayUri() + "/gateway/oops", "flavour", {.DisableErrorPopup = disablePopup},
                                 "1.0");
    }

    ErrorHandler& handler = world.Create("Popup").Add<ErrorHandler>();
    Engine::Ui& ui = world.Get<Engine::Ui>();
};

TEST_F(ErrorReports, TheFirstExceptionOpensThePopupAndIsReportedOnce)
{
    Arm();
    LogIn("ann");
    world.Get<Engine::Input>().SetCursorCaptured(true);
    // Thrown from a delayed call, the exception comes up while the world is stepped, not inside
    // the test's own code.
    services.CallAfter(0, [] { throw Base::Error("boom"); });
    const Json report = AwaitRequest("/gateway/oops");

    ASSERT_EQ(report.Members().size(), 25u);
    EXPECT_THAT(report.Members().front(), Pair("Error", Json("boom")));
    EXPECT_EQ(report.Members().back().first, "Orientation");
    EXPECT_EQ(report["User"].AsString() + report["App Mode"].AsString(), "annProduction");
    EXPECT_TRUE(AppLogged("================================\nError: boom\n"));
    EXPECT_EQ(ui.Find("ErrorPopup/message")->GetText(),
              "Something unexpected happened… The training cannot be continued.");
    EXPECT_FALSE(world.Get<Engine::Input>().IsCursorCaptured());
    EXPECT_EQ(world.GetTime().Scale(), 1);

    // A second error slows time almost to a halt but sends nothing, as the single request counted
    // at the end shows.
    world.GetLog().Error("and again");
    EXPECT_EQ(world.GetTime().Scale(), 0.00001f);
    ui.Click("ErrorPopup/close");
    world.StepFor(0.1);
    EXPECT_TRUE(world.HasQuit());
    EXPECT_EQ(lms.Requests("oops").size(), 1u);
}

TEST_F(ErrorReports, WarningsKnownNoiseAndTheAppsOwnLoggerOpenNothing)
{
    // An error that contains a known driver message is ignored, as are warnings and whatever goes
    // through the app's own logger. Armed with the popup disabled, the handler ignores a plain
    // error too.
    Arm();
    world.GetLog().Warning("careful");
    world.GetLog().Error("driver says EGL_BAD_NATIVE_WINDOW again");
    platform->Logger()->LogFatal("fatal");
    EXPECT_FALSE(handler.IsPopupActivated());

    Arm(true);
    world.GetLog().Error("boom");
    EXPECT_FALSE(handler.IsPopupActivated());
}

TEST_F(ErrorReports, AnErrorBeforeStartUpShowsAtOnceAndIsReportedWithItsStackCut)
{
    // There is no address yet, so the popup opens at once while the report waits for Arm. The
    // stack is one character over the limit of 15000, so exactly one is cut.
    handler.HandleLog({Engine::LogLevel::Assert, "early", std::string(15001, 's')});
    EXPECT_TRUE(ui.Find("ErrorPopup/close")->IsUsable());
    Arm();
    EXPECT_EQ(AwaitRequest("oops")["Stack trace"].AsString().size(), 15000u);
}

TEST_F(ErrorReports, NeitherTheReportNorALogNorThePlainFileHoldsAPasswordOrTheKey)
{
    std::string logged;
    services.Listen(world.GetLog().Written, [&](const Engine::LogEntry& entry) { logged += entry.text + '\n'; });
    Arm();
    Run(globals.Backend->Login("bob", "wrong secret", true, nullptr));
    LogIn("ann");
    services.CallAfter(0, [] { throw Base::Error("boom"); });
    const std::string report = AwaitRequest("/gateway/oops").Write();
    for (const auto& entry : appLog)
        logged += entry.text + '\n';

    // A text that lacks its usual content would pass the checks below without proving anything, so
    // the report, the log and the file must first show that they are filled.
    ASSERT_THAT(logged, HasSubstr("boom"));
    ASSERT_THAT(report, HasSubstr("boom"));
    const std::string file = Base::ReadFile(folder / "data/preferences.json").value();
    ASSERT_THAT(file, HasSubstr("\"storage\""));
    // "secret" also covers the rejected password, which contains it.
    for (const std::string& text : {report, logged, file})
        for (const char* secret : {"secret", "0123456789abcdef", "MDDcLlG1Eim6OMNmK3OvS"})
            EXPECT_THAT(text, Not(HasSubstr(secret)));
}

// ann starts with two stored preferences and bob with none, so a value that crosses from one user
// to the other shows up. LogOut has to tell both the back end and the preferences.
class Preferences : public StageFixture
{
protected:
    Preferences()
    {
        lms.Edit([](StandIn::Services& all) {
            all.accounts["ann"].preferences = {{"isradioon", "1"}, {"lookspeed", "2"}};
        });
    }

    void LogInAndLoad(const std::string& user)
    {
        LogIn(user);
        ASSERT_TRUE(world.StepUntil([&] { return preferences.IsLoaded(); }, 5));
    }
    void LogOut()
    {
        globals.Backend->Logout();
        preferences.LogoutAndWaitOnLogin();
    }
    auto StoredFor(const std::string& user)
    {
        // The second lets a delayed save go out and be answered before the record is read.
        world.StepFor(1);
        return lms.GetAccount(user).preferences;
    }

    AccountDtosFrontend& preferences = world.Create("Preferences").Add<AccountDtosFrontend>();
};

TEST_F(Preferences, TextsReadAsNumbersAndFlags)
{
    // Apart from spaces around it, the whole text must be a number. Decimals are cut towards zero:
    // "1.9" gives 1 and "-3.7" gives -3. "1x", "nan" and "1e30", which no int can hold, give the
    // fallbacks 7 and true. A flag is true only for a number that cuts to 1, so "2" is false.
    const struct
    {
        const char* text;
        int number;
        bool flag;
    } cases[] = {{"1", 1, true},      {"1.9", 1, true}, {" +1e0 ", 1, true}, {"0.99999", 0, false}, {"2", 2, false},
                 {"-3.7", -3, false}, {"", 7, true},    {"1x", 7, true},     {"nan", 7, true},      {"1e30", 7, true}};
    for (const auto& c : cases)
    {
        preferences.SetString("AvatarID", c.text);
        EXPECT_EQ(preferences.GetInt(StaticDtos::AvatarId, 7), c.number) << c.text;
        EXPECT_EQ(preferences.GetBool(StaticDtos::AvatarId, true), c.flag) << c.text;
    }
}

TEST_F(Preferences, WhatWasSetBeforeTheLoginOverridesTheRecord)
{
    // Without a user the call returns false, but the value is kept. After the login it replaces
    // the stored "2" as "0.50000", and the radio's entry is left as it was.
    EXPECT_FALSE(preferences.SetFloat(StaticDtos::LookSpeed, 0.5f));
    LogInAndLoad("ann");
    EXPECT_THAT(StoredFor("ann"), ElementsAre(Pair("isradioon", "1"), Pair("lookspeed", "0.50000")));
}

TEST_F(Preferences, QuickChangesMakeOneSaveAndOneDuringAWriteFollowsIt)
{
    LogInAndLoad("bob");
    // A stalled write reaches the server but gets no answer, so it stays under way until Heal.
    lms.Fail("WritePrefs", Fault::Stall());
    for (const int level : {1, 2, 3})
    {
        preferences.SetInt(StaticDtos::QualityLevel, level);
        world.StepFor(0.3);
    }
    EXPECT_THAT(lms.Requests("WritePrefs"), IsEmpty());
    EXPECT_EQ(AwaitRequest("WritePrefs").Write(), R"({"Username":"bob","Properties":{"qualitylevel":"3"}})");

    // This change comes while the write of 3 is unanswered. It must wait for that one, outlast the
    // logout and still be stored for bob, which makes two writes in all.
    preferences.SetInt(StaticDtos::QualityLevel, 4);
    world.StepFor(0.6);
    LogOut();
    lms.Heal();
    EXPECT_THAT(StoredFor("bob"), ElementsAre(Pair("qualitylevel", "4")));
    EXPECT_EQ(lms.Requests("WritePrefs").size(), 2u);
}

TEST_F(Preferences, AReadThatIsUnderWayAtLogoutNeverReachesTheNextUser)
{
    // ann's radio flag is "1". If her late answer were taken in after bob's login, the last check
    // would find it true.
    lms.Fail("ReadPrefs", Fault::Stall(), 1);
    LogIn("ann");
    AwaitRequest("ReadPrefs");
    LogOut();
    LogInAndLoad("bob");
    lms.Heal();
    world.StepFor(0.5);
    EXPECT_FALSE(preferences.GetBool(StaticDtos::IsRadioOn));
}

TEST_F(Preferences, NewBackEndsForgetTheUser)
{
    LogInAndLoad("ann");
    globals.Navigator->CreateBackend();
    // The "or" inside EXPECT_FALSE demands that both are false.
    EXPECT_FALSE(globals.Navigator->IsValid() || preferences.IsLoaded());
    LogInAndLoad("bob");
    EXPECT_THAT(StoredFor("bob"), IsEmpty());
}

TEST_F(Preferences, AfterAFailedReadNothingIsWrittenUntilOneSucceeds)
{
    // A failed read still counts as loaded, so the app can go on and SetBool returns true. Writing
    // is held back, because a write without the stored values would drop them.
    lms.Fail("ReadPrefs", Fault::Drop());
    LogInAndLoad("ann");
    EXPECT_TRUE(preferences.SetBool(StaticDtos::HideTipsAndHints, true));
    world.StepFor(3);
    EXPECT_THAT(lms.Requests("WritePrefs"), IsEmpty());
    EXPECT_THAT(warnings, ElementsAre("AccountDTo's ReadPrefs Error: Error", "AccountDTo's ReadPrefs Error: Error"));

    lms.Heal();
    // The read now succeeds and the changes are laid over the record: the tip flag and the speed
    // of 3 are the user's, the radio's entry comes from the server.
    preferences.SetInt(StaticDtos::LookSpeed, 3);
    EXPECT_THAT(StoredFor("ann"),
                ElementsAre(Pair("hidetipsandhints", "1"), Pair("isradioon", "1"), Pair("lookspeed", "3")));
}

using UsageLog = StageFixture;

TEST_F(UsageLog, ARoundIsSentWithItsLinesAndItsTimeWithoutPauses)
{
    services.GetEntity().Add<GameLoggerInitializer>().CreateGameLogger("flavour", "1.0");
    GameDataLogger& logger = *globals.GameDataLogger;
    GameDataLogger::DialogOptionPm line, silence;
    line.GuestId = 53;
    line.DialogAssetId = "groet";

    // Nothing may come of this line, as no round exists yet. In the round, a null line and one
    // without content are skipped too, so the player's list stays empty.
    logger.AddPlayerDialog(&line);
    logger.CreateGameRoundDto("module1level1");
    logger.AddPlayerDialog(nullptr);
    logger.AddPlayerDialog(&silence);
    logger.AddGuestDialog(&line);
    // 402 steps of 0.25 seconds make 100.5. Less the 10 seconds of pause that SendLogData is
    // given, 90.5 remain, which round to the even 90.
    for (int quarter = 0; quarter < 402; ++quarter)
        world.Step(0.25);
    logger.SendLogData(10, true);

    const Json first = AwaitRequest("GateWay/log");
    const Json& round = first["GameRoundDto"];
    EXPECT_EQ(round["Lesson"].AsString(), "module1level1");
    EXPECT_EQ(round["GameRoundTime"].AsInt(), 90) << "90.5 goes to its even neighbour";
    EXPECT_THAT(round["PlayerDialogs"].Items(), IsEmpty());
    EXPECT_EQ(round["GuestDialogs"].Items().at(0)["GuestId"].AsInt(), 53);
    EXPECT_EQ(first["ApplicationDto"]["UserId"], Json(""));

    LogIn("ann");
    logger.SendLogData(5, true);
    const Json second = AwaitRequest("GateWay/log", 2);
    // Sending ended the round, so the lesson is null now. Pauses add up over the whole session: 10
    // and 5 make the 15 that are taken off the play time.
    EXPECT_TRUE(second["GameRoundDto"]["Lesson"].IsNull());
    EXPECT_NEAR(second["GameRoundDto"]["AppPlayTime"].AsInt(), world.GetTime().RealSeconds() - 15, 1);
    EXPECT_EQ(second["ApplicationDto"]["UserId"], Json("ann"));
}

} // namespace
} // namespace StageFramework
