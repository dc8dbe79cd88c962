#pragma once

#include "game/guests/Npc.h"

namespace Engine
{
class LineRenderer;
}

namespace Guest
{

/// A developer's overlay that the K key switches on: a red line from each registered guest's head to where it is
/// going, and while it browses a yellow one to the product that it came for.
class GuidanceLines final : public Engine::Component
{
public:
    /// Makes the overlay if the scene has none yet.
    static void Register(Npc& npc);
    static void Unregister(const Npc& npc);

    void ToggleDebugLines(bool isEnabled) { _isDrawingDebugLines = isEnabled; }

    void OnUpdate() override;

private:
    struct GuidanceInfo
    {
        Handle<Npc> npc;
        Handle<Engine::LineRenderer> mainline;
        Handle<Engine::LineRenderer> subline;
    };

    [[nodiscard]] const Entity* GoalOf(const NpcGuidance& guidance) const;

    std::vector<GuidanceInfo> _tracked;
    bool _isDrawingDebugLines = false;
};

} // namespace Guest
