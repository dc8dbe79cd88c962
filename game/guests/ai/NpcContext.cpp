/*
 * Binds references to one guest's own parts when the context is built, but looks the waypoints up
 * in the guest's world at each call.
 */
#include "game/guests/ai/NpcContext.h"

#include "game/guests/walking/WaypointManager.h"

namespace Guest
{

NpcContext::NpcContext(Guest::Npc& npc)
    : Npc(npc), Agent(npc.AgentController()), State(npc.State()), SpeechManager(npc.SpeechManager()),
      Guidance(npc.Guidance()), ContactManager(npc.ContactManager())
{
}

WaypointManager& NpcContext::Waypoints() const
{
    return *Handle<WaypointManager>(WaypointManager::Instance(Npc.GetWorld()));
}

} // namespace Guest
