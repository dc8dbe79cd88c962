#pragma once

#include "game/scoring/rules/ScoreRuleBase.h"

// The rules that judge over time.
namespace Score::ScoreRules
{

// First contact

/// Once guest and trainee are near and in each other's view, the trainee has a moment to react.
/// Missing the deadline is a miss, which a later success still overturns. The first success is final.
class ContactTimerRule : public ScoreRuleCoroutineBase
{
public:
    /// The reaction must last longer than `holdSeconds` without a break; without that, one frame of it is enough.
    ContactTimerRule(const RuleSetting& setting, float deadlineSeconds, std::optional<float> holdSeconds = {});

protected:
    [[nodiscard]] virtual bool Reacts() const = 0;
    bool CheckStartCondition(const INpcState* state) override;

private:
    Base::Routine OpportunityChecker() final;

    float _deadlineSeconds;
    std::optional<float> _holdSeconds;
};

struct LookAtGuestAtContact final : ContactTimerRule
{
    explicit LookAtGuestAtContact(const RuleSetting& setting) : ContactTimerRule(setting, 1.0f, 0.3f) {}
    bool Reacts() const override { return State().IsNpcInSight() && State().IsWatchedByPlayerVertical(); }
};

struct SpeakToGuestAtEyeContact final : ContactTimerRule
{
    explicit SpeakToGuestAtEyeContact(const RuleSetting& setting) : ContactTimerRule(setting, 1.3f) {}
    bool Reacts() const override { return State().IsDialogSelected(); }
};

struct GoodbyeWhenOpportunity final : ContactTimerRule
{
    explicit GoodbyeWhenOpportunity(const RuleSetting& setting) : ContactTimerRule(setting, 2.0f) {}
    bool CheckStartCondition(const INpcState* state) override
    {
        return state->Phase() == PhaseType::Leave && ContactTimerRule::CheckStartCondition(state);
    }
    bool Reacts() const override { return Chose(Tag::Goodbye); }
};

// Taking the option that is offered

/// When the panel opens with an option that carries some tag, waits for the trainee's choice and sees whether it does.
class OfferedOptionRule : public ScoreRuleCoroutineBase
{
public:
    enum class Chances
    {
        Once, ///< One success gives the full score, however often the option is offered.
        Twice,
        EveryOffer
    };

    /// With a motive it judges only the guests that have it.
    OfferedOptionRule(const RuleSetting& setting, Tag tag, Chances chances, std::optional<Motive> motive = {});

protected:
    virtual void CountSuccess() { ++RealScore; }

private:
    bool CheckStartCondition(const INpcState* state) final;
    Base::Routine OpportunityChecker() final;

    Tag _tag;
    Chances _chances;
    std::optional<Motive> _motive;
};

struct AskOpenQuestion final : OfferedOptionRule
{
    explicit AskOpenQuestion(const RuleSetting& setting)
        : OfferedOptionRule(setting, Tag::NeedsOpen, Chances::Twice, Motive::Dependent)
    {
    }
};

struct AskQuestion final : OfferedOptionRule
{
    explicit AskQuestion(const RuleSetting& setting)
        : OfferedOptionRule(setting, Tag::Needs, Chances::Twice, Motive::Dependent)
    {
    }
};

struct AccompanyGuest final : OfferedOptionRule
{
    explicit AccompanyGuest(const RuleSetting& setting)
        : OfferedOptionRule(setting, Tag::Accompany, Chances::EveryOffer)
    {
    }
};

struct ReactOnPersonal final : OfferedOptionRule
{
    explicit ReactOnPersonal(const RuleSetting& setting) : OfferedOptionRule(setting, Tag::Interest, Chances::Once) {}
};

struct StartSubtle final : OfferedOptionRule
{
    explicit StartSubtle(const RuleSetting& setting) : OfferedOptionRule(setting, Tag::StartSubtle, Chances::Once) {}
    void CountSuccess() override { RealScore = 1; }
};

struct Summarise final : OfferedOptionRule
{
    explicit Summarise(const RuleSetting& setting) : OfferedOptionRule(setting, Tag::Summarise, Chances::Once) {}
};

struct ClarifyComplaint final : OfferedOptionRule
{
    explicit ClarifyComplaint(const RuleSetting& setting)
        : OfferedOptionRule(setting, Tag::ClarifyComplaint, Chances::EveryOffer, Motive::Complain)
    {
    }
};

struct ShowEmpathy final : OfferedOptionRule
{
    explicit ShowEmpathy(const RuleSetting& setting)
        : OfferedOptionRule(setting, Tag::Empathy, Chances::EveryOffer, Motive::Complain)
    {
    }
};

/// When the guest names what it needs, the trainee's next choice should answer that. The first success is final.
class AnswerNeeds final : public ScoreRuleCoroutineBase
{
public:
    explicit AnswerNeeds(const RuleSetting& setting)
        : ScoreRuleCoroutineBase(setting, {ObservableType::NpcDialogReaction})
    {
    }

private:
    bool CheckStartCondition(const INpcState* state) override;
    Base::Routine OpportunityChecker() override;
};

} // namespace Score::ScoreRules
