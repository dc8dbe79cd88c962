#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Option and reaction ids are plain texts here: placeholders in them are never filled in, and letter case matters.
// They are views, so the texts must outlive the configuration.

namespace Kiv::Framework
{

/// A point in a conversation, named after what the guest said on getting there.
struct DialogState
{
    int Id = 0;
    std::string_view DialogReaction;
    /// Runs when the state is entered as a destination.
    std::function<void()> ReactionMethod;

    /// Every mention of a state is an object of its own; the id says which state is meant.
    [[nodiscard]] bool operator==(const DialogState& other) const { return Id == other.Id; }
    [[nodiscard]] int GetHashCode() const { return Id; }
    [[nodiscard]] std::string ToString() const;
};

/// One possible outcome of an option.
struct DialogStateTransitionDestination
{
    /// Without a check this is a default, taken only when no check of the option passes.
    std::function<bool()> Check;
    DialogState Destination;
    /// Lowest first, among the checked outcomes and among the defaults.
    int Priority = 0;
    /// After the reaction the machine goes back to its start state.
    bool IsDeadEnd = false;
};

/// One option that the player has in one state.
struct DialogStateTransition
{
    DialogState From;
    std::string_view Dialog;
    /// Whether the option is offered now; always, when empty. It does not keep the option from being followed.
    std::function<bool()> Available;
    std::vector<DialogStateTransitionDestination> Destinations;
};

class IDialogStateMachineConfig
{
public:
    virtual ~IDialogStateMachineConfig() = default;

    [[nodiscard]] virtual const DialogState& StartState() const = 0;
    /// In the order in which options are offered and equal priorities are decided.
    [[nodiscard]] virtual const std::vector<DialogStateTransition>& Transitions() const = 0;
};

} // namespace Kiv::Framework
