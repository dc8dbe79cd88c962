/*
 * Builds the rules for one guest or for the side tasks, and later condenses them into one score
 * for each objective. The constructor walks from the lesson to its objectives and from those to
 * their rules. `ObjectiveScores` calculates once and stores the outcome, so it should first be
 * called when the judging is over; `LogCurrentScores` reads the running counters and freezes
 * nothing.
 */
#include "game/scoring/ScoreRulesManager.h"

#include "backend/TrainerBackend.h"
#include "base/OrderedMap.h"
#include "engine/scene/World.h"
#include "game/guests/Npc.h"
#include "game/scoring/rules/ScoreRuleFactory.h"
#include "stage/TrainingGlobals.h"

#include <fmt/core.h>

namespace Score
{

ScoreRulesManager::ScoreRulesManager(Engine::World& world, std::string_view lessonId, Guest::Npc* npc) : _npc(npc)
{
    const auto& content = *world.Get<StageFramework::TrainingGlobals>().TrainerBackend;
    // The factory can return null for a row, and such a row is left out.
    for (const LessonObjectivesRow& objective : content.GetObjectives(lessonId))
        for (const ScoreRulesRow& row : content.GetScoreRules(objective.Objective))
            if (auto rule = ScoreRuleFactory({world, objective, row, npc}))
                _scoreRules.push_back(std::move(rule));
}

const std::vector<ObjectiveScore>& ScoreRulesManager::ObjectiveScores()
{
    if (!_objectiveScores)
        _objectiveScores = CalculateObjectiveScores();
    return *_objectiveScores;
}

std::vector<ObjectiveScore> ScoreRulesManager::CalculateObjectiveScores() const
{
    Base::OrderedMap<Objective, std::vector<const ScoreRuleBase*>> judged;
    // The group is created even if the rule has no score, so objectives keep the order of their
    // first rule. A group whose rules all lack a score stays empty.
    for (const auto& rule : _scoreRules)
        if (auto& group = judged[rule->LessonObjective.Objective]; rule->HasScore())
            group.push_back(rule.get());

    std::vector<ObjectiveScore> scores;
    for (const auto& [objective, rules] : judged)
    {
        Decimal weighted;
        Decimal weights;
        std::vector<ScoreRuleResult> results;
        for (const ScoreRuleBase* rule : rules)
        {
            // A score of 1 with weight 3 and a score of 0 with weight 1 give 3 / 4 = 0.75.
            weighted += rule->Score() * rule->ScoreRuleWeight;
            weights += rule->ScoreRuleWeight;
            results.emplace_back(rule->Rule, rule->Score());
        }
        // Covers groups that stayed empty as well as rules that all weigh 0. It prevents a
        // division by zero and keeps `front()` below from being called on an empty list.
        if (weights.IsZero())
            continue;

        // The rules of a group share an objective, so the first one's row supplies weight and
        // threshold.
        const LessonObjectivesRow& row = rules.front()->LessonObjective;
        scores.push_back({objective, weighted / weights, row.Weight, row.Threshold, std::move(results)});
        const ObjectiveScore& score = scores.back();
        LogInfo(
            fmt::format("[ScoreRulesManager] {4} add objective: {0} score: {1} is passed: {2} scorerules count: {3}",
                        score.ToString(), score.Score.ToString(), score.IsPassed() ? "True" : "False", rules.size(),
                        _npc ? _npc->State().GuestName() : "none"));
    }
    return scores;
}

void ScoreRulesManager::LogCurrentScores() const
{
    std::string text =
        fmt::format("--------------- SCORES FOR {} --------------\n", _npc ? _npc->GetEntity().Name() : "none");
    for (const auto& rule : _scoreRules)
        if (rule->HasScore())
            text += fmt::format("|      {}/{} (R/T) === {}\n", rule->RealScore, rule->TargetScore,
                                Base::NameOf(rule->Rule));
    LogInfo(text + ">>>> end <<<<");
}

} // namespace Score
