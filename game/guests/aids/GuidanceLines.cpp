/*
 * Keeps one overlay component per world that holds an entry with two line renderers for each
 * registered guest. Each update reads the key first and then sets every line, so switching takes
 * effect in the same frame, and switching off hides the lines through the same path that draws
 * them.
 */
#include "game/guests/aids/GuidanceLines.h"

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/guests/contact/VisionController.h"
#include "game/guests/products/Product.h"
#include "game/guests/walking/NpcGuidance.h"
#include "game/guests/walking/WaypointManager.h"

namespace Guest
{
namespace
{

constexpr float kLineWidthMetres = 0.015f;

// Stays hidden until `Draw` gives it two ends.
Engine::LineRenderer& AddLine(Npc& npc, const char* name, Engine::Color colour)
{
    auto& line = npc.NpcTransform().AddChild(name).Add<Engine::LineRenderer>(colour, kLineWidthMetres);
    line.SetEnabled(false);
    return line;
}

// A null `end` hides the line. The points are set anew at each call because the guest's head and
// its goal may move.
void Draw(Engine::LineRenderer& line, const Npc& npc, const Entity* end)
{
    line.SetEnabled(end != nullptr);
    if (end)
        line.SetPoints({npc.VisionController().HeadTransform->Position(), end->Position()});
}

} // namespace

void GuidanceLines::Register(Npc& npc)
{
    auto* overlay = npc.GetWorld().Single<GuidanceLines>();
    if (!overlay)
        overlay = &npc.GetWorld().Create("GuidanceLines").Add<GuidanceLines>();
    overlay->_tracked.push_back(
        {npc, AddLine(npc, "lineDebug_main", {1, 0, 0}), AddLine(npc, "lineDebug_sub", {1, 1, 0})});
}

// Removes every entry of this guest, and does nothing if no overlay was made.
void GuidanceLines::Unregister(const Npc& npc)
{
    if (auto* overlay = npc.GetWorld().Single<GuidanceLines>())
        std::erase_if(overlay->_tracked, [&](const GuidanceInfo& info) { return info.npc == &npc; });
}

void GuidanceLines::OnUpdate()
{
    if (GetWorld().Get<Engine::Input>().WentDown(Engine::Key::K))
        _isDrawingDebugLines = !_isDrawingDebugLines;

    for (const GuidanceInfo& info : _tracked)
    {
        // Tested before the guidance is read, as an entry may have no guest behind it or one that
        // is not set up yet.
        if (!info.npc || !info.npc->IsInitialized())
            continue;
        const NpcGuidance& guidance = info.npc->Guidance();
        const bool showsWanted = _isDrawingDebugLines && guidance.CurrentTargetType() == TargetType::Wander;
        Draw(*info.mainline, *info.npc, _isDrawingDebugLines ? GoalOf(guidance) : nullptr);
        // The product is fetched only while the guest wanders and the overlay is on.
        Draw(*info.subline, *info.npc, showsWanted ? &guidance.FinalProductTarget().GetEntity() : nullptr);
    }
}

// A wandering guest's current target may be null, which `Draw` takes as no line. Type None stands
// for a guest still bound for the enter spot.
const Entity* GuidanceLines::GoalOf(const NpcGuidance& guidance) const
{
    const Handle<WaypointManager> waypoints = GetWorld().Single<WaypointManager>();
    switch (guidance.CurrentTargetType())
    {
    case TargetType::Wander: return guidance.CurrentTarget;
    case TargetType::Exit: return &guidance.CurrentExitTarget();
    case TargetType::Payment: return &waypoints->PaymentTarget();
    case TargetType::None: return &waypoints->EnterTarget();
    default: return nullptr;
    }
}

} // namespace Guest
