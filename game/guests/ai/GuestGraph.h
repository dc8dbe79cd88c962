#pragma once

#include "game/guests/ai/NpcContext.h"

namespace Guest
{

inline constexpr float kDecisionSeconds = 0.1f;

/// The option by which a guest that has got nowhere for two minutes vanishes. A sound shop never needs it.
inline constexpr const char* kLastResortOption = "Give up";

/// How a guest comes in, browses, attends to the trainee, queues, pays and leaves. Each guest needs its own.
[[nodiscard]] Engine::DecisionGraph<NpcContext> MakeGuestGraph();

} // namespace Guest
