#pragma once

#include "game/scoring/Vocabulary.h"

#include <span>

namespace Score
{

/// What one rule came to when the round ended.
struct ScoreRuleResult
{
    /// A score above 1 is stored as 1.
    ScoreRuleResult(::Score::ScoreRule rule, Decimal score) : ScoreRule(rule), Score(score > 1 ? 1 : score) {}

    ::Score::ScoreRule ScoreRule;
    Decimal Score;
};

/// How one competence went: with one guest, in the side tasks, or averaged over the guests.
struct ObjectiveScore
{
    ::Score::Objective Objective{};
    Decimal Score;
    Decimal Weight;
    Decimal Threshold;
    std::vector<ScoreRuleResult> ScoreRuleResults;

    [[nodiscard]] bool IsPassed() const { return Score >= Threshold; }
    [[nodiscard]] std::string ToString() const { return Base::NameOf(Objective); }
};

/// One score for each objective among `scores`, and within it for each rule, in the order of first occurrence.
/// A guest that gave no chance in an objective has no score for it, and so does not lower its mean.
[[nodiscard]] std::vector<ObjectiveScore> Average(std::span<const ObjectiveScore> scores);

} // namespace Score
