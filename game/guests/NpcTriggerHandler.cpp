#include "game/guests/NpcTriggerHandler.h"

#include "engine/physics/Collider.h"

namespace Guest
{

void NpcTriggerHandler::OnTriggerEnter(Engine::Collider& other)
{
    if (!other.HasTag("EntranceCollider") || !_npc->IsInitialized())
        return;

    // A guest who is spoken to in the street may be past the phase `Enter` before it reaches the door.
    NpcState& state = _npc->State();
    const bool isLeaving = state.Phase() == PhaseType::Leave;
    if (state.IsInShop() == isLeaving)
    {
        state.SetIsInShop(!isLeaving);
        state.SetIsNpcDone(isLeaving);
    }
}

} // namespace Guest
