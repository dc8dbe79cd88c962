/*
 * Gives the scoring code short names for the backend's enums and rows, the decimal type and the
 * guest class. `World` and `Npc` are only declared, so a file that uses their members has to
 * include their headers itself.
 */
#pragma once

#include "backend/Rows.h"
#include "base/Decimal.h"
#include "model/INpcState.h"

namespace Engine
{
class World;
}

namespace Guest
{
class Npc;
}

namespace Score
{

using Base::Decimal;
using Guest::Npc;
using Zel::Trainer::Backend::INpcState;
using Zel::Trainer::Backend::LessonObjectivesRow;
using Zel::Trainer::Backend::Motive;
using Zel::Trainer::Backend::Objective;
using Zel::Trainer::Backend::PhaseType;
using Zel::Trainer::Backend::ScoreRule;
using Zel::Trainer::Backend::ScoreRulesRow;
using Zel::Trainer::Backend::Tag;

/// Writes an info line to the framework's logger.
void LogInfo(const std::string& message);

} // namespace Score
