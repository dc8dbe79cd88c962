/*
 * Turns the rule named by a settings row into a live object that the caller owns. A guard first
 * pairs rule and guest: the two side-task rules need a null guest, the others need one. Then a
 * switch maps each enumerator to the class of the same name. Making the object already subscribes
 * it to its events, so it starts counting at once, and Dispose has to be called when it should
 * stop listening.
 */
#include "game/scoring/rules/ScoreRuleFactory.h"

#include "game/scoring/rules/ChoiceRules.h"
#include "game/scoring/rules/OncePerGuestRules.h"
#include "game/scoring/rules/TaskRules.h"
#include "game/scoring/rules/TimedRules.h"

namespace Score
{

std::unique_ptr<ScoreRuleBase> ScoreRuleFactory(const RuleSetting& setting)
{
    using namespace ScoreRules;
    const ScoreRule rule = setting.rule.ScoreRule;
    const bool isTaskRule = rule == ScoreRule::ExecuteTask || rule == ScoreRule::ExecuteTaskWhenTime;
    // Equal sides mean that rule and guest do not fit. ExecuteTask with a guest compares true with
    // true and gives null; GreetOnce without one compares false with false and gives null too. The
    // coroutine rules depend on this, as their UpdateTriggered uses the guest without testing it.
    if (isTaskRule == (setting.npc != nullptr))
        return nullptr;

    // There is no default, so a compiler that checks enum coverage can point at a new enumerator
    // without a case.
    switch (rule)
    {
    case ScoreRule::DoNotRepeat: return std::make_unique<DoNotRepeat>(setting);
    case ScoreRule::DoNotScareOff: return std::make_unique<DoNotScareOff>(setting);
    case ScoreRule::AddressAllGuests: return std::make_unique<AddressAllGuests>(setting);
    case ScoreRule::AddressAppropriate: return std::make_unique<AddressAppropriate>(setting);
    case ScoreRule::GoodbyeInTime: return std::make_unique<GoodbyeInTime>(setting);
    case ScoreRule::GoodbyeOnce: return std::make_unique<GoodbyeOnce>(setting);
    case ScoreRule::GoodbyeWhenOpportunity: return std::make_unique<GoodbyeWhenOpportunity>(setting);
    case ScoreRule::GreetInTime: return std::make_unique<GreetInTime>(setting);
    case ScoreRule::GreetOnce: return std::make_unique<GreetOnce>(setting);
    case ScoreRule::GreetFromCorrectDistance: return std::make_unique<GreetFromCorrectDistance>(setting);
    case ScoreRule::SpeakFromCorrectAngle: return std::make_unique<SpeakFromCorrectAngle>(setting);
    case ScoreRule::SpeakFromCorrectDistance: return std::make_unique<SpeakFromCorrectDistance>(setting);
    case ScoreRule::LookAtGuestAtContact: return std::make_unique<LookAtGuestAtContact>(setting);
    case ScoreRule::SpeakToGuestAtEyeContact: return std::make_unique<SpeakToGuestAtEyeContact>(setting);
    case ScoreRule::StartPersonal: return std::make_unique<StartPersonal>(setting);
    case ScoreRule::StartPersonalAppropriate: return std::make_unique<StartPersonalAppropriate>(setting);
    case ScoreRule::StartPersonalInTime: return std::make_unique<StartPersonalInTime>(setting);
    case ScoreRule::StartPersonalOnce: return std::make_unique<StartPersonalOnce>(setting);
    case ScoreRule::OfferHelpInTime: return std::make_unique<OfferHelpInTime>(setting);
    case ScoreRule::OfferHelpNotTooSoon: return std::make_unique<OfferHelpNotTooSoon>(setting);
    case ScoreRule::OfferHelpOnce: return std::make_unique<OfferHelpOnce>(setting);
    case ScoreRule::OfferHelpOpen: return std::make_unique<OfferHelpOpen>(setting);
    case ScoreRule::AskOpenQuestion: return std::make_unique<AskOpenQuestion>(setting);
    case ScoreRule::AskQuestion: return std::make_unique<AskQuestion>(setting);
    case ScoreRule::OfferAssistanceCough: return std::make_unique<OfferAssistanceCough>(setting);
    case ScoreRule::OfferAssistanceInTime: return std::make_unique<OfferAssistanceInTime>(setting);
    case ScoreRule::OfferAssistanceObject: return std::make_unique<OfferAssistanceObject>(setting);
    case ScoreRule::OfferAssistanceWound: return std::make_unique<OfferAssistanceWound>(setting);
    case ScoreRule::AccompanyGuest: return std::make_unique<AccompanyGuest>(setting);
    case ScoreRule::AnswerNeeds: return std::make_unique<AnswerNeeds>(setting);
    case ScoreRule::OfferHelp: return std::make_unique<OfferHelp>(setting);
    case ScoreRule::ReactOnPersonal: return std::make_unique<ReactOnPersonal>(setting);
    case ScoreRule::StartSubtle: return std::make_unique<StartSubtle>(setting);
    case ScoreRule::StartSubtleOnce: return std::make_unique<StartSubtleOnce>(setting);
    case ScoreRule::Summarise: return std::make_unique<Summarise>(setting);
    // Only these two reach the switch with a null npc. A new side-task rule must be added to
    // isTaskRule too, or the guard turns it away.
    case ScoreRule::ExecuteTask: return std::make_unique<ExecuteTask>(setting);
    case ScoreRule::ExecuteTaskWhenTime: return std::make_unique<ExecuteTaskWhenTime>(setting);
    case ScoreRule::ClarifyComplaint: return std::make_unique<ClarifyComplaint>(setting);
    case ScoreRule::ShowEmpathy: return std::make_unique<ShowEmpathy>(setting);
    case ScoreRule::SolveComplaint: return std::make_unique<SolveComplaint>(setting);
    }
    // A value outside the cases, such as a bad number cast to the enum, ends here, so null can
    // mean an unknown rule as well as a mismatch.
    return nullptr;
}

} // namespace Score
