/*
 * Holds the bound script that a DialogStateMachine walks through by pointers into the start state
 * and the transitions, so neither may change after construction.
 */
#pragma once

#include "dialog/DialogStateMachineReactions.h"
#include "dialog/IDialogChecks.h"
#include "dialog/runtime/DialogState.h"

#include <memory>

namespace Zel::Trainer::Backend
{

/// The guests' script, bound to the checks and reactions of one guest.
class DialogStateMachineConfig final : public Kiv::Framework::IDialogStateMachineConfig
{
public:
    // Neither pointer may be null, as both are dereferenced while binding.
    DialogStateMachineConfig(std::unique_ptr<const IDialogChecks> checks,
                             std::unique_ptr<DialogStateMachineReactions> reactions);

    const Kiv::Framework::DialogState& StartState() const override { return _startState; }
    const std::vector<Kiv::Framework::DialogStateTransition>& Transitions() const override { return _transitions; }

private:
    // Declared before the callbacks that refer to them, the checks and reactions are destroyed
    // after them.
    std::unique_ptr<const IDialogChecks> _checks;
    std::unique_ptr<DialogStateMachineReactions> _reactions;
    Kiv::Framework::DialogState _startState;
    std::vector<Kiv::Framework::DialogStateTransition> _transitions;
};

} // namespace Zel::Trainer::Backend
