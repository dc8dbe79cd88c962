/*
 * Owns the rule sets of a round and caches the average over its guests. Sets are registered or
 * dropped first, then averaged, and only then can further scores be added. `ClearLastRound`
 * empties this and the other services that carry state from one round to the next.
 */
#include "game/scoring/ScoreManager.h"

#include "base/Errors.h"
#include "engine/scene/World.h"
#include "game/guests/walking/WaypointManager.h"
#include "game/player/events/ObserverHandler.h"
#include "game/player/events/PauseManager.h"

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
    // Destroys the guest's rule set. Averages that were already worked out are not recalculated.
    std::erase_if(_guestScores, [&](const auto& set) { return set->Npc() == &npc; });
}

// Assigning a fresh manager destroys the sets, forgets the averages and clears
// `IsEndScoreCalculated`.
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
    // `value()` throws if the averages have not been worked out yet. Added scores are appended as
    // they are, not merged with an equal objective.
    std::ranges::copy(scores, std::back_inserter(_averageGuestsObjectiveScores.value()));
}

void ClearLastRound(Engine::World& world)
{
    world.Get<ScoreManager>().Reset();
    world.Get<Player::ObserverHandler>().Reset();
    world.Get<Pause::PauseManager>().Reset();
    // The waypoint manager may be absent from the world, unlike the services above, which are used
    // without a test.
    if (auto* waypoints = world.Single<Guest::WaypointManager>())
        waypoints->Reset();
}

} // namespace Score
