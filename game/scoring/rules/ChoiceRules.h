/*
 * Scores dialogue choices as chances and successes. For a `ChoiceRule`, the start condition picks
 * the options that are a chance, by tag, and `Succeeds` gives the verdict that
 * `OpportunityChecker` counts. Most of its subclasses therefore supply just a tag list and a
 * verdict based on the option, the phase, the distance or a counter. A `PenaltyRule` turns this
 * round: its start condition describes the mistake, and each time it holds, a failed chance is
 * counted.
 */
#pragma once

#include "game/scoring/rules/ScoreRuleBase.h"

#include <algorithm>

// The rules that judge each option as it is chosen. The guest's tag counters then hold the exchanges before it.
namespace Score::ScoreRules
{

/// Every chosen option that carries one of some tags is a chance.
class ChoiceRule : public ScoreRuleImmediateBase
{
public:
    // The tags are alternatives: an option needs only one of them.
    ChoiceRule(const RuleSetting& setting, std::vector<Tag> tags)
        : ScoreRuleImmediateBase(setting), _tags(std::move(tags))
    {
    }

protected:
    [[nodiscard]] virtual bool Succeeds() const = 0;
    // Relies on the counters not yet including the current option: 0 means that nothing with this
    // tag came before. Counting it first would make even a first greeting fail.
    [[nodiscard]] bool IsFirst(Tag counter) const { return State().GetCountForTag(counter) < 1; }

    bool CheckStartCondition(const INpcState*) override
    {
        return std::ranges::any_of(_tags, [this](Tag tag) { return Chose(tag); });
    }
    // Final, so that a subclass can change what is a chance and what succeeds, but not how it is
    // counted.
    void OpportunityChecker() final { CountChance(Succeeds()); }

private:
    std::vector<Tag> _tags;
};

// Greeting and saying goodbye

struct AddressAppropriate final : ChoiceRule
{
    explicit AddressAppropriate(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Greeting, Tag::Goodbye}) {}
    // The option needs this tag in addition to the greeting or goodbye that made it a chance.
    bool Succeeds() const override { return Chose(Tag::Appropriate); }
};

struct GreetInTime final : ChoiceRule
{
    explicit GreetInTime(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Greeting}) {}
    // Only a greeting in the leaving phase is too late; one in any other phase succeeds.
    bool Succeeds() const override { return State().Phase() != PhaseType::Leave; }
};

struct GreetOnce final : ChoiceRule
{
    explicit GreetOnce(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Greeting}) {}
    bool Succeeds() const override { return IsFirst(Tag::CountGreeting); }
};

struct GoodbyeInTime final : ChoiceRule
{
    explicit GoodbyeInTime(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Goodbye}) {}
    // A goodbye in any other phase is still a chance, and a failed one.
    bool Succeeds() const override { return State().Phase() == PhaseType::Pay || State().Phase() == PhaseType::Leave; }
};

struct GoodbyeOnce final : ChoiceRule
{
    explicit GoodbyeOnce(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Goodbye}) {}
    bool Succeeds() const override { return IsFirst(Tag::CountGoodbye); }
};

// Keeping the right distance

struct GreetFromCorrectDistance final : ChoiceRule
{
    explicit GreetFromCorrectDistance(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Greeting, Tag::Goodbye})
    {
    }
    bool Succeeds() const override { return State().IsWithinAddressingDistance(); }
};

/// Judges every option but those two.
struct SpeakFromCorrectDistance final : ChoiceRule
{
    explicit SpeakFromCorrectDistance(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Greeting, Tag::Goodbye})
    {
    }
    // Turns the tag check round, so the tags given to the constructor are here the ones to leave
    // out. The option is tested first because the negated check alone would not rule out a moment
    // without a chosen option.
    bool CheckStartCondition(const INpcState* state) override
    {
        return state->LastSelectedDialogOption() && !ChoiceRule::CheckStartCondition(state);
    }
    bool Succeeds() const override { return State().IsWithinConversationDistance(); }
};

// Personal remarks

struct StartPersonalAppropriate final : ChoiceRule
{
    explicit StartPersonalAppropriate(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Personal}) {}
    bool Succeeds() const override { return Chose(Tag::Appropriate); }
};

struct StartPersonalInTime final : ChoiceRule
{
    explicit StartPersonalInTime(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Personal}) {}
    bool Succeeds() const override { return State().Phase() == PhaseType::Search; }
};

struct StartPersonalOnce final : ChoiceRule
{
    explicit StartPersonalOnce(const RuleSetting& setting) : ChoiceRule(setting, {Tag::Personal}) {}
    // Both counters must be at 0, so an earlier option counted under either of them makes this
    // remark fail.
    bool Succeeds() const override { return IsFirst(Tag::CountAppropriate) && IsFirst(Tag::CountInappropriate); }
};

// Offering help

/// An offer that comes too soon is left to `OfferHelpNotTooSoon`.
struct OfferHelpInTime final : ChoiceRule
{
    explicit OfferHelpInTime(const RuleSetting& setting) : ChoiceRule(setting, {Tag::OfferHelp, Tag::StartSubtle}) {}
    bool CheckStartCondition(const INpcState* state) override
    {
        // In the entering phase an offer is no chance here. In the search phase it succeeds, and
        // in any later one it fails.
        return state->Phase() != PhaseType::Enter && ChoiceRule::CheckStartCondition(state);
    }
    bool Succeeds() const override { return State().Phase() == PhaseType::Search; }
};

struct OfferHelpNotTooSoon final : ChoiceRule
{
    explicit OfferHelpNotTooSoon(const RuleSetting& setting) : ChoiceRule(setting, {Tag::OfferHelp}) {}
    // Takes `OfferHelp` alone; a `StartSubtle` option without that tag is not judged here.
    bool Succeeds() const override { return State().Phase() != PhaseType::Enter; }
};

/// Fails only after both an open and a closed offer.
struct OfferHelpOnce final : ChoiceRule
{
    explicit OfferHelpOnce(const RuleSetting& setting) : ChoiceRule(setting, {Tag::OfferHelp}) {}
    // After one open offer the counters are open 1 and closed 0, so a second offer still succeeds.
    // Once both are at 1, each further offer fails.
    bool Succeeds() const override { return IsFirst(Tag::CountOfferHelpClosed) || IsFirst(Tag::CountOfferHelpOpen); }
};

struct OfferHelpOpen final : ChoiceRule
{
    explicit OfferHelpOpen(const RuleSetting& setting) : ChoiceRule(setting, {Tag::OfferHelp}) {}
    bool Succeeds() const override { return Chose(Tag::OpenQuestion); }
};

struct OfferAssistanceInTime final : ChoiceRule
{
    explicit OfferAssistanceInTime(const RuleSetting& setting) : ChoiceRule(setting, {Tag::OfferAssistance}) {}
    bool Succeeds() const override
    {
        // Wider than the window for offering help: assistance may also come while the guest is
        // entering.
        return State().Phase() == PhaseType::Enter || State().Phase() == PhaseType::Search;
    }
};

struct StartSubtleOnce final : ChoiceRule
{
    explicit StartSubtleOnce(const RuleSetting& setting) : ChoiceRule(setting, {Tag::CountStartSubtle}) {}
    bool Succeeds() const override { return IsFirst(Tag::CountStartSubtle); }
};

// Penalties

/// Counts chances and never a success, so it scores 0 or nothing.
class PenaltyRule : public ScoreRuleImmediateBase
{
public:
    using ScoreRuleImmediateBase::ScoreRuleImmediateBase;

protected:
    /// Whether a tag of the chosen option has been counted so many times before.
    [[nodiscard]] bool WasSaidBefore(bool (*isTooOften)(int times)) const
    {
        // Without a chosen option there is nothing to repeat, and the result is false. One tag
        // over the limit is enough, whatever the option's other tags.
        const auto& option = State().LastSelectedDialogOption();
        return option &&
               std::ranges::any_of(option->Tags, [&](Tag tag) { return isTooOften(State().GetCountForTag(tag)); });
    }
    void OpportunityChecker() final { CountChance(false); }
};

struct DoNotRepeat final : PenaltyRule
{
    using PenaltyRule::PenaltyRule;
    bool CheckStartCondition(const INpcState*) override
    {
        // The counter holds the earlier exchanges, so 2 means that the tag is now used for the
        // third time. Equality keeps the fourth use for `DoNotScareOff`.
        return WasSaidBefore([](int times) { return times == 2; });
    }
};

struct DoNotScareOff final : PenaltyRule
{
    using PenaltyRule::PenaltyRule;
    bool CheckStartCondition(const INpcState*) override
    {
        // More than 2 earlier uses: this fires at the fourth and at each one after it.
        return WasSaidBefore([](int times) { return times > 2; });
    }
};

/// Also fires when the trainee cancels.
struct SpeakFromCorrectAngle final : PenaltyRule
{
    using PenaltyRule::PenaltyRule;
    bool CheckStartCondition(const INpcState* state) override
    {
        // Being in view is enough at any distance. Being only in near view is accepted within
        // conversation distance; farther away it is penalised.
        return !state->IsPlayerInView() && !(state->IsPlayerInNearView() && state->IsWithinConversationDistance());
    }
};

} // namespace Score::ScoreRules
