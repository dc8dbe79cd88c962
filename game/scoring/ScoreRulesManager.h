#pragma once

#include "game/scoring/ObjectiveScore.h"
#include "game/scoring/rules/ScoreRuleBase.h"

namespace Score
{

/// The rules that judge one guest in one lesson or, without a guest, the lesson's side tasks.
class ScoreRulesManager
{
public:
    ScoreRulesManager(Engine::World& world, std::string_view lessonId, Guest::Npc* npc = nullptr);

    /// Null for the side tasks.
    [[nodiscard]] Guest::Npc* Npc() const { return _npc; }
    [[nodiscard]] const std::vector<std::unique_ptr<ScoreRuleBase>>& ScoreRules() const { return _scoreRules; }
    [[nodiscard]] bool IsCalculated() const { return _objectiveScores.has_value(); }

    /// The weighted mean of the rules of each objective. An objective without a chance is absent, not 0.
    /// The first call freezes them.
    const std::vector<ObjectiveScore>& ObjectiveScores();
    void LogCurrentScores() const;

private:
    [[nodiscard]] std::vector<ObjectiveScore> CalculateObjectiveScores() const;

    Engine::Handle<Guest::Npc> _npc;
    std::vector<std::unique_ptr<ScoreRuleBase>> _scoreRules;
    std::optional<std::vector<ObjectiveScore>> _objectiveScores;
};

} // namespace Score
