#pragma once

#include "tools/playtest/Session.h"

#include <deque>

namespace Tutorial
{
class CoachManager;
class TutorialManager;
class TutorialStage;
} // namespace Tutorial

namespace Playtest
{

/// A trainee in the tutorial, who does what the coach asks. Make it when the tutorial's scene has loaded.
class Pupil
{
public:
    explicit Pupil(Session& session);

    /// Otherwise it never walks and turns at once, which earns it the extra lap.
    bool usesBothHands = true;
    /// What it answers each time the coach asks what comes next, by option id. After these it is ready to start.
    std::deque<std::string> wishes;

    /// The keys of the stages, in the order in which they were completed.
    [[nodiscard]] const std::vector<std::string>& Stages() const { return _completed; }
    /// The key of the stage that was started last; empty before the first.
    [[nodiscard]] std::string StageKey() const;
    [[nodiscard]] bool AreGoalsRunning() const;
    /// The tutorial is over, and the lobby uncovered.
    [[nodiscard]] bool IsInLobby() const;

    /// Takes up the tour wherever it stands, and goes on until it is stopped.
    Routine Follow();
    /// Through the option menu.
    Routine Skip();

    /// Plays until the lobby, and answers whether it got there. The random trainee first presses anything for some
    /// minutes, and then does as it is told. The idle one stands still, and then skips; the rude one skips at once.
    bool Play(Manner manner);

private:
    Routine DoStage(Handle<Tutorial::TutorialStage> stage);
    Routine Talk(Handle<Tutorial::TutorialStage> stage);
    void Pursue(const Tutorial::TutorialStage& stage);
    void Inspect(const Engine::Entity& thing, const Tutorial::TutorialStage& stage);
    void KeepUpWithCoach();
    [[nodiscard]] float DistanceTo(Vec3 point) const;

    Session& _session;
    Trainee& _trainee;
    Handle<Tutorial::TutorialManager> _tour;
    Handle<Tutorial::CoachManager> _coach;
    std::vector<std::string> _completed;
    std::vector<Base::Subscription> _watches;
    double _searchSeconds = 0; ///< Spent with the crosshair on a thing that does not react.
};

} // namespace Playtest
