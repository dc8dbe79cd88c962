/*
 * Scores things that are owed to a guest at most once. The constructor asks the subclass's
 * `Qualifies` and fixes the target at 1 or 0; the chosen options can then raise the real score to
 * that target. Each subclass only combines a list of tags with a test of the guest's state.
 */
#pragma once

#include "game/scoring/rules/ScoreRuleBase.h"

#include <algorithm>

// The rules for what a guest is owed, whatever else happens: never doing it scores 0.
namespace Score::ScoreRules
{

using Zel::Trainer::Backend::Characteristic;

/// A guest that qualifies is one chance, which any option with one of some tags makes a success.
class OncePerGuestRule : public ScoreRuleImmediateBase
{
public:
    // The test comes in as a plain function pointer because a virtual call from this constructor
    // would not reach the subclass, which has not been constructed yet.
    OncePerGuestRule(const RuleSetting& setting, std::vector<Tag> tags, bool (*qualifies)(const INpcState& guest))
        : ScoreRuleImmediateBase(setting), _tags(std::move(tags))
    {
        // Read once, when the rule is made. A later change in the guest's state does not alter the
        // target.
        TargetScore = qualifies(State()) ? 1 : 0;
    }

private:
    // For a guest that does not qualify 0 < 0 is false, and after a success 1 < 1 is false, so the
    // rule stops looking in both cases.
    bool CheckStartCondition(const INpcState*) final { return RealScore < TargetScore; }
    void OpportunityChecker() final
    {
        // Sets the score instead of adding to it. An option without a matching tag costs nothing,
        // and a later one can still succeed.
        if (std::ranges::any_of(_tags, [this](Tag tag) { return Chose(tag); }))
            RealScore = 1;
    }

    std::vector<Tag> _tags;
};

struct AddressAllGuests final : OncePerGuestRule
{
    explicit AddressAllGuests(const RuleSetting& setting) : OncePerGuestRule(setting, {Tag::Address}, Qualifies) {}
    static bool Qualifies(const INpcState&) { return true; }
};

struct StartPersonal final : OncePerGuestRule
{
    explicit StartPersonal(const RuleSetting& setting) : OncePerGuestRule(setting, {Tag::Personal}, Qualifies) {}
    static bool Qualifies(const INpcState& guest) { return guest.CanComplement(); }
};

struct OfferAssistanceCough final : OncePerGuestRule
{
    explicit OfferAssistanceCough(const RuleSetting& setting)
        : OncePerGuestRule(setting, {Tag::OfferAssistance}, Qualifies)
    {
    }
    static bool Qualifies(const INpcState& guest) { return guest.Characteristic() == Characteristic::Cough; }
};

struct OfferAssistanceWound final : OncePerGuestRule
{
    explicit OfferAssistanceWound(const RuleSetting& setting)
        : OncePerGuestRule(setting, {Tag::OfferAssistance}, Qualifies)
    {
    }
    static bool Qualifies(const INpcState& guest) { return guest.Characteristic() == Characteristic::Wound; }
};

struct OfferAssistanceObject final : OncePerGuestRule
{
    explicit OfferAssistanceObject(const RuleSetting& setting)
        : OncePerGuestRule(setting, {Tag::OfferAssistance}, Qualifies)
    {
    }
    static bool Qualifies(const INpcState& guest)
    {
        // Covers whatever characteristic is neither a cough nor a wound. Excluding those two keeps
        // a guest from owing the same offer under two rules, and a guest without a characteristic
        // qualifies for none of the three.
        return guest.Characteristic() && !OfferAssistanceCough::Qualifies(guest) &&
               !OfferAssistanceWound::Qualifies(guest);
    }
};

struct OfferHelp final : OncePerGuestRule
{
    explicit OfferHelp(const RuleSetting& setting)
        : OncePerGuestRule(setting, {Tag::OfferHelp, Tag::StartSubtle}, Qualifies)
    {
    }
    // A subtle start settles the debt as well as a direct offer does, but only a dependent guest
    // is owed either.
    static bool Qualifies(const INpcState& guest) { return guest.NpcMotive() == Motive::Dependent; }
};

struct SolveComplaint final : OncePerGuestRule
{
    explicit SolveComplaint(const RuleSetting& setting) : OncePerGuestRule(setting, {Tag::SolveComplaint}, Qualifies) {}
    static bool Qualifies(const INpcState& guest) { return guest.NpcMotive() == Motive::Complain; }
};

} // namespace Score::ScoreRules
