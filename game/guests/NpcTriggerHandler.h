#pragma once

#include "game/guests/Npc.h"

namespace Guest
{

/// Notices a guest passing the shop's entrance: on the way in its clock starts, and on the way out it is done.
class NpcTriggerHandler final : public Engine::Component
{
public:
    explicit NpcTriggerHandler(Npc& npc) : _npc(npc) {}

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Handle<Npc> _npc;
};

} // namespace Guest
