#include "game/scoring/ScoreManager.h"

#include "base/Errors.h"

namespace Score
{

void ScoreManager::Register(std::unique_ptr<ScoreRulesManager> scoreRulesManager)
{
    if (scoreRulesManager->Npc())
        _guestScores.push_back(std::move(scoreRulesManager));
    else if (_taskScores)
        throw Base::UsageError("There should only be 1 ScoreRuleManager for TaskScores.");
    else
        _taskScores = std::move(scoreRulesManager);
}

void ScoreManager::Drop(const Npc& npc)
{
    std::erase_if(_guestScores, [&](const auto& set) { return set->Npc() == &npc; });
}

void ScoreManager::Reset()
{
    *this = {};
    LogInfo("[ScoreManager] Reset done.");
}

std::vector<ObjectiveScore> ScoreManager::AverageGuestsObjectiveScores()
{
    if (!_averageGuestsObjectiveScores)
    {
        std::vector<ObjectiveScore> all;
        for (const auto& set : _guestScores)
            std::ranges::copy(set->ObjectiveScores(), std::back_inserter(all));
        _averageGuestsObjectiveScores = Average(all);
    }
    return *_averageGuestsObjectiveScores;
}

void ScoreManager::AddObjectiveScores(std::span<const ObjectiveScore> scores)
{
    std::ranges::copy(scores, std::back_inserter(_averageGuestsObjectiveScores.value()));
}

} // namespace Score
