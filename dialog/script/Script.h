#pragma once

#include "dialog/DialogStateMachineReactions.h"
#include "dialog/IDialogChecks.h"

#include <string_view>
#include <vector>

namespace Zel::Trainer::Backend
{

/// Names a state: what the guest has just said, and a qualifier where the same words can be followed in several ways.
struct StateName
{
    constexpr StateName(const char* reactionId, std::string_view which = {}) : reaction(reactionId), qualifier(which) {}

    std::string_view reaction;
    std::string_view qualifier;

    bool operator==(const StateName&) const = default;
};

/// A conversation graph that belongs to no guest yet, and the few words that it is written in:
///
///     script.In("HulpWondjeOk").Option("WondjeGaatHet")
///         .End("WondjeBedankt", 4100, &If::MotiveNotDependent)
///         .Go("WondjeBehoefte_[target]", 4300);
///
/// A state exists from its first mention. All texts must be literals.
class Script
{
public:
    using Guard = bool (IDialogChecks::*)() const;

    static constexpr int kStartId = 103;

    struct State
    {
        int id = 0;
        StateName name;
        DialogStateMachineReactions::Hook hook = nullptr;
    };

    struct Answer
    {
        State state;
        int priority = 0;
        Guard check = nullptr;
        bool isDeadEnd = false;
    };

    struct Choice
    {
        State from;
        std::string_view option;
        Guard available = nullptr;
        std::vector<Answer> answers;
    };

    /// Writes the guest's answers to one option.
    class OptionWriter
    {
    public:
        OptionWriter(Script& script, std::size_t index) : _script(script), _index(index) {}

        /// The guest reacts, and the conversation goes on from there.
        OptionWriter Go(StateName state, int priority, Guard check = nullptr);
        /// The guest reacts, and the conversation is over.
        OptionWriter End(StateName state, int priority, Guard check = nullptr);

    private:
        Script& _script;
        std::size_t _index;
    };

    /// Writes the player's options in one state, in the order in which they are offered.
    class StateWriter
    {
    public:
        StateWriter(Script& script, State state) : _script(script), _state(state) {}

        [[nodiscard]] OptionWriter Option(std::string_view option, Guard available = nullptr) const;

    private:
        Script& _script;
        State _state;
    };

    [[nodiscard]] StateWriter In(StateName state) { return {*this, Mention(state)}; }

    /// "Start" is the first.
    [[nodiscard]] const std::vector<State>& States() const { return _states; }
    [[nodiscard]] const std::vector<Choice>& Choices() const { return _choices; }

private:
    State Mention(StateName name);

    std::vector<State> _states{{kStartId, "Start"}};
    std::vector<Choice> _choices;
};

/// The conversation that every guest has.
[[nodiscard]] const Script& GuestScript();

} // namespace Zel::Trainer::Backend
