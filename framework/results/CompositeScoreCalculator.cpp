/*
 * Judges the scores of one lesson and sums them up. The constructor does all the work: it gathers
 * the entries that apply to the lesson, gives each score that has one a verdict, and adds it to a
 * weighted mean. The two result fields are set together at the end, or both stay absent.
 */
#include "framework/results/CompositeScoreCalculator.h"

#include "framework/helpers/EnumerableExtensions.h"

#include <algorithm>

namespace Kiv::Framework
{

using Base::Decimal;
using EnumerableExtensions::Single;

CompositeScoreCalculator::CompositeScoreCalculator(std::string_view lesson, const IScoreConfig& config,
                                                   const ScoreMap& scores, Decimal passingThreshold)
{
    std::vector<const LessonObjective*> lessonObjectives;
    for (const LessonObjective& entry : config.LessonObjectivesConfig())
        if (!entry.Lesson || *entry.Lesson == lesson)
            lessonObjectives.push_back(&entry);

    std::vector<FlatCompositeObjectiveScore> verdicts;
    Decimal weightedSum;
    Decimal weights;
    for (const auto& scored : scores)
    {
        const auto describesIt = [&](const ObjectiveConfig& entry) { return entry.Objective == scored.first; };
        const auto judgesIt = [&](const LessonObjective* entry) { return entry->Objective == scored.first; };
        if (std::ranges::none_of(lessonObjectives, judgesIt))
            continue;

        const auto& objective =
            Single(config.ObjectiveConfig(), describesIt, "CompositeScoreCalculator.ConvertScore 1");
        const auto& rule = *Single(lessonObjectives, judgesIt, "CompositeScoreCalculator.ConvertScore 2");
        const Decimal score = scored.second;
        // Both bounds are inclusive. With a threshold of 60 and an advice threshold of 70, a score
        // of 60 passes and still raises the flag.
        verdicts.push_back({.Objective = &objective,
                            .Score = score,
                            .PassedThreshold = rule.Threshold ? std::optional(score >= *rule.Threshold) : std::nullopt,
                            .Advice = rule.ThresholdAdvice && score <= *rule.ThresholdAdvice});
        weightedSum += score * rule.Weight;
        weights += rule.Weight;
    }
    if (verdicts.empty())
        return;

    // Only the weights of scored objectives are in the divisor: 80 at weight 1 and 50 at weight 2
    // give 180 / 3 = 60.
    const Decimal total = weightedSum / weights;
    ObjectiveScores = std::move(verdicts);
    TotalScore = {.Score = total, .PassedThreshold = total >= passingThreshold};
}

std::string ScoreLine::ToString() const
{
    // Level 2 gives six blanks, and a negative level gives none.
    constexpr std::size_t kBlanksPerLevel = 3;
    return std::string(kBlanksPerLevel * std::max(Level, 0), ' ') + Objective + ' ' + Score;
}

} // namespace Kiv::Framework
