#pragma once

#include "engine/ai/AiClient.h"
#include "game/guests/Npc.h"

#include <optional>

namespace Guest
{

class WaypointManager;

/// The parts of one guest that its scorers and actions work on.
struct NpcContext
{
    explicit NpcContext(Guest::Npc& npc);

    [[nodiscard]] WaypointManager& Waypoints() const;
    [[nodiscard]] double Now() const { return Npc.GetTime().GameSeconds(); }

    Guest::Npc& Npc;
    AgentController& Agent;
    NpcState& State;
    NpcSpeechManager& SpeechManager;
    NpcGuidance& Guidance;
    Guest::ContactManager& ContactManager;
};

class NpcContextProvider final : public Engine::Component, public Engine::IContextProvider<NpcContext>
{
public:
    /// Builds the context of the initialised guest on this entity.
    void Init() { _context.emplace(GetEntity().Get<Npc>()); }
    NpcContext* GetContext(std::string_view /*aiId*/) override { return _context ? &*_context : nullptr; }

private:
    std::optional<NpcContext> _context;
};

} // namespace Guest
