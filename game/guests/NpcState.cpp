/*
 * Keeps the guest's timing and tag counts on top of the base state. Waiting and searching are
 * measured on the clock of `TimeInShop`, while lingering times are mostly drawn at random, so two
 * calls seldom agree.
 */
#include "game/guests/NpcState.h"

#include "game/guests/Services.h"
#include "game/guests/Thresholds.h"

#include <fmt/core.h>

namespace Guest
{

void NpcState::SetIsNpcWaiting(bool value)
{
    NpcStateBase::SetIsNpcWaiting(value);
    // Raising the flag again restarts the wait. Lowering it leaves the old start time, which
    // `NpcWaitingTime` then ignores.
    if (value)
        _waitingSince = TimeInShop();
}

float NpcState::DecisionTime() const
{
    using namespace Thresholds;
    if (Phase() == PhaseType::Pay)
        return AtCounterTime;
    if (Phase() == PhaseType::Search && IsDirectToTarget())
        return 0;

    Engine::Random& random = _world.GetRandom();
    const float seconds = NpcMotive() == Motive::Dependent
                              ? random.Real(DisicionTimeDepedentMin, DisicionTimeDepedentMax)
                              : random.Real(DisicionTimeIndepedentMin, DisicionTimeIndepedentMax);
    // A dependent guest with patience 0.8 that draws 12 lingers 9.6 seconds, or 14.4 at its
    // target's location.
    return seconds * GuestData().Patience * (IsAtTargetLocation() ? DisicionAtFinalTargetMultipier : 1);
}

bool NpcState::IsMinimalSearchingTimeDone() const
{
    return IsDirectToTarget() || HasTargetPickedUp() || TimeInShop() >= MinimalSearchTime();
}

void NpcState::DecrementCountForTag(Tag tag)
{
    const int count = GetCountForTag(tag);
    if (count == 0)
        return;

    LogInfo(fmt::format("[NpcState] DecrementCountForTag: {} counter at: {}", Base::NameOf(tag), count));
    if (count > 1)
    {
        EditTagCounter()[tag] = count - 1;
        LogInfo(fmt::format("[NpcState] DecrementCountForTag: new count: {}", count - 1));
    }
    else
    {
        // The last count takes the entry out, so no zero is stored here.
        EditTagCounter().erase(tag);
        LogInfo("[NpcState] DecrementCountForTag: removed tag from counter: " + Base::NameOf(tag));
    }
}

int NpcState::GetHighestTagCount() const
{
    int highest = 0;
    for (const auto& [tag, count] : TagCounter())
        highest = std::max(highest, count);
    return highest;
}

} // namespace Guest
