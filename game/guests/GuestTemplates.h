#pragma once

#include "game/guests/Npc.h"

namespace Engine
{
struct Model;
}

namespace Guest
{

/// Makes an entity a guest who waits for `Npc::InitNpc`. Call it from a template or a set-up, which hold the
/// creation calls back. Without a model the guest has an average build and cannot be seen.
Npc& AssembleGuest(Entity& root, const Engine::Model* model);

/// Makes an entity the obstacle of a `ConversationBlocker`: a metre long until it is scaled.
void AssembleNavObstacle(Entity& root);

} // namespace Guest
