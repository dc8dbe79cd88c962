#pragma once

#include "game/scoring/rules/ScoreRuleBase.h"

namespace Score
{

/// Makes the rule that a row names. A guest's rule without a guest, or a side-task rule with one, gives null.
[[nodiscard]] std::unique_ptr<ScoreRuleBase> ScoreRuleFactory(const RuleSetting& setting);

} // namespace Score
