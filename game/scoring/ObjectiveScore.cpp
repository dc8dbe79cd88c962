/*
 * Averages objective scores, and the rule results inside them, in one pass over the input and one
 * over the collected means. Each occurrence counts equally; the objective's weight plays no part
 * in its mean.
 */
#include "game/scoring/ObjectiveScore.h"

#include "base/OrderedMap.h"

namespace Score
{
namespace
{

struct Mean
{
    void Add(Decimal value)
    {
        sum += value;
        ++count;
    }
    // Needs at least one `Add`, or it divides by zero. Entries in the maps below get one as soon
    // as they are made.
    [[nodiscard]] Decimal Value() const { return sum / count; }

    Decimal sum;
    int count = 0;
};

struct ObjectiveMean
{
    // Points into the caller's span and supplies the weight and threshold, which are taken from
    // the first occurrence and not averaged.
    const ObjectiveScore* first = nullptr;
    Mean score;
    Base::OrderedMap<ScoreRule, Mean> rules;
};

} // namespace

std::vector<ObjectiveScore> Average(std::span<const ObjectiveScore> scores)
{
    Base::OrderedMap<Objective, ObjectiveMean> means;
    for (const ObjectiveScore& score : scores)
    {
        ObjectiveMean& mean = means[score.Objective];
        if (!mean.first)
            mean.first = &score;
        // Scores of 1 and 0.5 for one objective give 1.5 / 2 = 0.75.
        mean.score.Add(score.Score);
        for (const ScoreRuleResult& result : score.ScoreRuleResults)
            mean.rules[result.ScoreRule].Add(result.Score);
    }

    std::vector<ObjectiveScore> averages;
    for (const auto& [objective, mean] : means)
    {
        averages.push_back({objective, mean.score.Value(), mean.first->Weight, mean.first->Threshold});
        for (const auto& [rule, ruleMean] : mean.rules)
            averages.back().ScoreRuleResults.emplace_back(rule, ruleMean.Value());
    }
    return averages;
}

} // namespace Score
