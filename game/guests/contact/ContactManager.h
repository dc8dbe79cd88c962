#pragma once

#include "game/guests/NpcState.h"
#include "game/player/events/ObserverHandler.h"

namespace Guest
{

/// Measures each frame how the trainee stands to one guest, announces what changes, and keeps the contact timers.
class ContactManager
{
public:
    explicit ContactManager(Npc& npc);

    /// Seconds of unbroken contact.
    float EyeContactTime = 0;
    /// Seconds that the trainee has spent choosing options, with any guest, since this guest's last exchange.
    float PickingTime = 0;
    /// Seconds for which the guest will ignore the trainee's gaze.
    float NotInterestedCountdown = 0;
    /// Seconds for which the guest will still wait after contact is lost.
    float OutOfContactTimer = 0;

    /// Once a frame, also during a pause.
    void Update();

    /// The trainee looks straight at the guest from nearby, and the guest can notice it.
    [[nodiscard]] bool InContact() const;
    [[nodiscard]] bool IsFeetFacingPlayer() const;
    /// Whether the trainee may open a conversation.
    [[nodiscard]] bool Ready() const;
    [[nodiscard]] bool IsSpokenTo() const;

    void DialogOpens();
    [[nodiscard]] bool HasPickedOption() const { return _state.IsDialogSelected(); }
    void SetHasPickedOption(bool hasPicked);
    /// Starts the clock after which the guest forgets where the conversation stood.
    void StartOutOfConversation();
    void SetLookAtPlayer(bool doLook, bool forceDoLook = false);
    void ResetEyeContact() { EyeContactTime = 0; }
    /// Whether the mouse is over any guest.
    [[nodiscard]] bool ClickedOn() const;

private:
    void Perceive();
    void CountContact(float seconds, bool isPaused);
    void CountOutOfConversation(float seconds);
    void Raise(Player::ObservableType kind) const;

    Npc& _npc;
    NpcState& _state;
    bool _isLookingStarted = false;
    bool _isOutOfConversation = false;
    float _outOfConversationTimer = 0;
};

} // namespace Guest
