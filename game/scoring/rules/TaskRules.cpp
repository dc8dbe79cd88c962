/*
 * Decides whether side tasks remain, then scores the trainee's completed-task flag and clears it.
 */
#include "game/scoring/rules/TaskRules.h"

#include "game/guests/products/ProductManager.h"
#include "game/player/dialog/PlayerInteraction.h"

namespace Score::ScoreRules
{

bool ExecuteTaskWhenTime::CheckStartCondition(const INpcState*)
{
    // Once no task is left, this stays false, and later events no longer count.
    if (!_hasAnyTask)
        return false;
    const auto* products = _world.Single<Products::ProductManager>();
    _hasAnyTask = products && products->TaskManager() && products->TaskManager()->GetRemainingTasks() > 0;
    return _hasAnyTask;
}

void ExecuteTaskWhenTime::OpportunityChecker()
{
    const Engine::Handle trainee = _world.Single<Player::PlayerInteraction>();
    CountChance(trainee->HasTaskCompleted());
    // Otherwise the next idle event would count as a success.
    trainee->ResetHasTaskCompleted();
}

} // namespace Score::ScoreRules
