#pragma once

#include "app/Game.h"
#include "framework/results/Results.h"
#include "tools/playtest/Manners.h"

namespace Playtest
{

struct Round
{
    std::string lesson;
    bool ended = false;
    Kiv::Framework::LessonResult result; ///< As the stored record gives it back.
    double gameSeconds = 0;

    [[nodiscard]] bool Passed() const { return ended && result.Status.IsPassed(); }
};

/// The ids of all lessons, in the order of the menu.
[[nodiscard]] std::vector<std::string> AllLessons();

/// A game with a scripted trainee at its controls.
class Session
{
public:
    explicit Session(const App::GameOptions& options) : game(options), trainee(game.GetWorld(), ~options.seed) {}

    App::Game game;
    Trainee trainee;
    /// Called after each step, by whoever shows the game.
    std::function<void()> afterStep;

    [[nodiscard]] Engine::World& GetWorld() { return game.GetWorld(); }

    /// Runs the game until the routine has ended, and throws what it throws.
    void Play(Routine routine);
    /// Runs the game and the routine until the condition holds or so many seconds have passed, and answers whether
    /// it holds. The routine is dropped where it stands.
    bool PlayUntil(Routine routine, const std::function<bool()>& condition, double seconds);
    bool RunUntil(const std::function<bool()>& condition, double seconds) { return PlayUntil({}, condition, seconds); }
    void Wait(double seconds)
    {
        RunUntil([] { return false; }, seconds);
    }

    /// Waits until the round's guest of that number, counted by arrival, is in the shop.
    Guest::Npc& Guest(std::size_t index);

    /// Plays the lesson that the trainee is in to its end. A trainee who walks out or logs out starts it anew.
    Round PlayRound(Manner manner);

private:
    void Step();
    [[nodiscard]] Routine Behave(Manner manner, int attempt);
    [[nodiscard]] bool IsSwitchingScenes();
};

} // namespace Playtest
