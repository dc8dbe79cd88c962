#pragma once

#include "game/guests/Vocabulary.h"
#include "model/NpcStateBase.h"

namespace Guest
{

/// How guest and trainee stand to each other, as the guest's `ContactManager` last measured it.
struct Perception
{
    bool IsWatchedByPlayerVertical = false;
    bool IsNpcInSight = false;
    bool IsPlayerInSight = false;
    bool IsPlayerInView = false;
    bool IsPlayerInNearView = false;
    bool IsNpcInView = false;
    bool IsWithinHearingDistance = false;
    bool IsWithinAddressingDistance = false;
    bool IsWithinConversationDistance = false;
    bool HasEyeContact = false;
};

/// One guest's state, shared by its own parts, its dialog machine and the score rules.
class NpcState final : public Zel::Trainer::Backend::NpcStateBase
{
public:
    NpcState(Engine::World& world, GuestPm guest) : NpcStateBase(std::move(guest)), _world(world) {}

    Perception perception;
    bool IsInContactCoolDown = false;
    /// The guest's last choice of a product was the one it came for.
    bool HasFinalTargetAssigned = false;

    bool IsWatchedByPlayerVertical() const override { return perception.IsWatchedByPlayerVertical; }
    bool IsNpcInSight() const override { return perception.IsNpcInSight; }
    bool IsPlayerInView() const override { return perception.IsPlayerInView; }
    bool IsPlayerInNearView() const override { return perception.IsPlayerInNearView; }
    bool IsNpcInView() const override { return perception.IsNpcInView; }
    bool IsWithinHearingDistance() const override { return perception.IsWithinHearingDistance; }
    bool IsWithinAddressingDistance() const override { return perception.IsWithinAddressingDistance; }
    bool IsWithinConversationDistance() const override { return perception.IsWithinConversationDistance; }
    [[nodiscard]] bool IsPlayerInSight() const { return perception.IsPlayerInSight; }
    [[nodiscard]] bool HasEyeContact() const { return perception.HasEyeContact; }

    void SetIsNpcWaiting(bool value) override;
    [[nodiscard]] float NpcWaitingTime() const { return IsNpcWaiting() ? TimeInShop() - _waitingSince : 0; }

    /// How many seconds the guest lingers at a spot, drawn anew each time.
    [[nodiscard]] float DecisionTime() const;
    [[nodiscard]] bool IsMinimalSearchingTimeDone() const;

    void DecrementCountForTag(Tag tag);
    /// 0 while nothing is counted.
    [[nodiscard]] int GetHighestTagCount() const;

private:
    Engine::World& _world;
    float _waitingSince = 0;
};

} // namespace Guest
