#pragma once

#include "model/DialogOptionPm.h"
#include "model/Enums.h"

#include <map>

namespace Zel::Trainer::Backend
{

/// One guest's state as conversations and score rules see it.
class INpcState
{
public:
    virtual ~INpcState() = default;

    // Who the guest is

    [[nodiscard]] virtual int GuestId() const = 0;
    [[nodiscard]] virtual const std::string& GuestName() const = 0;
    [[nodiscard]] virtual Motive NpcMotive() const = 0;
    [[nodiscard]] virtual std::optional<Backend::Characteristic> Characteristic() const = 0;
    [[nodiscard]] virtual Backend::Target Target() const = 0;
    [[nodiscard]] virtual const std::string& Salutation() const = 0;
    [[nodiscard]] virtual const std::string& Title() const = 0;
    [[nodiscard]] virtual const std::string& Gender() const = 0;
    [[nodiscard]] virtual bool CanComplement() const = 0;

    // Where guest and player stand, measured each frame

    /// The player's view is at the height of the guest's head.
    [[nodiscard]] virtual bool IsWatchedByPlayerVertical() const = 0;
    /// The player looks straight at the guest (5 degrees), and nothing is in between.
    [[nodiscard]] virtual bool IsNpcInSight() const = 0;
    /// The player is within 100 degrees of where the guest looks.
    [[nodiscard]] virtual bool IsPlayerInView() const = 0;
    /// The same, within 155 degrees.
    [[nodiscard]] virtual bool IsPlayerInNearView() const = 0;
    /// The guest is within 100 degrees of where the player looks.
    [[nodiscard]] virtual bool IsNpcInView() const = 0;
    /// The heads are less than 9 metres apart, rounded to whole metres.
    [[nodiscard]] virtual bool IsWithinHearingDistance() const = 0;
    /// Less than 5.
    [[nodiscard]] virtual bool IsWithinAddressingDistance() const = 0;
    /// Less than 4.
    [[nodiscard]] virtual bool IsWithinConversationDistance() const = 0;

    // The visit

    /// While true the guest does not cough.
    [[nodiscard]] virtual bool IsInConversation() const = 0;
    virtual void SetIsInConversation(bool value) = 0;
    /// Walks along with the player to its product.
    [[nodiscard]] virtual bool IsFollowing() const = 0;
    virtual void SetIsFollowing(bool value) = 0;
    [[nodiscard]] virtual bool IsQueuing() const = 0;
    virtual void SetIsQueuing(bool value) = 0;
    [[nodiscard]] virtual bool IsPaying() const = 0;
    virtual void SetIsPaying(bool value) = 0;
    /// From the start for an independent guest; for the others once they have been helped to their product.
    [[nodiscard]] virtual bool IsAllowedToPickupTarget() const = 0;
    virtual void SetIsAllowedToPickupTarget(bool value) = 0;
    /// The guest's trait has been attended to.
    [[nodiscard]] virtual bool IsHelped() const = 0;
    virtual void SetIsHelped(bool value) = 0;
    [[nodiscard]] virtual bool HadContact() const = 0;
    virtual void SetHadContact(bool value) = 0;
    /// In a timed wait of its speech.
    [[nodiscard]] virtual bool IsNpcWaiting() const = 0;
    virtual void SetIsNpcWaiting(bool value) = 0;
    /// Has arrived where it was walking to.
    [[nodiscard]] virtual bool IsAtLocation() const = 0;
    virtual void SetIsAtLocation(bool value) = 0;
    /// Stands at a product of the same category as the one it wants.
    [[nodiscard]] virtual bool IsAtTargetCategory() const = 0;
    virtual void SetIsAtTargetCategory(bool value) = 0;
    /// Holds its trait's item.
    [[nodiscard]] virtual bool LeftHandOccupied() const = 0;
    virtual void SetLeftHandOccupied(bool value) = 0;
    /// Holds a product or a bag.
    [[nodiscard]] virtual bool RightHandOccupied() const = 0;
    virtual void SetRightHandOccupied(bool value) = 0;
    /// Stands at the product it wants.
    [[nodiscard]] virtual bool IsAtTargetLocation() const = 0;
    virtual void SetIsAtTargetLocation(bool value) = 0;
    [[nodiscard]] virtual bool HasTargetPickedUp() const = 0;
    virtual void SetHasTargetPickedUp(bool value) = 0;
    /// Unpaused seconds since the guest came in.
    [[nodiscard]] virtual float TimeInShop() const = 0;
    virtual void SetTimeInShop(float value) = 0;
    /// Setting it true starts `TimeInShop` anew.
    [[nodiscard]] virtual bool IsInShop() const = 0;
    virtual void SetIsInShop(bool value) = 0;
    /// Has left the shop again.
    [[nodiscard]] virtual bool IsNpcDone() const = 0;
    virtual void SetIsNpcDone(bool value) = 0;
    /// Goes straight to its product, after advice or after being pointed to it.
    [[nodiscard]] virtual bool IsDirectToTarget() const = 0;
    virtual void SetIsDirectToTarget(bool value) = 0;
    [[nodiscard]] virtual PhaseType Phase() const = 0;
    virtual void SetPhase(PhaseType value) = 0;
    /// Seconds that the guest will still search at least; 0 while it goes straight to its product.
    [[nodiscard]] virtual float MinimalSearchingTimeCountDown() const = 0;

    // The conversation

    /// The options last offered, in the order shown.
    [[nodiscard]] virtual const std::vector<DialogOptionPm>& LastDialogOptions() const = 0;
    virtual void SetLastDialogOptions(std::vector<DialogOptionPm> value) = 0;
    /// The placeholder line before the first choice, and absent after a cancelled dialog.
    [[nodiscard]] virtual const std::optional<DialogOptionPm>& LastSelectedDialogOption() const = 0;
    virtual void SetLastSelectedDialogOption(std::optional<DialogOptionPm> value) = 0;
    [[nodiscard]] virtual const std::optional<DialogOptionPm>& LastDialogReaction() const = 0;
    virtual void SetLastDialogReaction(std::optional<DialogOptionPm> value) = 0;
    /// The player has chosen an option and the guest has not begun its answer.
    [[nodiscard]] virtual bool IsDialogSelected() const = 0;
    virtual void SetIsDialogSelected(bool value) = 0;
    [[nodiscard]] virtual bool HasConversationStopped() const = 0;
    virtual void SetHasConversationStopped(bool value) = 0;
    /// The conversation has ended for good: this guest cannot be addressed again.
    [[nodiscard]] virtual bool IsExpelled() const = 0;
    virtual void SetIsExpelled(bool value) = 0;
    [[nodiscard]] virtual const std::map<Tag, int>& TagCounter() const = 0;
    [[nodiscard]] virtual int GetCountForTag(Tag tag) const = 0;
    /// Counts an exchange: every tag of `reaction` that the last selected option carries too.
    virtual void UpdateCounters(const DialogOptionPm& reaction) = 0;
};

} // namespace Zel::Trainer::Backend
