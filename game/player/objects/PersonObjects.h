#pragma once

#include "game/player/objects/InteractObject.h"

namespace Guest
{
class Npc;
}

namespace Player
{
class PlayerInteraction;
}

namespace ObjectInteraction
{

/// The body of someone who can be addressed. It has no glow, and is out of use while its own dialog is open.
class ObjectPerson : public ObjectSimple
{
public:
    bool disableOnAction = true;

    void EnableInteraction() { ToggleInteractable(true); }

private:
    [[nodiscard]] virtual bool IsDialogPartnerOf(const Player::PlayerInteraction& trainee) const = 0;

    void InitMaterial() override;
    void SetOverlay(Engine::Color, float) override {}
    void OnAction() override;
    bool DisableIfAddressed();
};

class ObjectNPC final : public ObjectPerson
{
public:
    explicit ObjectNPC(Guest::Npc& npc) : _npc(npc) {}

    /// It sits on this entity or above it.
    [[nodiscard]] Guest::Npc& Npc() const { return _npc; }

private:
    [[nodiscard]] bool IsDialogPartnerOf(const Player::PlayerInteraction& trainee) const override;

    Guest::Npc& _npc;
};

class ObjectCoach final : public ObjectPerson
{
    [[nodiscard]] bool IsDialogPartnerOf(const Player::PlayerInteraction& trainee) const override;
};

} // namespace ObjectInteraction
