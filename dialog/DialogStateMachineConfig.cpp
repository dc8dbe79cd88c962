#include "dialog/DialogStateMachineConfig.h"

#include "dialog/script/Script.h"

namespace Zel::Trainer::Backend
{

using Kiv::Framework::DialogState;

namespace
{

// The callbacks refer to the script's guards and hooks, which live for ever. A copy would be too large for
// `std::function` to hold without allocating, and there are over 500 callbacks per guest.

std::function<bool()> Bind(const IDialogChecks& checks, const Script::Guard& guard)
{
    if (!guard)
        return nullptr;
    return [&checks, &guard] { return (checks.*guard)(); };
}

DialogState Bind(DialogStateMachineReactions& reactions, const Script::State& state)
{
    if (!state.hook)
        return {state.id, state.name.reaction};
    return {state.id, state.name.reaction, [&reactions, &state] { (reactions.*state.hook)(); }};
}

} // namespace

DialogStateMachineConfig::DialogStateMachineConfig(std::unique_ptr<const IDialogChecks> checks,
                                                   std::unique_ptr<DialogStateMachineReactions> reactions)
    : _checks(std::move(checks)), _reactions(std::move(reactions))
{
    const Script& script = GuestScript();
    _startState = Bind(*_reactions, script.States().front());

    _transitions.reserve(script.Choices().size());
    for (const auto& choice : script.Choices())
    {
        auto& transition = _transitions.emplace_back();
        transition.From = {choice.from.id, choice.from.name.reaction};
        transition.Dialog = choice.option;
        transition.Available = Bind(*_checks, choice.available);
        transition.Destinations.reserve(choice.answers.size());
        for (const auto& answer : choice.answers)
        {
            transition.Destinations.push_back(
                {Bind(*_checks, answer.check), Bind(*_reactions, answer.state), answer.priority, answer.isDeadEnd});
        }
    }
}

} // namespace Zel::Trainer::Backend
