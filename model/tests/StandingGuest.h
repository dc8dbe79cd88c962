#pragma once

#include "model/NpcStateBase.h"

namespace Zel::Trainer::Backend
{

/// A guest without a world, for tests: the player stands where these fields say. At first, face to face.
class StandingGuest : public NpcStateBase
{
public:
    using NpcStateBase::NpcStateBase;

    DistanceType distance = DistanceType::Conversation;
    bool playerInView = true;
    bool playerInNearView = true;

    bool IsWatchedByPlayerVertical() const override { return true; }
    bool IsNpcInSight() const override { return true; }
    bool IsNpcInView() const override { return true; }
    bool IsPlayerInView() const override { return playerInView; }
    bool IsPlayerInNearView() const override { return playerInNearView; }
    bool IsWithinHearingDistance() const override { return distance <= DistanceType::Hearing; }
    bool IsWithinAddressingDistance() const override { return distance <= DistanceType::Address; }
    bool IsWithinConversationDistance() const override { return distance == DistanceType::Conversation; }
};

} // namespace Zel::Trainer::Backend
