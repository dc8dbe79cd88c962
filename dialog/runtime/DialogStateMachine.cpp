/*
 * Runs a conversation over a fixed set of transitions. Transition gathers the outcomes of the
 * chosen option, takes the first that applies, runs its reaction and moves on. The current state
 * is a pointer into the configuration, which the machine owns.
 */
#include "dialog/runtime/DialogStateMachine.h"

#include "base/Errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kiv::Framework
{

// The header declares _config before _currentState, so it is already filled when the start state
// is read.
DialogStateMachine::DialogStateMachine(std::unique_ptr<const IDialogStateMachineConfig> config)
    : _config(std::move(config)), _currentState(&_config->StartState())
{
}

std::vector<std::string_view> DialogStateMachine::GetAvailableDialogOptions() const
{
    std::vector<std::string_view> options;
    for (const auto& transition : _config->Transitions())
    {
        if (transition.From == *_currentState && (!transition.Available || transition.Available()))
            options.push_back(transition.Dialog);
    }
    return options;
}

void DialogStateMachine::Transition(std::string_view dialog)
{
    const auto* chosen = ChooseDestination(dialog);
    if (!chosen)
    {
        throw Base::InvalidArgumentError(fmt::format(
            "No destination found to transition to! Dialog: {}; Current state: {}", dialog, _currentState->ToString()));
    }

    // Recorded before the reaction runs; if that throws, the current state stays as it was but
    // this id has changed.
    _lastNpcReaction = chosen->Destination.DialogReaction;
    if (chosen->Destination.ReactionMethod)
        chosen->Destination.ReactionMethod();
    // Going back to the start does not run the start state's own reaction.
    _currentState = chosen->IsDeadEnd ? &_config->StartState() : &chosen->Destination;
}

void DialogStateMachine::Reset()
{
    _currentState = &_config->StartState();
}

const DialogStateTransitionDestination* DialogStateMachine::ChooseDestination(std::string_view dialog) const
{
    std::vector<const DialogStateTransitionDestination*> candidates;
    for (const auto& transition : _config->Transitions())
    {
        // Several transitions may share a state and an option; their outcomes compete in one list.
        if (transition.From != *_currentState || transition.Dialog != dialog)
            continue;
        for (const auto& destination : transition.Destinations)
            candidates.push_back(&destination);
    }

    // Every check comes before any default, whatever the priorities.
    std::ranges::stable_sort(candidates, {}, [](const auto* each) { return std::pair(!each->Check, each->Priority); });
    // Checks run one by one and stop at the first that passes, so later ones are not called.
    const auto chosen =
        std::ranges::find_if(candidates, [](const auto* each) { return !each->Check || each->Check(); });
    return chosen == candidates.end() ? nullptr : *chosen;
}

} // namespace Kiv::Framework
