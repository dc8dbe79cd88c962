/*
 * Runs the judgements that need time as routines, which check every frame or poll for the
 * trainee's choice. An event that fails the start condition stops the routine midway. What it
 * wrote to TargetScore by then stays, so the place of that line decides whether a broken-off
 * attempt counts as a miss.
 */
#include "game/scoring/rules/TimedRules.h"

#include "engine/scene/World.h"

namespace Score::ScoreRules
{
namespace
{

Base::Routine WaitForChoice(const INpcState* guest)
{
    // The flag stands while the trainee's line plays, so no line may be shorter than this.
    constexpr float kPollSeconds = 0.5f;
    while (!guest->IsDialogSelected())
        co_await Base::Seconds(kPollSeconds);
}

} // namespace

ContactTimerRule::ContactTimerRule(const RuleSetting& setting, float deadlineSeconds, std::optional<float> holdSeconds)
    : ScoreRuleCoroutineBase(setting,
                             {ObservableType::Distance, ObservableType::NpcInView, ObservableType::PlayerInView}),
      _deadlineSeconds(deadlineSeconds), _holdSeconds(holdSeconds)
{
}

bool ContactTimerRule::CheckStartCondition(const INpcState* state)
{
    // After a success the condition stays false, so no further routine starts.
    return RealScore == 0 && state->IsWithinAddressingDistance() && state->IsNpcInView() && state->IsPlayerInView();
}

Base::Routine ContactTimerRule::OpportunityChecker()
{
    float timePassed = 0;
    float timeChecked = 0;
    while (true)
    {
        const float seconds = _world.GetTime().Delta();
        // A break in the reaction sets the held time back to zero: with a hold of 0.3 s, looking
        // for 0.2 s, away, and for 0.2 s again is not enough.
        timeChecked = Reacts() ? timeChecked + seconds : 0;
        if (_holdSeconds ? timeChecked > *_holdSeconds : Reacts())
            break;
        timePassed += seconds;
        // Contact broken off before the deadline leaves TargetScore alone, so it is no chance at
        // all.
        if (timePassed > _deadlineSeconds)
            TargetScore = 1;
        co_await Base::NextFrame();
    }
    TargetScore = RealScore = 1;
}

OfferedOptionRule::OfferedOptionRule(const RuleSetting& setting, Tag tag, Chances chances, std::optional<Motive> motive)
    : ScoreRuleCoroutineBase(setting, {ObservableType::NpcSelected}), _tag(tag), _chances(chances), _motive(motive)
{
}

bool OfferedOptionRule::CheckStartCondition(const INpcState* state)
{
    return (!_motive || state->NpcMotive() == _motive) &&
           std::ranges::any_of(state->LastDialogOptions(), [this](const auto& option) { return option.HasTag(_tag); });
}

Base::Routine OfferedOptionRule::OpportunityChecker()
{
    // Counted before the wait, so an offer left unanswered is still a chance. With Twice, one
    // success gives 1/2, and a third cannot lift the score above 1.
    TargetScore = _chances == Chances::Once ? 1 : _chances == Chances::Twice ? 2 : TargetScore + 1;
    co_await WaitForChoice(&State());
    if (Chose(_tag))
        CountSuccess();
}

bool AnswerNeeds::CheckStartCondition(const INpcState* state)
{
    const auto& reaction = state->LastDialogReaction();
    return RealScore == 0 && reaction && reaction->HasTag(Tag::MentionNeeds);
}

Base::Routine AnswerNeeds::OpportunityChecker()
{
    TargetScore = 1;
    co_await WaitForChoice(&State());

    // At its product, in a lesson that asks for no questions, this untagged line is the only answer on offer.
    const auto& option = State().LastSelectedDialogOption();
    if (Chose(Tag::AnswerNeeds) || (option && option->DialogId == "HulpAtTargetEinde_[guest]"))
        RealScore = 1;
}

} // namespace Score::ScoreRules
