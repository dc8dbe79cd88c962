#include "framework/tests/TestDevice.h"
#include "tools/platform/LearningPlatform.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Kiv::Framework
{
namespace
{

const std::string kPassword = "hunter2";
const std::vector<std::string> kLessons = {"greet", "advise", "bonus"};

/// The round of the lesson's latest result, which its guest's feedback names. None for a lesson never played.
using Rounds = std::map<std::string, int>;

int RoundOf(const Base::Json& feedback)
{
    return std::stoi(feedback.AsString().substr(std::string_view("round ").size()));
}

Rounds StoredRounds(TestDevice& device)
{
    Rounds rounds;
    const CoursesDataLocal* data = LocalStorage(device.run->platform).GetData("ann");
    for (const CourseDataLocal& course : data ? data->CourseData : std::vector<CourseDataLocal>())
        for (const LessonData& lesson : course.LessonsOrEmpty())
            rounds[lesson.Id] = RoundOf(lesson.GuestFeedback.value().at(0).Feedback.value());
    return rounds;
}

Rounds PlatformRounds(const StandIn::LearningPlatform& lms)
{
    Rounds rounds;
    for (const auto& [course, progress] : lms.GetAccount("ann").progress)
        for (const Base::Json& lesson : progress["Lessons"].Items())
            rounds[lesson["Id"].AsString()] = RoundOf(lesson["GuestFeedback"].Items().at(0)["Feedback"]);
    return rounds;
}

/// Each lesson must hold the round that was last reported, or one that came after it.
void ExpectNoneLost(const Rounds& reported, const Rounds& held, const std::string& where)
{
    for (const auto& [lesson, round] : reported)
    {
        const auto found = held.find(lesson);
        ASSERT_NE(found, held.end()) << lesson << " is missing " << where;
        EXPECT_GE(found->second, round) << lesson << where;
    }
}

/// The app, from its start: it logs in, then finishes a lesson and syncs, over and over, and tells of each step
/// through `report` once it has returned. With a full disk nothing that it writes can grow to the record's size.
[[noreturn]] void Run(TestDevice& device, int firstRound, int report, bool fullDisk)
{
    if (fullDisk)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{std::filesystem::file_size(device.file) / 2, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    const auto tell = [report](const std::string& line) {
        if (write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            std::_Exit(3);
    };
    device.Restart();
    if (device.Login("ann", kPassword) != LoginResult::Ok)
        std::_Exit(2);
    for (int round = firstRound;; ++round)
    {
        const std::string& lesson = kLessons[static_cast<std::size_t>(round) % kLessons.size()];
        const auto runner = device.Session().StartLesson(device.Entry(lesson).get());
        runner->SetScores({{"Contact", 0.8_d}, {"Address", 0.8_d}});
        runner->SetGuestFeedback({{"Amber", 0.8_d, "round " + std::to_string(round), FeedbackType::Top}});
        runner->SetCoachFeedback({});
        runner->ManualFinish();
        // With a full disk nothing is saved, and what reaches the platform is not yet safe: the device's older
        // record will win over it at the next start, as the merge takes the device's lesson.
        if (!fullDisk)
            tell("saved " + lesson + " " + std::to_string(round) + "\n");
        if (device.Sync() == NetworkResult::Ok && !fullDisk)
            tell("synced " + lesson + " " + std::to_string(round) + "\n");
    }
}

/// Starts the app in a process of its own and kills it after `delay`, or, without one, as soon as it has reported
/// its first step. Answers what it reported until then, and how long it lived.
std::pair<std::string, std::chrono::microseconds> RunAndKill(TestDevice& device, int firstRound,
                                                             std::optional<std::chrono::microseconds> delay,
                                                             bool fullDisk)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw Base::InvalidOperationError("No pipe");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0)
    {
        close(pipe[0]);
        Run(device, firstRound, pipe[1], fullDisk);
    }
    close(pipe[1]);
    std::string reports;
    char buffer[4096];
    if (delay)
        std::this_thread::sleep_for(*delay);
    else
        for (ssize_t got; reports.find('\n') == std::string::npos && (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
            reports.append(buffer, static_cast<std::size_t>(got));
    const auto lived = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "The app ended by itself with " << WEXITSTATUS(status);

    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
        reports.append(buffer, static_cast<std::size_t>(got));
    close(pipe[0]);
    return {reports, lived};
}

// KESTROW_KILLS sets how often the app is killed; the default is a short run.
TEST(Durability, AKillWhileSavingOrSyncingOrAFullDiskLosesNoSavedResult)
{
    const char* setting = std::getenv("KESTROW_KILLS");
    const int kills = setting ? std::atoi(setting) : 20;
    StandIn::LearningPlatform lms({"shop", "extra"});
    lms.AddAccount({"ann", kPassword, "Ann"});
    TestDevice device(lms.GatewayUri());
    ASSERT_EQ(device.Login("ann", kPassword), LoginResult::Ok);

    Rounds saved, synced;
    int nextRound = 0, fullDisks = 0;
    const auto take = [&](const std::string& text) {
        std::istringstream reports(text);
        for (std::string kind, lesson; reports >> kind >> lesson >> nextRound;)
            (kind == "saved" ? saved : synced)[lesson] = nextRound++;
    };
    // The kills fall within a few of the app's first steps, however fast this build runs: a sanitised one is slower,
    // and a busy machine slows it further, so a run that saved nothing widens the span for the next.
    const auto [firstReports, firstStep] = RunAndKill(device, nextRound, std::nullopt, false);
    take(firstReports);
    device.Restart();
    auto latest = static_cast<int>(4 * firstStep.count());

    std::mt19937 random(12);
    for (int kill = 0; kill < kills && !testing::Test::HasFailure(); ++kill)
    {
        const bool fullDisk = kill % 5 == 4;
        fullDisks += fullDisk;
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution(0, latest)(random));
        const int roundsBefore = nextRound;
        take(RunAndKill(device, nextRound, delay, fullDisk).first);
        if (!fullDisk && nextRound == roundsBefore)
            latest *= 2;

        // The next start finds a whole record, the old one or the new, with every result that was saved.
        device.log->text.clear();
        device.Restart();
        EXPECT_FALSE(device.run->preferences.WasDamaged()) << "after kill " << kill;
        EXPECT_THAT(device.log->text, testing::Not(testing::HasSubstr("unreadable"))) << "after kill " << kill;
        ExpectNoneLost(saved, StoredRounds(device), " on the device after kill " + std::to_string(kill));
        ExpectNoneLost(synced, PlatformRounds(lms), " on the platform after kill " + std::to_string(kill));
    }
    EXPECT_EQ(fullDisks, kills / 5);
    EXPECT_GT(nextRound, kills) << "The app seldom got as far as a lesson before it was killed.";

    // They all arrive at the next good sync.
    device.Restart();
    ASSERT_EQ(device.Login("ann", kPassword), LoginResult::Ok);
    ASSERT_EQ(device.Sync(), NetworkResult::Ok);
    ExpectNoneLost(saved, PlatformRounds(lms), " on the platform at the end");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(device.file).parent_path()))
        files.push_back(entry.path().filename());
    EXPECT_THAT(files, testing::ElementsAre("preferences.json")) << "Drafts of killed saves are left behind.";
}

} // namespace
} // namespace Kiv::Framework
