#pragma once

#include "game/scoring/ScoreRulesManager.h"

namespace Score
{

/// Keeps the rule sets of a round. A service of the world.
class ScoreManager
{
public:
    /// The results of a finished round are waiting to be shown on the TV.
    bool IsEndScoreCalculated = false;

    /// One set for each guest, and at most one without a guest.
    void Register(std::unique_ptr<ScoreRulesManager> scoreRulesManager);
    /// Takes a guest out of the scoring.
    void Drop(const Npc& npc);
    void Reset();

    [[nodiscard]] const std::vector<std::unique_ptr<ScoreRulesManager>>& GuestScores() const { return _guestScores; }
    [[nodiscard]] ScoreRulesManager* TaskScores() const { return _taskScores.get(); }

    /// Worked out at the first call, which freezes the guests' sets. Later calls include what was added since.
    std::vector<ObjectiveScore> AverageGuestsObjectiveScores();
    void AddObjectiveScores(std::span<const ObjectiveScore> scores);

private:
    std::vector<std::unique_ptr<ScoreRulesManager>> _guestScores;
    std::unique_ptr<ScoreRulesManager> _taskScores;
    std::optional<std::vector<ObjectiveScore>> _averageGuestsObjectiveScores;
};

/// Clears what the last round left behind: the rule sets, the event bus, the pause and the shop's waypoints.
/// Entering the shop and starting the tutorial both begin with it.
void ClearLastRound(Engine::World& world);

} // namespace Score
