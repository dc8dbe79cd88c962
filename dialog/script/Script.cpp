/*
 * Builds the conversation graph as two flat lists, states and choices. Naming a state registers
 * it, `Option` appends a choice that leaves it, and `Go` and `End` append answers to that choice.
 * The chapters run once, on the first call of `GuestScript`, and all callers then share the
 * result.
 */
#include "dialog/script/Script.h"

#include "dialog/script/Chapters.h"

#include <algorithm>

namespace Zel::Trainer::Backend
{

Script::OptionWriter Script::OptionWriter::Go(StateName state, int priority, Guard check)
{
    _script._choices[_index].answers.push_back({_script.Mention(state), priority, check, false});
    return *this;
}

Script::OptionWriter Script::OptionWriter::End(StateName state, int priority, Guard check)
{
    _script._choices[_index].answers.push_back({_script.Mention(state), priority, check, true});
    return *this;
}

Script::OptionWriter Script::StateWriter::Option(std::string_view option, Guard available) const
{
    _script._choices.push_back({_state, option, available});
    // An index stays valid when later options make `_choices` reallocate; a reference to the new
    // element would not.
    return {_script, _script._choices.size() - 1};
}

// Ids follow the order of first mention: "Start" holds 103, so the next new name gets 104.
// Reaction and qualifier must both match for a state to be reused.
Script::State Script::Mention(StateName name)
{
    if (const auto known = std::ranges::find(_states, name, &State::name); known != _states.end())
        return *known;
    const int id = kStartId + static_cast<int>(_states.size());
    _states.push_back({id, name, DialogStateMachineReactions::HookOf(name.reaction)});
    return _states.back();
}

const Script& GuestScript()
{
    static const Script guestScript = [] {
        Script script;
        WriteOpeners(script);
        WriteComplaint(script);
        WriteHelp(script);
        WriteNeedsFinding(script);
        return script;
    }();
    return guestScript;
}

} // namespace Zel::Trainer::Backend
