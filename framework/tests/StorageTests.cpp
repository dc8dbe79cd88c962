/*
 * Follows the stored record from encryption through reading, cleaning and saving to the merge with
 * the platform's copy. The record tests put encrypted text or raw bytes on a TestDevice, open a
 * LocalStorage on it, and check the data, the log or the text written back. The run mode tests
 * keep a ModusManager on the same record, so its writes must not undo those of the session. The
 * merge tests need no device and compare plain course data.
 */
#include "base/Encoding.h"
#include "framework/storage/ModusManager.h"
#include "framework/sync/CoursesDataMerger.h"
#include "framework/sync/DataCleaner.h"
#include "framework/tests/TestDevice.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace Kiv::Framework
{
namespace
{

using testing::HasSubstr;
using testing::Not;

// Production names no flags and takes their defaults.
const std::vector<Modus> kModes{{"Development", true, true}, {"Standalone", true, false}, {"Production"}};

TEST(StorageCrypt, IsPlainAesInCbcMode)
{
    // From `printf '{"Version":1}' | openssl enc -aes-128-cbc -a` with this key and IV.
    const std::string cipherText = Base::FromBase64("XKcN7Vjfe1aOdC4yPyyuew==").value();
    // The 13 bytes of text are padded to one AES block of 16, so the result can be compared byte
    // for byte.
    EXPECT_EQ(kTestCrypt.Encrypt(R"({"Version":1})"), cipherText);
    // Decrypting drops a leading UTF-8 byte order mark.
    EXPECT_EQ(kTestCrypt.Decrypt(kTestCrypt.Encrypt("\xEF\xBB\xBFtext")), "text");
    EXPECT_EQ(kTestCrypt.Decrypt(""), std::nullopt);
    // With one byte gone, 15 remain, which is not a whole number of blocks. Unreadable input gives
    // no value, while bad arguments to Encrypt or the constructor throw.
    EXPECT_EQ(kTestCrypt.Decrypt(cipherText.substr(1)), std::nullopt);
    EXPECT_EQ(MessageOf<Base::InvalidArgumentError>([] { return kTestCrypt.Encrypt(""); }), "plainText");
    EXPECT_THROW(StorageCrypt("short", "0123456789abcdef"), Base::InvalidArgumentError);
}

TEST(StorageCrypt, MakesUpUnsetSecretsOncePerInstallation)
{
    using std::filesystem::perms;
    const Base::TemporaryFolder folder;
    // Ciphertext stands in for the secrets: the same text encrypts to the same bytes only if key
    // and IV agree.
    const auto sample = [&](const char* key, const char* iv, const char* file) {
        return StorageCrypt::ForInstallation(key, iv, folder / file).Encrypt("text");
    };
    EXPECT_EQ(sample("0123456789abcdef", "fedcba9876543210", "a"), kTestCrypt.Encrypt("text"));
    // Secrets that were supplied are used as they are, and no file is written for them.
    EXPECT_FALSE(Base::FileExists(folder / "a"));
    // Secrets that were made up are read back from their file, so a second call agrees with the
    // first and another file gives other bytes.
    EXPECT_EQ(sample("", "", "a"), sample("", "", "a"));
    EXPECT_NE(sample("", "", "a"), sample("", "", "b"));
    EXPECT_NE(sample("", "", "a"), sample("0123456789abcdef", "", "a"));
    // The comparison is exact: the owner may read and write, and nobody else has access.
    EXPECT_EQ(std::filesystem::status(folder / "a").permissions(), perms::owner_read | perms::owner_write);
}

TEST(Record, IsWrittenInFull)
{
    const TestDevice device;
    LocalStorage storage(device.run->platform);
    storage.SetData("ann", CoursesDataLocal{.CourseData = {{.Id = "shop"}}});
    storage.FinishLesson("ann", "shop", "greet", kFailed, {}, {}, {});
    // Finishing the same lesson again replaces its entry, so the text below holds one greet,
    // passed and without a trace of the failure.
    storage.FinishLesson("ann", "shop", "greet", kPassed, {{{.Id = "Address", .Score = 1}}},
                         {{{"Amber", 0.50_d, "Hi", FeedbackType::Tip}}}, {});
    storage.Save();
    // The text fixes the order of the fields and the form of the numbers: 0.50 keeps its trailing
    // zero and a whole 1 is written as 1.0. Absent values are written as null. Finishing a lesson
    // does not touch the course's own progress, score or status.
    EXPECT_EQ(device.SavedText(),
              R"({"Version":1,"ActiveUser":null,"Users":[{"Name":"ann","Password":null,"Modified":true,"CoursesData":)"
              R"({"UserInfo":null,"CourseData":[{"Id":"shop","Lessons":[{"Id":"greet","Course":"shop","Status":)"
              R"({"CompletionStatus":"complete","SuccessStatus":"passed"},"Objectives":[{"Id":"Address",)"
              R"("Description":null,"Score":1.0}],"GuestFeedback":[{"Id":"Amber","Score":0.50,"Feedback":"Hi",)"
              R"("Type":"tip"}],"CoachFeedback":null,"Completed":false}],"Progress":0,"Score":null,"Status":)"
              R"({"CompletionStatus":"unknown","SuccessStatus":"unknown"},"CourseType":0,"Title":null,"IconName":null,)"
              R"("CategoryId":0,"Sequence":0}]},"Courses":["shop"]}],"ActiveModus":null,)"
              R"("LastStartedVersionNumber":null,"QualityLevel":0,"IsQualitySet":false})");
}

TEST(Record, AnOlderOneIsReadLenientlyAndCleaned)
{
    TestDevice device;
    // Property names match in any case, unknown ones are skipped, and a Courses value of the wrong
    // type is replaced by the ids of the courses that were kept. Statuses may be names in any case
    // or numbers.
    device.SaveText(R"({"odd":[{}],"USERS":[{"name":"ann","Courses":7,"CoursesData":{"CourseData":[
        {"Id":"gone"}, {"Id":"dev","Lessons":[{"Id":"anything"}]}, {"Id":"extra","Lessons":null},
        {"Id":"shop","Lessons":[
            {"Id":"gone"},
            {"Id":"tour","Completed":true,"Objectives":[]},
            {"Id":"greet","Completed":true,"Objectives":[{"Id":"Gone","Score":1},{"Id":"Address","Score":0.50}]},
            {"Id":"advise","Status":{"CompletionStatus":"INCOMPLETE","SuccessStatus":1}}]}]}}]})");

    LocalStorage storage(device.run->platform);
    EXPECT_THAT(storage.GetOrCreateUserData("ann").Courses(), testing::ElementsAre("dev", "extra", "shop"));
    // Lessons of the dev course are kept without being looked up in the content; unknown ids in
    // shop are removed.
    EXPECT_EQ(storage.GetStates("ann", "dev").size(), 1u);
    EXPECT_TRUE(storage.GetStates("ann", "extra").empty());
    const auto shop = storage.GetStates("ann", "shop");
    // An old Completed flag becomes kUnjudged without objectives and kPassed with a scored one.
    // Incomplete with success 1, which is failed, is kMustRetry.
    const std::vector<LessonData> expected{{"tour", {}, kUnjudged},
                                           {"greet", {}, kPassed, {{{.Id = "Address", .Score = 0.5_d}}}},
                                           {"advise", {}, kMustRetry}};
    EXPECT_EQ(std::vector(shop.begin(), shop.end()), expected);
    // Checked separately because comparing LessonData ignores Course: the expected rows leave it
    // empty and still match.
    EXPECT_EQ(shop[0].Course, "shop");
}

TEST(Record, ADamagedOneIsCopiedBeforeItIsReplaced)
{
    const std::string good = kTestCrypt.Encrypt(R"({"Users":[{"Name":"ann","Password":"hunter2"}]})");
    // The first two do not decrypt to a usable record. The others decrypt well but hold cut-off
    // JSON, a value of the wrong type, or null in place of an object.
    const std::string cases[] = {good.substr(0, good.size() - 1),
                                 StorageCrypt("another key 0123", "fedcba9876543210").Encrypt("{}"),
                                 kTestCrypt.Encrypt(R"({"Users":[{"Password":"hunter2")"),
                                 kTestCrypt.Encrypt(R"({"QualityLevel":"hunter2"})"), kTestCrypt.Encrypt("null")};
    for (const std::string& bytes : cases)
    {
        TestDevice device;
        device.run->platform.SetData(bytes);
        device.Restart();
        EXPECT_EQ(device.Login("bob", "test"), LoginResult::Ok);
        // The second restart reads the fresh record, which must not displace the copy of the
        // damaged one.
        device.Restart();
        EXPECT_EQ(device.run->preferences.GetString("storage_unreadable"), Base::ToBase64(bytes));
        // The warning must not quote the record, as it may contain a password.
        EXPECT_THAT(device.log->text, testing::AllOf(HasSubstr("W: [LocalStorage]"), Not(HasSubstr("hunter2"))));
    }
}

TEST(Record, SurvivesAFailureOfTheCleaner)
{
    TestDevice device;
    device.Login("ann", "test");
    device.Play("greet", 1);
    device.Restart();
    // Two courses with the same id make the cleaner's lookup ambiguous, so it throws. The storage
    // logs that and keeps the lesson as it was read. The cleaner is passed by address and has to
    // outlive the storage.
    const DataCleaner confused({.Courses = {{"shop"}, {"shop"}}});
    EXPECT_EQ(LocalStorage(device.run->platform, &confused).GetLessonData("ann", "shop", "greet").Status, kPassed);
    EXPECT_THAT(device.log->text, HasSubstr("DataCleaner.Clean 1"));
}

TEST(Record, ErrorsNameTheUsersButNotTheirPasswords)
{
    TestDevice device;
    device.SaveText(R"({"Users":[{"Name":"ann","Password":"hunter2"},{"Name":"ann","Password":"hunter2"}]})");
    const LocalStorage storage(device.run->platform);
    // Listing the duplicates by name alone keeps the passwords out of the message.
    EXPECT_EQ(MessageOf<Base::InvalidOperationError>([&] { return storage.GetPassword("ann"); }),
              "LocalStorage.GetPassword\nann, ann");
    // User names are case-sensitive, so Ann is not found.
    EXPECT_EQ(MessageOf<Base::InvalidOperationError>([&] { return storage.GetStates("Ann", "shop"); }),
              "No items found. LocalStorage.GetStates 1");
}

TEST(Record, AFailedSaveWarnsAndTheNextOneMakesUpForIt)
{
    const TestDevice device;
    device.Login("ann", "test");
    // A plain file takes the place of the data folder, which makes the save fail while play goes
    // on.
    std::filesystem::rename(device.folder / "data", device.folder / "away");
    ASSERT_TRUE(Base::WriteFile(device.folder / "data", "A file where the folder should be."));
    device.Play("greet", 1);
    EXPECT_THAT(device.log->text, HasSubstr("W: [LocalStorage] The record could not be saved"));

    std::filesystem::remove(device.folder / "data");
    // Logging out saves again. The moved folder is not put back, so this save also has to create a
    // new one.
    device.backend->Logout();
    EXPECT_THAT(device.SavedText(), HasSubstr("greet"));
}

TEST(RunModes, ASwitchKeepsWhatWasSavedSinceStartUp)
{
    TestDevice device;
    // Reads the record before ann exists. Writing this early copy back on a switch would lose her
    // lesson, so the switch has to start from what is saved by then.
    LocalStorage startUpStore(device.run->platform);
    ModusManager modes(kModes, "Production", "1.0", startUpStore, {"dev", "secret"});
    device.NewBackend();
    device.Login("ann", "test");
    device.Play("greet", 1);
    EXPECT_TRUE(modes.SetActiveModus("dev", "secret", "Standalone"));
    EXPECT_TRUE(modes.ActiveModus().DemoActivated);
    EXPECT_THAT(device.SavedText(), testing::AllOf(HasSubstr("greet"), HasSubstr("Standalone")));
}

TEST(RunModes, GoBackToTheDefaultForANewVersionOrAnUnknownMode)
{
    const struct
    {
        // A new version stores the default in place of the old choice. An unknown mode only falls
        // back in memory, and the stored name stays "Old".
        const char *stored, *version, *active, *storedAfter;
    } cases[] = {{"Standalone", "1.0", "Standalone", "Standalone"},
                 {"Standalone", "1.1", "Production", "Production"},
                 {"Old", "1.0", "Production", "Old"}};
    for (const auto& c : cases)
    {
        TestDevice device;
        device.SaveText(Base::Json::Object({{"ActiveModus", c.stored}, {"LastStartedVersionNumber", "1.0"}}).Write());
        LocalStorage storage(device.run->platform);
        EXPECT_EQ(ModusManager(kModes, "Production", c.version, storage).ActiveModusName(), c.active);
        EXPECT_EQ(Base::Json::Parse(device.SavedText())["ActiveModus"].AsString(), c.storedAfter);
    }
}

TEST(RunModes, SwitchOnlyForTheDeveloper)
{
    const TestDevice device;
    LocalStorage storage(device.run->platform);
    ModusManager guarded(kModes, "Production", "1.0", storage, {"dev", "secret"});
    // Name and password must both match exactly; a wrong or absent one returns false without
    // throwing.
    EXPECT_FALSE(guarded.SetActiveModus("dev", "Secret", "Standalone"));
    EXPECT_FALSE(guarded.SetActiveModus(std::nullopt, "secret", "Standalone"));
    // The mode name is reported as an error only after the login has been accepted.
    EXPECT_EQ(MessageOf<Base::Error>([&] { return guarded.SetActiveModus("dev", "secret", "Other"); }),
              "Tried setting a nonexistend mode");
    EXPECT_FALSE(ModusManager(kModes, "Production", "1.0", storage).SetActiveModus("", "", "Standalone"));
    // Neither the refusals nor the error changed the stored mode.
    EXPECT_EQ(storage.ActiveModus(), "Production");
}

// Wraps the lessons in a single shop course, so that both sides of a merge have the same shape.
CoursesDataLocal Shop(std::vector<LessonData> lessons)
{
    return {.CourseData = {{"shop", std::move(lessons)}}};
}

TEST(Merge, TakesTheLocalLessonForElevenPairsOfStatuses)
{
    // Completion (unknown, incomplete, complete) and success (unknown, failed, passed): local, then the platform's.
    const std::set<std::string> takeLocal{"cu uu", "cp uu", "cf uu", "if uu", "cp iu", "cf iu",
                                          "if iu", "cp if", "cp cf", "cf cf", "if if"};
    // Maps 0 to 8 onto the pairs of statuses: 7 gives 7 / 3 = 2, complete, and 7 % 3 = 1, failed.
    // This depends on both enums counting from 0 in the order given above.
    const auto status = [](int i) { return Status{CompletionStatus(i / 3), SuccessStatus(i % 3)}; };
    const TestContent content;
    for (int local = 0; local < 9; ++local)
        for (int server = 0; server < 9; ++server)
        {
            // Braces build the string from single characters, for example "cf uu" for local 7 and
            // server 0.
            const std::string pair{"uic"[local / 3], "ufp"[local % 3], ' ', "uic"[server / 3], "ufp"[server % 3]};
            const auto merged = CoursesDataMerger(content).Merge(Shop({{"greet", "local", status(local)}}),
                                                                 Shop({{"greet", "server", status(server)}}));
            // Course serves as a marker for the side the lesson came from. A pass on the platform
            // is not replaced by any local status; on equal statuses the local lesson wins only
            // for the two failed ones.
            EXPECT_EQ(merged.CourseData.at(0).Lessons->at(0).Course, takeLocal.contains(pair) ? "local" : "server")
                << pair;
        }
}

TEST(Merge, KeepsThePlatformsPassWithTheLocalFeedbackThatIsPresent)
{
    const FeedbackList lines{{{"Amber", 1, "Thanks"}}};
    // The guest list is present but empty and the coach list is absent; the merge has to tell
    // these apart.
    auto local = Shop({{"tour", {}, kUnjudged}, {"greet", {}, kFailed, {}, std::vector<FeedbackLineData>(), {}}});
    local.CourseData.push_back({.Id = "extra"});

    const TestContent content;
    const auto merged = CoursesDataMerger(content).Merge(local, Shop({{"greet", {}, kPassed, {}, lines, lines}}));
    // The platform's lesson comes first and the local tour is added after it, while extra, which
    // has no lessons, is gone. This comparison ignores feedback and progress, so they are checked
    // below.
    ASSERT_EQ(merged, Shop({{"greet", {}, kPassed}, {"tour", {}, kUnjudged}}));
    const LessonData& first = merged.CourseData[0].Lessons->front();
    // The local empty list wins because it is present; the absent coach list leaves the platform's
    // lines in place.
    EXPECT_TRUE(first.GuestFeedback.value().empty());
    EXPECT_EQ(first.CoachFeedback, lines);
    // Progress is worked out anew from the merged lessons: two of the three in shop give 67.
    EXPECT_EQ(merged.CourseData[0].Progress, 67);
}

} // namespace
} // namespace Kiv::Framework
