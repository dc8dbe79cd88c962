/*
 * Works out a guest's remaining search time and counts the tags of its conversation.
 */
#include "model/NpcStateBase.h"

#include <algorithm>

namespace Zel::Trainer::Backend
{

namespace
{

constexpr float kIndependentSearchSeconds = 30;
constexpr float kDependentSearchSeconds = 90;

} // namespace

// Reads the motive from _guest because the parameter has already been moved from.
NpcStateBase::NpcStateBase(GuestPm guest)
    : _guest(std::move(guest)), _isAllowedToPickupTarget(_guest.Motive == Motive::Independent)
{
}

void NpcStateBase::SetIsInShop(bool value)
{
    _isInShop = value;
    if (value)
        _timeInShop = 0;
}

float NpcStateBase::MinimalSearchTime() const
{
    return (_guest.Motive == Motive::Independent ? kIndependentSearchSeconds : kDependentSearchSeconds) *
           _guest.Patience;
}

float NpcStateBase::MinimalSearchingTimeCountDown() const
{
    // With a Patience of 0.5 a dependent guest searches 90 * 0.5 = 45 seconds: after 30 there are
    // 15 left, after 60 the result is held at 0.
    return _isDirectToTarget ? 0 : std::max(0.0f, MinimalSearchTime() - _timeInShop);
}

int NpcStateBase::GetCountForTag(Tag tag) const
{
    const auto count = _tagCounter.find(tag);
    return count == _tagCounter.end() ? 0 : count->second;
}

void NpcStateBase::UpdateCounters(const DialogOptionPm& reaction)
{
    if (!_lastSelectedDialogOption)
        return;
    // A tag listed twice in the reaction counts twice.
    for (const Tag tag : reaction.Tags)
    {
        if (_lastSelectedDialogOption->HasTag(tag))
            IncrementCountForTag(tag);
    }
}

} // namespace Zel::Trainer::Backend
