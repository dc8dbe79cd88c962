/*
 * Holds a guest's fixed record together with the flags, clock, dialog lines and tag counts of its
 * visit. Apart from SetIsInShop, the setters only store their value, so callers must keep related
 * flags in step themselves. The search countdown is not stored but worked out on request from the
 * record, the clock and _isDirectToTarget. UpdateCounters compares a reaction with the stored
 * selection, so the selection has to be set before the reaction is counted.
 */
#pragma once

#include "model/INpcState.h"
#include "model/Records.h"

namespace Zel::Trainer::Backend
{

/// Keeps everything of `INpcState` that needs no world. What is measured between guest and player is left open.
class NpcStateBase : public INpcState
{
public:
    // Takes the record by value and moves it in; the class offers no way to replace it afterwards.
    explicit NpcStateBase(GuestPm guest);

    [[nodiscard]] const GuestPm& GuestData() const { return _guest; }
    /// Seconds in the shop before the guest will go for the product that it came for.
    [[nodiscard]] float MinimalSearchTime() const;

    int GuestId() const override { return _guest.GuestId; }
    const std::string& GuestName() const override { return _guest.Guest; }
    Motive NpcMotive() const override { return _guest.Motive; }
    std::optional<Backend::Characteristic> Characteristic() const override { return _guest.Characteristic; }
    // The return type is qualified because the method of the same name hides the enum inside the
    // class.
    Backend::Target Target() const override { return _guest.Target; }
    const std::string& Salutation() const override { return _guest.Salutation; }
    const std::string& Title() const override { return _guest.Title; }
    const std::string& Gender() const override { return _guest.Gender; }
    bool CanComplement() const override { return _guest.CanComplement; }

    bool IsInConversation() const override { return _isInConversation; }
    void SetIsInConversation(bool value) override { _isInConversation = value; }
    bool IsFollowing() const override { return _isFollowing; }
    void SetIsFollowing(bool value) override { _isFollowing = value; }
    bool IsQueuing() const override { return _isQueuing; }
    void SetIsQueuing(bool value) override { _isQueuing = value; }
    bool IsPaying() const override { return _isPaying; }
    void SetIsPaying(bool value) override { _isPaying = value; }
    bool IsAllowedToPickupTarget() const override { return _isAllowedToPickupTarget; }
    // Overrides the start value that the constructor took from the motive.
    void SetIsAllowedToPickupTarget(bool value) override { _isAllowedToPickupTarget = value; }
    bool IsHelped() const override { return _isHelped; }
    void SetIsHelped(bool value) override { _isHelped = value; }
    bool HadContact() const override { return _hadContact; }
    void SetHadContact(bool value) override { _hadContact = value; }
    bool IsNpcWaiting() const override { return _isNpcWaiting; }
    void SetIsNpcWaiting(bool value) override { _isNpcWaiting = value; }
    bool IsAtLocation() const override { return _isAtLocation; }
    void SetIsAtLocation(bool value) override { _isAtLocation = value; }
    bool IsAtTargetCategory() const override { return _isAtTargetCategory; }
    void SetIsAtTargetCategory(bool value) override { _isAtTargetCategory = value; }
    bool LeftHandOccupied() const override { return _leftHandOccupied; }
    void SetLeftHandOccupied(bool value) override { _leftHandOccupied = value; }
    bool RightHandOccupied() const override { return _rightHandOccupied; }
    void SetRightHandOccupied(bool value) override { _rightHandOccupied = value; }
    bool IsAtTargetLocation() const override { return _isAtTargetLocation; }
    void SetIsAtTargetLocation(bool value) override { _isAtTargetLocation = value; }
    bool HasTargetPickedUp() const override { return _hasTargetPickedUp; }
    void SetHasTargetPickedUp(bool value) override { _hasTargetPickedUp = value; }
    float TimeInShop() const override { return _timeInShop; }
    // Nothing in this class advances the clock. Whoever runs the visit has to pass in the new
    // total, not the step, or the countdown stands still.
    void SetTimeInShop(float value) override { _timeInShop = value; }
    bool IsInShop() const override { return _isInShop; }
    // Each call with true sets the clock back to 0, even if the guest was already in the shop. A
    // call with false leaves the clock as it is, so the length of the visit can still be read.
    void SetIsInShop(bool value) override;
    bool IsNpcDone() const override { return _isNpcDone; }
    void SetIsNpcDone(bool value) override { _isNpcDone = value; }
    bool IsDirectToTarget() const override { return _isDirectToTarget; }
    void SetIsDirectToTarget(bool value) override { _isDirectToTarget = value; }
    PhaseType Phase() const override { return _phase; }
    void SetPhase(PhaseType value) override { _phase = value; }
    float MinimalSearchingTimeCountDown() const override;

    // Refers to the stored list, so a later SetLastDialogOptions changes what the caller sees and
    // invalidates its iterators. Copy the list to keep it.
    const std::vector<DialogOptionPm>& LastDialogOptions() const override { return _lastDialogOptions; }
    void SetLastDialogOptions(std::vector<DialogOptionPm> value) override { _lastDialogOptions = std::move(value); }
    const std::optional<DialogOptionPm>& LastSelectedDialogOption() const override { return _lastSelectedDialogOption; }
    // An empty value makes UpdateCounters count nothing until another option is set.
    void SetLastSelectedDialogOption(std::optional<DialogOptionPm> value) override
    {
        _lastSelectedDialogOption = std::move(value);
    }
    const std::optional<DialogOptionPm>& LastDialogReaction() const override { return _lastDialogReaction; }
    void SetLastDialogReaction(std::optional<DialogOptionPm> value) override { _lastDialogReaction = std::move(value); }
    bool IsDialogSelected() const override { return _isDialogSelected; }
    void SetIsDialogSelected(bool value) override { _isDialogSelected = value; }
    bool HasConversationStopped() const override { return _hasConversationStopped; }
    void SetHasConversationStopped(bool value) override { _hasConversationStopped = value; }
    bool IsExpelled() const override { return _isExpelled; }
    void SetIsExpelled(bool value) override { _isExpelled = value; }
    // Holds only tags that have an entry; use GetCountForTag to read a missing one as 0.
    const std::map<Tag, int>& TagCounter() const override { return _tagCounter; }
    int GetCountForTag(Tag tag) const override;
    void UpdateCounters(const DialogOptionPm& reaction) override;
    // A tag without an entry is first inserted with 0, so its first count gives 1. It needs no
    // selected option, unlike UpdateCounters.
    void IncrementCountForTag(Tag tag) { ++_tagCounter[tag]; }

protected:
    // Lets derived classes change the counts directly, past the matching in UpdateCounters.
    // GetCountForTag sees such changes at once.
    [[nodiscard]] std::map<Tag, int>& EditTagCounter() { return _tagCounter; }

private:
    // Must stay declared before _isAllowedToPickupTarget: members are initialised in this order,
    // and the constructor reads the motive from here.
    GuestPm _guest;
    std::map<Tag, int> _tagCounter;
    bool _isInConversation = false;
    bool _isFollowing = false;
    bool _isQueuing = false;
    bool _isPaying = false;
    // The constructor's initialiser takes the place of this default, so an independent guest
    // starts with true.
    bool _isAllowedToPickupTarget = false;
    bool _isHelped = false;
    bool _hadContact = false;
    bool _isNpcWaiting = false;
    bool _isAtLocation = false;
    bool _isAtTargetCategory = false;
    bool _leftHandOccupied = false;
    bool _rightHandOccupied = false;
    bool _isAtTargetLocation = false;
    bool _hasTargetPickedUp = false;
    float _timeInShop = 0;
    bool _isInShop = false;
    bool _isNpcDone = false;
    // While true, the countdown is 0 however short the time in the shop.
    bool _isDirectToTarget = false;
    // Named explicitly because the phases begin at 1, so a zeroed value would be none of them.
    PhaseType _phase = PhaseType::Enter;
    std::vector<DialogOptionPm> _lastDialogOptions;
    // Starts as the placeholder and not empty, so readers find a line before the first choice. It
    // has no tags, so a reaction counted against it adds nothing.
    std::optional<DialogOptionPm> _lastSelectedDialogOption = DialogOptionPm();
    // Empty until a reaction is stored, unlike the selected option, so check it before use.
    std::optional<DialogOptionPm> _lastDialogReaction;
    bool _isDialogSelected = false;
    bool _hasConversationStopped = false;
    bool _isExpelled = false;
};

} // namespace Zel::Trainer::Backend
