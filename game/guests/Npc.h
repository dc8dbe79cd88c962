#pragma once

#include "game/guests/NpcState.h"
#include "game/player/events/ObserverHandler.h"

namespace Engine
{
class Animator;
class AudioSource;
} // namespace Engine

namespace Kiv::Framework
{
class DialogStateMachine;
}

namespace Guest
{

class AgentController;
class ContactManager;
class ConversationBlocker;
class CoughPlayer;
class Npc;
class NpcGuidance;
class NpcSpeechManager;
class VisionController;

/// Tells developer aids, of which the guests know nothing, who comes and goes. A world service.
struct NpcEvents
{
    Base::Event<Npc&> Initialized;
    Base::Event<Npc&> Destroyed;
};

/// One guest: the owner of its parts, and the handle that the rest of the game passes around.
/// The parts that `InitNpc` makes may only be asked for once it `IsInitialized`.
class Npc final : public Engine::Component, public Player::IObserver
{
public:
    /// What the guest's template brings.
    struct Body
    {
        Handle<Engine::Animator> animator;
        /// Moves with the head.
        Handle<Engine::AudioSource> voice;
        Handle<Guest::VisionController> vision;
        Handle<Guest::AgentController> locomotion;
    };

    explicit Npc(Body body);
    ~Npc() override;

    /// Builds the guest where it stands, registers it for the round and sets it going.
    void InitNpc(GuestPm guest);
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    void StartAI();
    void StopAI();

    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    /// The world height of the head when the guest was initialised.
    [[nodiscard]] float Height() const { return _height; }

    [[nodiscard]] NpcState& State() const { return *_state; }
    [[nodiscard]] NpcSpeechManager& SpeechManager() const { return *_speech; }
    [[nodiscard]] NpcGuidance& Guidance() const { return *_guidance; }
    [[nodiscard]] Guest::ContactManager& ContactManager() const { return *_contact; }
    [[nodiscard]] Guest::CoughPlayer& CoughPlayer() const { return *_cough; }
    [[nodiscard]] Engine::Animator& Animator() const { return *_body.animator; }
    [[nodiscard]] Guest::AgentController& AgentController() const { return *_body.locomotion; }
    [[nodiscard]] Guest::VisionController& VisionController() const { return *_body.vision; }
    [[nodiscard]] Guest::VisionController& PlayerVisionController() const { return *_playerVision; }
    [[nodiscard]] Entity& NpcTransform() const;
    [[nodiscard]] Entity& PlayerTransform() const { return *_player; }
    /// The bundle with this guest's lines and coughs in the current language.
    [[nodiscard]] std::string VoiceBundle() const;

    /// What the trainee can say now, shuffled.
    std::vector<DialogOptionPm> GetDialogOptions();
    void DialogOptionChoosen(const DialogOptionPm& option);
    /// The guest's answer to the last option chosen.
    DialogOptionPm GetNpcReaction();
    void ResetDialog();
    /// What the guest said last calls for a reply.
    [[nodiscard]] bool IsMidConversation() const;
    void ToggleConversationBlocker(bool isActive);

    /// Puts the item that goes with a trait, if there is one, in the guest's left hand.
    void PickUpItem(Characteristic characteristic);

    void UpdateTriggered(Player::ObservableType observableType, Npc* fromNpc) override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnTogglePause(bool isPaused);

    Body _body;
    int _id = 0;
    std::string _name;
    float _height = 0;
    bool _isInitialized = false;
    Handle<Entity> _player;
    Handle<Guest::VisionController> _playerVision;

    std::unique_ptr<NpcState> _state;
    std::unique_ptr<Kiv::Framework::DialogStateMachine> _dialogStateMachine;
    std::unique_ptr<NpcSpeechManager> _speech;
    std::unique_ptr<Guest::ContactManager> _contact;
    std::unique_ptr<ConversationBlocker> _conversationBlocker;
    std::unique_ptr<NpcGuidance> _guidance;
    std::unique_ptr<Guest::CoughPlayer> _cough;
};

} // namespace Guest
