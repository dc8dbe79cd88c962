/*
 * Runs the game one step at a time with a routine at the controls, the routine going first in each
 * step. Play insists that the routine ends, while PlayUntil stops at a condition or a deadline;
 * the waits are PlayUntil with an empty routine. PlayRound builds on this and enters the lesson
 * again when the trainee has left it.
 */
#include "tools/playtest/Session.h"

#include "app/Shortcuts.h"
#include "backend/ConfigDatabase.h"
#include "base/Errors.h"
#include "game/guests/Npc.h"
#include "game/scoring/LessonManager.h"
#include "stage/TrainingGlobals.h"
#include "stage/navigation/Navigator.h"

using StageFramework::TrainingGlobals;

namespace Playtest
{
namespace
{

constexpr double kLongestRoundSeconds = 30 * 60;
constexpr int kMostAttempts = 20;

} // namespace

std::vector<std::string> AllLessons()
{
    std::vector<std::string> ids;
    for (const auto& entry : Zel::Trainer::Backend::ConfigDatabaseBase().Menu)
        ids.emplace_back(entry.Lesson.value());
    return ids;
}

void Session::Play(Routine routine)
{
    const double end = GetWorld().GetTime().RealSeconds() + kLongestRoundSeconds;
    while (routine.Step(GetWorld().GetTime().Clock()))
    {
        if (GetWorld().GetTime().RealSeconds() > end)
            throw Base::InvalidOperationError("The trainee's script did not end.");
        Step();
    }
}

bool Session::PlayUntil(Routine routine, const std::function<bool()>& condition, double seconds)
{
    const double end = GetWorld().GetTime().RealSeconds() + seconds;
    // The condition is asked before each step and once more at the end, so it must bear repeated
    // calls. If it already holds, nothing is stepped.
    while (!condition() && GetWorld().GetTime().RealSeconds() < end)
    {
        routine.Step(GetWorld().GetTime().Clock());
        Step();
    }
    // The routine may have been dropped in the middle of a press or a walk.
    trainee.controls.LetGo();
    return condition();
}

void Session::Step()
{
    GetWorld().Step();
    if (afterStep)
        afterStep();
}

Guest::Npc& Session::Guest(std::size_t index)
{
    const auto& guests = Handle(GetWorld().Single<Score::LessonManager>())->Guests();
    if (!RunUntil([&] { return index < guests.size() && guests[index]->State().IsInShop(); }, kLongestRoundSeconds))
        throw Base::InvalidOperationError("Guest " + std::to_string(index) + " did not come in.");
    return *guests[index];
}

Round Session::PlayRound(Manner manner)
{
    const auto& navigator = GetWorld().Get<TrainingGlobals>().Navigator;
    // Needs a lesson that is already running. The id is kept because the runner's scene may be
    // gone when the lesson has to be entered again.
    Round round{navigator->CurrentLessonRunner->CurrentLessonId()};
    for (int attempt = 0; attempt < kMostAttempts; ++attempt)
    {
        // Fetched anew for each attempt, and the time starts anew too, so gameSeconds covers the
        // last attempt only.
        const Handle lesson = GetWorld().Single<Score::LessonManager>();
        const double start = GetWorld().GetTime().GameSeconds();
        // A trainee who leaves may take the shop down within a step, before the switch is seen.
        const auto isGone = [&] { return !lesson.Get(); };
        PlayUntil(
            Behave(manner, attempt),
            [&] { return isGone() || lesson->HasResult() || IsSwitchingScenes() || !game.Failures().empty(); },
            kLongestRoundSeconds);
        round.gameSeconds = GetWorld().GetTime().GameSeconds() - start;
        round.ended = !isGone() && lesson->HasResult();
        // A shop that still stands with no switch under way means that the time ran out, and
        // another attempt would not help.
        if (round.ended || !game.Failures().empty() || (!isGone() && !IsSwitchingScenes()))
            break;
        RunUntil([this] { return !IsSwitchingScenes(); }, kLongestRoundSeconds);
        App::EnterLesson(game, round.lesson);
    }
    if (round.ended)
        round.result = navigator->LastLessonInfo()->Result;
    return round;
}

Routine Session::Behave(Manner manner, int attempt)
{
    switch (manner)
    {
    case Manner::model: return ServeWell(trainee);
    case Manner::rude: return ServeRudely(trainee);
    // Only the first attempt may leave through the menu, so that the later ones can reach a
    // result.
    case Manner::random: return PressAnything(trainee, attempt == 0);
    case Manner::idle: break;
    }
    return {};
}

bool Session::IsSwitchingScenes()
{
    return GetWorld().Get<TrainingGlobals>().SceneSwitcher->IsBusyLoading();
}

} // namespace Playtest
