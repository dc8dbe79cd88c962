/*
 * Keeps one navigation obstacle stretched between guest and trainee while blocking is on, and
 * parks it far below the scene otherwise. The obstacle arrives through a callback, and until then
 * positioning does nothing.
 */
#include "game/guests/contact/ConversationBlocker.h"

#include "game/guests/Npc.h"
#include "game/guests/Services.h"
#include "game/guests/walking/AgentController.h"
#include "stage/BundleNames.h"
#include "stage/loading/ResourceHelper.h"

namespace Guest
{
namespace
{

constexpr float kGapMetres = 0.5f;
constexpr float kShortestMetres = 0.01f;
const Vec3 kParkingPlace{0, -99, 0};

} // namespace

ConversationBlocker::ConversationBlocker(Npc& npc)
    : _npc(npc), _npcErrorRadius(npc.AgentController().NavigationAgent().radius + kGapMetres)
{
    Entity* top = &npc.NpcTransform();
    while (top->Parent())
        top = top->Parent();
    const auto park = [this, owner = Handle<Npc>(npc)](Entity* placed) {
        // The handle tells whether the guest still exists when the prefab is placed, and is asked
        // before any member is touched.
        if (!owner)
            return;
        _navBlock = placed;
        ToggleNavigationBlock(false);
    };
    Resources(npc.GetWorld())
        .AddPrefabToScene(StageFramework::BundleNames::PlayerGeneral, "NavObstacle", *top, false, park);
}

void ConversationBlocker::ToggleNavigationBlock(bool isBlocked)
{
    _isBlocked = isBlocked;
    if (isBlocked)
        PositionBlock();
    else if (_navBlock)
        _navBlock->SetPosition(kParkingPlace);
}

void ConversationBlocker::RepositionBlock()
{
    if (_isBlocked)
        PositionBlock();
}

void ConversationBlocker::PositionBlock()
{
    if (!_navBlock)
        return;
    const Vec3 player = _npc.PlayerTransform().Position();
    const Vec3 way = _npc.NpcTransform().Position() - player;
    _navBlock->Place(player + way / 2.0f, Engine::Facing(way));

    const float length = glm::length(way) - _npcErrorRadius;
    Vec3 scale = _navBlock->Local().scale;
    // With an agent radius of 0.4 the margin is 0.9. A distance of 4 gives a length of 3.1, while
    // 1.5 leaves 0.6, less than the margin, so the obstacle shrinks to a sliver.
    scale.z = length < _npcErrorRadius ? kShortestMetres : length;
    _navBlock->SetLocalScale(scale);
}

} // namespace Guest
