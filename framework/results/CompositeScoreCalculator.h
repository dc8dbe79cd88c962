#pragma once

#include "framework/results/ScoreConfig.h"

#include <string_view>

namespace Kiv::Framework
{

/// The verdict on one objective, or on a lesson's total.
struct FlatCompositeObjectiveScore
{
    const ObjectiveConfig* Objective = nullptr; ///< None in the total.
    Base::Decimal Score;
    std::optional<bool> PassedThreshold; ///< Absent without a threshold.
    bool Advice = false;
};

/// Judges one lesson's objective scores and their weighted total.
/// Scores that the lesson does not ask for, and objectives without a score, do not count.
class CompositeScoreCalculator
{
public:
    CompositeScoreCalculator(std::string_view lesson, const IScoreConfig& config, const ScoreMap& scores,
                             Base::Decimal passingThreshold);

    // Both are absent when no score counts.
    std::optional<std::vector<FlatCompositeObjectiveScore>> ObjectiveScores;
    std::optional<FlatCompositeObjectiveScore> TotalScore;
};

/// One line of an indented listing of scores.
struct ScoreLine
{
    int Level = 0;
    std::string Objective;
    std::string Score;

    [[nodiscard]] std::string ToString() const;
};

struct ObjectiveScore
{
    Base::Decimal Max;
    Base::Decimal Actual;
};

} // namespace Kiv::Framework
