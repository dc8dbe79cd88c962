#pragma once

#include "dialog/runtime/DialogState.h"

#include <memory>
#include <optional>

namespace Kiv::Framework
{

/// One running conversation. It knows nothing of guests, lines or scores: those hide in the configuration's callbacks.
class DialogStateMachine
{
public:
    explicit DialogStateMachine(std::unique_ptr<const IDialogStateMachineConfig> config);

    [[nodiscard]] const DialogState& CurrentState() const { return *_currentState; }
    [[nodiscard]] bool IsAtStart() const { return CurrentState() == _config->StartState(); }

    /// The reaction id of the last state entered. It outlasts dead ends and `Reset`.
    [[nodiscard]] std::optional<std::string_view> LastNpcReaction() const { return _lastNpcReaction; }

    /// The ids of the options on offer now, in the configuration's order.
    [[nodiscard]] std::vector<std::string_view> GetAvailableDialogOptions() const;

    /// Follows an option, whether or not it is on offer, and runs the reaction that it leads to.
    /// Raises `InvalidArgumentError`, and changes nothing, when it leads nowhere from the current state.
    void Transition(std::string_view dialog);

    /// Goes back to the start state without a reaction.
    void Reset();

private:
    [[nodiscard]] const DialogStateTransitionDestination* ChooseDestination(std::string_view dialog) const;

    std::unique_ptr<const IDialogStateMachineConfig> _config;
    const DialogState* _currentState;
    std::optional<std::string_view> _lastNpcReaction;
};

} // namespace Kiv::Framework
