/*
 * Answers yes-or-no questions about a guest and the conversation, from the objectives given at
 * construction and the guest's state at the time of the call. The checks are built on each other
 * and on three helpers: `Trains` for objectives, `ChosenOptionHas` for tags and `AnyTagCounted`
 * for repetition. Some verdicts pass through `Logged` on their way out. Conditions stop at the
 * first operand that decides them, so the order of operands also settles which log lines appear.
 */
#include "dialog/DialogChecks.h"

#include "framework/LogService.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Zel::Trainer::Backend
{

namespace
{

/// Writes the verdict to the log and hands it back.
bool Logged(bool verdict, std::string_view label)
{
    Kiv::Framework::LogService::Instance()->LogInfo(
        fmt::format("[DialogChecks] = {} - {}", verdict ? "True" : "False", label));
    return verdict;
}

} // namespace

DialogChecks::DialogChecks(std::vector<Objective> objectives, const INpcState& npcState)
    : _objectives(std::move(objectives)), _npcState(npcState)
{
}

// Repetition. An exchange is counted when the guest answers, so the one being decided is not in the counts yet.

bool DialogChecks::AnyDialogDouble() const
{
    // One earlier exchange with the tag makes the present one the second.
    return AnyTagCounted(1, 1, "AnyDialogDouble");
}

bool DialogChecks::AnyDialogTriple() const
{
    // Two earlier exchanges, so this is the third.
    return AnyTagCounted(2, 2, "AnyDialogTriple");
}

bool DialogChecks::AnyDialogMoreThanTriple() const
{
    // Three or more earlier exchanges, so this is at least the fourth. The upper bound is open.
    return AnyTagCounted(3, std::numeric_limits<int>::max(), "AnyDialogMoreThanTriple");
}

bool DialogChecks::GoodbyeDouble() const
{
    // The option must carry `CountGoodbye`, but the count read is that of `Goodbye`. Without the
    // tag on the option nothing is logged.
    return ChosenOptionHas(Tag::CountGoodbye) && Logged(_npcState.GetCountForTag(Tag::Goodbye) == 1, "GoodbyeDouble()");
}

bool DialogChecks::GreetingDouble() const
{
    return ChosenOptionHas(Tag::CountGreeting) &&
           Logged(_npcState.GetCountForTag(Tag::Greeting) == 1, "GreetedDouble()");
}

// Traits

bool DialogChecks::CharacteristicIsCough() const
{
    // Once the guest has been helped, the trait no longer counts.
    return _npcState.Characteristic() == Characteristic::Cough && !_npcState.IsHelped();
}

bool DialogChecks::CharacteristicIsWound() const
{
    return _npcState.Characteristic() == Characteristic::Wound && !_npcState.IsHelped();
}

bool DialogChecks::CharacteristicIsObject() const
{
    // Holds for every characteristic except a wound or a cough. `IsHelped` has to be tested here
    // as well: for a helped guest both negated checks would hold, and a wound would pass as an
    // object.
    return _npcState.Characteristic() && !_npcState.IsHelped() && !CharacteristicIsWound() && !CharacteristicIsCough();
}

// Objectives

bool DialogChecks::CompetenceIsHavePersonalConversation() const
{
    return Trains(Objective::HavePersonalConversation);
}

bool DialogChecks::CompetenceIsHavePersonalConversationAndGuestCanCompliment() const
{
    return CompetenceIsHavePersonalConversation() && _npcState.CanComplement();
}

bool DialogChecks::CompetenceIsHelpDependentGuest() const
{
    return Trains(Objective::HelpDependentGuest);
}

bool DialogChecks::CompetenceIsHelpDependentGuestAndGuestAtPoi() const
{
    // Stops holding once the guest has picked up the target.
    return CompetenceIsHelpDependentGuest() && _npcState.IsAtLocation() && !_npcState.HasTargetPickedUp();
}

bool DialogChecks::CompetenceIsHelpDependentGuestAndGuestAtPoiAndAtTarget() const
{
    return CompetenceIsHelpDependentGuestAndGuestAtPoi() && _npcState.IsAtTargetCategory();
}

bool DialogChecks::CompetenceIsIdentifyNeeds() const
{
    return Trains(Objective::IdentifyNeeds);
}

bool DialogChecks::CompetenceIsIdentifyNeedsAndMotiveDependent() const
{
    return CompetenceIsIdentifyNeeds() && _npcState.NpcMotive() == Motive::Dependent;
}

bool DialogChecks::CompetenceIsIdentifyNeedsGuestAtTarget() const
{
    return CompetenceIsIdentifyNeeds() && _npcState.IsAtTargetLocation();
}

bool DialogChecks::CompetenceNotIdentifyNeeds() const
{
    return !CompetenceIsIdentifyNeeds();
}

bool DialogChecks::CompetenceNotIdentifyNeedsGuestAtTarget() const
{
    return !CompetenceIsIdentifyNeeds() && _npcState.IsAtTargetLocation();
}

bool DialogChecks::CompetenceIsShowInterest() const
{
    return Trains(Objective::ShowInterest);
}

bool DialogChecks::CompetenceIsStartSubtle() const
{
    return Trains(Objective::StartSubtle);
}

bool DialogChecks::CompetenceIsStartSubtleAndGuestAtPoiAndAtTarget() const
{
    // Being at the target is not enough, the guest must still be searching.
    return CompetenceIsStartSubtle() && _npcState.IsAtTargetLocation() && _npcState.Phase() == PhaseType::Search;
}

bool DialogChecks::CompetenceIsSummarise() const
{
    return Trains(Objective::Summarise);
}

// The visit

bool DialogChecks::GuestNotAtTarget() const
{
    return !_npcState.IsAtTargetLocation();
}

bool DialogChecks::MotiveIsComplain() const
{
    return Logged(_npcState.NpcMotive() == Motive::Complain, "MotiveIsComplain()");
}

bool DialogChecks::MotiveNotDependent() const
{
    return Logged(_npcState.NpcMotive() != Motive::Dependent, "MotiveNotSearching()");
}

bool DialogChecks::PhaseIsEnter() const
{
    return Logged(_npcState.Phase() == PhaseType::Enter, "PhaseIsEnter()");
}

bool DialogChecks::PhaseIsPay() const
{
    return Logged(_npcState.Phase() == PhaseType::Pay, "PhaseIsPay()");
}

bool DialogChecks::PhaseIsLeave() const
{
    return Logged(_npcState.Phase() == PhaseType::Leave, "PhaseIsLeave()");
}

bool DialogChecks::PhaseIsPayOrLeave() const
{
    // `PhaseIsLeave` runs, and logs, only when the phase is not `Pay`.
    return PhaseIsPay() || PhaseIsLeave();
}

bool DialogChecks::PhaseNotPayOrNotLeave() const
{
    // Each evaluation calls `PhaseIsLeave`, which logs. As the lambda runs twice, one call writes
    // three lines: `PhaseIsLeave()`, this check's own, and `PhaseIsLeave()` again. The `Pay` phase
    // is compared directly and adds none.
    const auto isShopping = [this] { return !PhaseIsLeave() && _npcState.Phase() != PhaseType::Pay; };
    Logged(isShopping(), "PhaseNotPayOrNotLeave()");
    return isShopping();
}

bool DialogChecks::PhaseNotSearch() const
{
    return _npcState.Phase() != PhaseType::Search;
}

// Where the player stands

bool DialogChecks::SpeakFromTooFar() const
{
    return Logged(!_npcState.IsWithinAddressingDistance(), "SpeakFromTooFar()");
}

// With no option chosen yet both tag tests fail to find anything, so distance alone decides.
bool DialogChecks::SpeakNotUnderstandable() const
{
    // A greeting or a goodbye carries further than a sentence does.
    return !_npcState.IsWithinConversationDistance() && !ChosenOptionHas(Tag::Goodbye) &&
           !ChosenOptionHas(Tag::Greeting);
}

bool DialogChecks::SpeakOutsideHearingZone() const
{
    // Stricter than `SpeakFromTooFar`: the player must be outside both distances.
    return Logged(!_npcState.IsWithinAddressingDistance() && !_npcState.IsWithinConversationDistance(),
                  "SpeakOutsideHearingZone()");
}

// Being out of view is not enough. A player in the near view and within conversation distance is
// let off, so both must hold to make the answer false. Only the first half is logged, so the log
// can say True where the check returns false.
bool DialogChecks::SpeakOutsideVisionZone() const
{
    // Someone close by is still noticed from the corner of the eye.
    return Logged(!_npcState.IsPlayerInView(), "SpeakOutsideVisionZone()") &&
           (!_npcState.IsPlayerInNearView() || !_npcState.IsWithinConversationDistance());
}

bool DialogChecks::Trains(Objective objective) const
{
    return std::ranges::find(_objectives, objective) != _objectives.end();
}

bool DialogChecks::ChosenOptionHas(Tag tag) const
{
    // Empty when no option has been selected, which counts as not having the tag.
    const auto& option = _npcState.LastSelectedDialogOption();
    return option && option->HasTag(tag);
}

// Holds when at least one tag of the chosen option has a count from `fewest` to `most`, both
// included. The search stops at the first such tag: with bounds 1 and 1 and counts 0, 1 and 1, it
// logs False, then True, and never looks at the third.
bool DialogChecks::AnyTagCounted(int fewest, int most, std::string_view check) const
{
    const auto& option = _npcState.LastSelectedDialogOption();
    if (!option)
        return false;
    return std::ranges::any_of(option->Tags, [&](Tag tag) {
        const int count = _npcState.GetCountForTag(tag);
        return Logged(count >= fewest && count <= most, fmt::format("{}() tag: {}", check, Base::NameOf(tag)));
    });
}

} // namespace Zel::Trainer::Backend
