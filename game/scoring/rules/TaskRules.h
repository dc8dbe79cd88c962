#pragma once

#include "game/scoring/rules/ScoreRuleBase.h"

// The rules for the side tasks, which belong to no guest.
namespace Score::ScoreRules
{

class ExecuteTask final : public ScoreRuleImmediateBase
{
public:
    explicit ExecuteTask(const RuleSetting& setting) : ScoreRuleImmediateBase(setting, {ObservableType::TaskCompleted})
    {
    }

private:
    bool CheckStartCondition(const INpcState*) override { return true; }
    void OpportunityChecker() override { CountChance(true); }
};

/// Standing idle while tasks remain is a miss, and completing one a success.
class ExecuteTaskWhenTime final : public ScoreRuleImmediateBase
{
public:
    explicit ExecuteTaskWhenTime(const RuleSetting& setting)
        : ScoreRuleImmediateBase(setting, {ObservableType::PlayerIdleTimer10, ObservableType::TaskCompleted})
    {
    }

private:
    bool CheckStartCondition(const INpcState*) override;
    void OpportunityChecker() override;

    bool _hasAnyTask = true;
};

} // namespace Score::ScoreRules
