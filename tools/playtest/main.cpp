#include "app/Shortcuts.h"
#include "base/Json.h"
#include "tools/playtest/Pupil.h"
#include "tools/playtest/Road.h"

#ifdef KESTROW_HAS_WINDOW
#include "view/Window.h"
#endif

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>

using namespace Playtest;
using Base::Json;

namespace
{

struct Request
{
    std::string lesson;
    bool tutorial = false;
    bool detours = false;
    std::string trainee = "model";
    std::uint64_t seed = 1;
    int rounds = 1;
    bool touch = false;
    bool window = false;
    bool inARow = false;
    std::optional<double> mostGrowth;
    std::string shots;
    std::vector<int> size;
    std::optional<std::string> user;
    std::string password;
};

#ifdef KESTROW_HAS_WINDOW
/// Shows a session in a window. The game keeps its stepped clock, so it plays exactly as it does headless.
class Spectator
{
public:
    /// It draws a frame every so many steps; with none, only for its pictures.
    Spectator(Session& session, int stepsPerFrame, std::string shotPrefix)
        : _window(session.GetWorld(), {.takesInput = false}), _shotPrefix(std::move(shotPrefix)),
          _onMoment(session.trainee.Moment.Subscribe([this](const std::string& name) { Shoot(name); }))
    {
        session.afterStep = [this, stepsPerFrame] {
            ++_steps;
            if (stepsPerFrame > 0 && _steps % stepsPerFrame == 0)
                DrawFrame();
            if (_steps % kStepsPerShot == 0)
                Shoot("view");
        };
    }

    void Resize(int width, int height) { _window.Resize(width, height); }

    /// Draws what the game shows now, so that the window lets go of what the scene before it needed.
    void Settle()
    {
        for (int frame = 0; frame < 2; ++frame)
        {
            _window.ReadInput();
            _window.Draw();
        }
    }

    void Report(Json& line)
    {
        Shoot("end");
        std::ranges::sort(_frameMs);
        if (!_frameMs.empty())
            line.Set("frameMs", std::round(10 * _frameMs[_frameMs.size() / 2]) / 10);
        _frameMs.clear();
    }

    /// Smooth play at 60 steps a second.
    static constexpr int kStepsPerFrame = 2;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int kStepsPerShot = 15 * 60;

    void DrawFrame()
    {
        _window.ReadInput();
        _window.Draw();
        const Clock::time_point start = std::exchange(_frameStart, Clock::now());
        _frameMs.push_back(std::chrono::duration<double, std::milli>(_frameStart - start).count());
    }

    void Shoot(const std::string& name)
    {
        if (!_shotPrefix.empty())
            _window.SavePicture(fmt::format("{}-{:03}-{}.png", _shotPrefix, _shots++, name));
    }

    View::Window _window;
    std::string _shotPrefix;
    Base::Subscription _onMoment;
    std::vector<double> _frameMs;
    Clock::time_point _frameStart = Clock::now();
    int _steps = 0;
    int _shots = 0;
};
#else
struct Spectator
{
    static constexpr int kStepsPerFrame = 2;
    Spectator(Session&, int, const std::string&) { throw std::runtime_error("This build has no window."); }
    void Resize(int, int) {}
    void Settle() {}
    void Report(Json&) {}
};
#endif

void Describe(const Round& round, Json& line)
{
    Json objectives = Json::Object();
    if (const auto& score = round.result.LessonScore; score && score->Objectives)
        for (const auto& objective : *score->Objectives)
            objectives.Set(objective.Id, objective.Score);

    Json feedback = Json::Array();
    for (const auto& lines : {round.result.GuestFeedback, round.result.CoachFeedback})
        for (const auto& said : lines.value_or(std::vector<Kiv::Framework::FeedbackLine>()))
            feedback.Append(said.Feedback);

    line.Set("passed", round.Passed());
    line.Set("objectives", std::move(objectives));
    line.Set("feedback", std::move(feedback));
    line.Set("gameSeconds", std::round(10 * round.gameSeconds) / 10);
}

App::GameOptions OptionsFor(const Request& request, std::uint64_t seed)
{
    App::GameOptions options{.seed = seed, .forceTouch = request.touch};
    if (request.user)
    {
        options.build = App::CommandBuildConfig::Load();
        options.folders = Engine::UserFolders::For("kestrow");
    }
    return options;
}

/// Plays a game, which fills in its line. Prints that, and answers whether it ended without an error.
bool PlayOne(const Request& request, const std::string& title, std::uint64_t seed,
             const std::function<bool(Session&, Json&)>& play)
{
    Session session(OptionsFor(request, seed));
    std::optional<Spectator> spectator;
    if (request.window || !request.shots.empty())
        spectator.emplace(session, request.window ? Spectator::kStepsPerFrame : 0,
                          request.shots.empty() ? "" : fmt::format("{}/{}-{}", request.shots, title, seed));
    if (spectator && !request.size.empty())
        spectator->Resize(request.size[0], request.size[1]);

    Json line = Json::Object({{"lesson", title}, {"trainee", request.trainee}, {"seed", seed}, {"ended", false}});
    bool ended = false;
    session.GetWorld().GetLog().Guard([&] { ended = play(session, line); });
    line.Set("ended", ended);
    line.Set("errors", session.game.Failures().size());
    if (spectator)
        spectator->Report(line);
    std::cout << line.Write() << std::endl;

    for (const std::string& failure : session.game.Failures())
        std::cerr << title << ", seed " << seed << ": " << failure << '\n';
    return ended && session.game.Failures().empty();
}

bool PlayLesson(const Request& request, const std::string& lesson, std::uint64_t seed)
{
    return PlayOne(request, lesson.empty() ? "tv" : lesson, seed, [&](Session& session, Json& line) {
        if (request.user)
        {
            LogInAndReachLobby(session, *request.user, request.password);
            GoInside(session);
            line.Set("lesson", StartLesson(session, lesson));
        }
        else
        {
            App::EnterLesson(session.game, lesson);
        }
        const Round round = session.PlayRound(*Base::EnumNamed<Manner>(request.trainee));
        Describe(round, line);
        if (request.user && round.ended)
            line.Set("synced", ReturnAndSync(session));
        return round.ended;
    });
}

/// What the process holds in memory now, in MiB.
double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return std::round(10.0 * static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20)) /
           10;
}

/// Tells, beside what the process holds, how much of it the allocator has handed out: from its heap, and in the large
/// blocks that it maps on their own. A reading that jumps then shows which of them held the rest.
void DescribeAllocator(Json& line)
{
#ifdef __GLIBC__
    const struct mallinfo2 allocator = mallinfo2();
    const auto mib = [](std::size_t bytes) { return std::round(10.0 * static_cast<double>(bytes) / (1 << 20)) / 10; };
    line.Set("heapInUseMiB", mib(allocator.uordblks));
    line.Set("largeBlocksMiB", mib(allocator.hblkhd));
#endif
}

/// Plays the lessons one after another in one game, going back to the lobby between them, as a trainee who stays
/// does. Each line tells what the process holds in memory once the round is over.
bool PlayInARow(const Request& request, const std::vector<std::string>& lessons)
{
    // A frame each game second draws every scene, at a pace at which a long row plays in minutes.
    constexpr int kStepsPerGlance = 60;
    // What the first lessons bring stays for good: growth is counted from the third on. Growth that lasts is read
    // from two readings at the start and two at the end.
    constexpr std::size_t kSettled = 3;
    constexpr std::size_t kFewestForLasting = kSettled + 3;
    if (request.mostGrowth && lessons.size() * static_cast<std::size_t>(request.rounds) < kFewestForLasting)
    {
        std::cerr << "in a row: lasting growth needs at least " << kFewestForLasting << " lessons.\n";
        return false;
    }
    App::GameOptions options = OptionsFor(request, request.seed);
    options.sharesBundles = false;
    Session session(options);
    std::optional<Spectator> spectator;
    if (request.window)
        spectator.emplace(session, kStepsPerGlance, "");
    if (spectator && !request.size.empty())
        spectator->Resize(request.size[0], request.size[1]);

    bool allSound = true;
    std::vector<double> residents;
    for (int round = 0; round < request.rounds; ++round)
        for (const std::string& lesson : lessons)
        {
            Json line = Json::Object({{"lesson", lesson}, {"trainee", request.trainee}, {"ended", false}});
            bool ended = false;
            session.GetWorld().GetLog().Guard([&] {
                App::EnterLesson(session.game, lesson);
                const Round played = session.PlayRound(*Base::EnumNamed<Manner>(request.trainee));
                Describe(played, line);
                App::EnterLobby(session.game);
                ended = played.ended;
            });
            line.Set("ended", ended);
            line.Set("errors", session.game.Failures().size());
            // How often the window drew while the lobby loaded depends on the machine's load; what it holds is
            // counted once it has drawn the lobby.
            if (spectator)
                spectator->Settle();
            residents.push_back(ResidentMiB());
            line.Set("residentMiB", residents.back());
            DescribeAllocator(line);
            if (spectator)
                spectator->Report(line);
            std::cout << line.Write() << std::endl;
            allSound &= ended && session.game.Failures().empty();
        }
    for (const std::string& failure : session.game.Failures())
        std::cerr << "in a row: " << failure << '\n';

    if (residents.size() <= kSettled)
        return allSound;
    const double settled = residents[kSettled - 1];
    const double peak = *std::max_element(residents.begin() + kSettled, residents.end());
    const auto growth = [](double from, double to) { return std::round(1000 * (to / from - 1)) / 10; };
    Json summary = Json::Object({{"lessons", residents.size()},
                                 {"residentAfterThirdMiB", settled},
                                 {"residentAtEndMiB", residents.back()},
                                 {"growthAtEndPercent", growth(settled, residents.back())},
                                 {"peakGrowthPercent", growth(settled, peak)}});
    // Now and then one reading holds some 100 MiB more, and the next is back. Growth that lasts shows in two
    // readings running, at the start as at the end, so a single such reading neither passes growth nor fails the row.
    std::optional<double> lasting;
    if (residents.size() >= kFewestForLasting)
    {
        lasting =
            growth(std::min(settled, residents[kSettled]), std::min(residents.rbegin()[0], residents.rbegin()[1]));
        summary.Set("lastingGrowthPercent", *lasting);
    }
    std::cout << summary.Write() << std::endl;
    if (request.mostGrowth && lasting && *lasting >= *request.mostGrowth)
    {
        std::cerr << "in a row: memory grew by " << *lasting << " % after the third lesson, and stayed so.\n";
        return false;
    }
    return allSound;
}

bool PlayTutorial(const Request& request, std::uint64_t seed)
{
    return PlayOne(request, "tutorial", seed, [&](Session& session, Json& line) {
        App::EnterTutorial(session.game);
        Pupil pupil(session);
        if (request.detours)
        {
            pupil.usesBothHands = false;
            pupil.wishes = {"tut_player_productenZoeken"};
        }
        const bool ended = pupil.Play(*Base::EnumNamed<Manner>(request.trainee));

        Json stages = Json::Array();
        for (const std::string& key : pupil.Stages())
            stages.Append(key);
        line.Set("stages", std::move(stages));
        return ended;
    });
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    CLI::App command("Plays the real game through its input, and prints a line of JSON for each round.");
    CLI::App* what = command.add_option_group("What to play")->require_option(0, 1);
    what->add_option("--lesson", request.lesson, "A lesson's id, or all; with --user, the TV's choice by default");
    what->add_flag("--tutorial", request.tutorial, "The tutorial, doing what the coach asks");
    command.add_flag("--detours", request.detours, "In the tutorial, take both extra stages");
    command.add_option("--trainee", request.trainee, "How to play")
        ->check(CLI::IsMember({"idle", "model", "rude", "random"}));
    command.add_option("--seed", request.seed, "Round k uses this seed plus k");
    command.add_option("--rounds", request.rounds, "Rounds of each lesson")->check(CLI::PositiveNumber);
    command.add_flag("--touch", request.touch, "Play with the touch controls");
    command.add_flag("--window", request.window, "Play in the real window");
    command.add_flag("--in-a-row", request.inARow,
                     "Play the lessons one after another in one game, telling its memory after each");
    command.add_option("--most-growth", request.mostGrowth,
                       "With --in-a-row, of at least six lessons, fail when the lower of the last two readings of "
                       "memory is this many percent or more above the lower of those after the third and fourth");
    command.add_option("--shots", request.shots, "Save pictures along the way in this folder; needs a display");
    command.add_option("--size", request.size, "The window's width and height")->expected(2);
    command.add_option("--password", request.password, "That user's password")
        ->needs(command.add_option("--user", request.user, "Start at the splash, with the ordinary settings and data"));
    CLI11_PARSE(command, argc, argv);
    if (request.lesson.empty() && !request.tutorial && !request.user)
    {
        std::cerr << "Say what to play: --lesson, --tutorial or --user.\n";
        return 2;
    }

    try
    {
        const std::vector<std::string> lessons = request.lesson == "all" ? AllLessons() : std::vector{request.lesson};
        if (request.inARow)
            return PlayInARow(request, lessons) ? 0 : 1;
        bool allSound = true;
        for (const std::string& lesson : lessons)
            for (int round = 0; round < request.rounds; ++round)
                allSound &= request.tutorial ? PlayTutorial(request, request.seed + round)
                                             : PlayLesson(request, lesson, request.seed + round);
        return allSound ? 0 : 1;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
