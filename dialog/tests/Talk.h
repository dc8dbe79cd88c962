#pragma once

#include "content/LineIndex.h"
#include "content/Lines.h"
#include "dialog/DialogChecks.h"
#include "dialog/DialogReactions.h"
#include "dialog/DialogStateMachineConfig.h"
#include "dialog/runtime/DialogStateMachine.h"
#include "framework/LogService.h"
#include "model/tests/StandingGuest.h"

namespace Zel::Trainer::Backend
{

inline const std::vector<Objective> kEverything = Base::ValuesOf<Objective>();

/// An option or a reaction with the tags that the table gives its id.
inline DialogOptionPm Tagged(std::string_view dialogId)
{
    static const LineIndex index({}, AllDialogTags());
    return {0, {}, index.TagsOf(dialogId), dialogId};
}

/// Keeps the information lines, which tell why a guest reacted as it did.
struct InfoLog : Kiv::Framework::NullLogger
{
    std::vector<std::string> lines;

    void LogInfo(std::string_view message, std::string_view) override { lines.emplace_back(message); }
};

/// A searching guest and its machine, driven the way the game drives them.
struct Talk
{
    explicit Talk(GuestPm data = {}, std::vector<Objective> trained = kEverything)
        : guest(std::move(data)), objectives(std::move(trained)), machine(Config())
    {
        guest.SetPhase(PhaseType::Search);
        Kiv::Framework::LogService::Init(log);
    }

    std::unique_ptr<DialogStateMachineConfig> Config()
    {
        return std::make_unique<DialogStateMachineConfig>(std::make_unique<DialogChecks>(objectives, guest),
                                                          std::make_unique<DialogReactions>(guest));
    }

    std::string_view Say(std::string_view option)
    {
        guest.SetHasConversationStopped(false);
        guest.SetLastSelectedDialogOption(Tagged(option));
        machine.Transition(option);
        guest.UpdateCounters(Tagged(*machine.LastNpcReaction()));
        return *machine.LastNpcReaction();
    }

    /// What the reactions have done to the guest, in a few words.
    std::string Effects() const
    {
        std::string words = Base::NameOf(guest.Phase());
        words += guest.HasConversationStopped() ? " stopped" : "";
        words += guest.IsHelped() ? " helped" : "";
        words += guest.IsFollowing() ? " following" : "";
        words += guest.IsAllowedToPickupTarget() ? " may-take" : "";
        words += guest.IsDirectToTarget() ? " direct" : "";
        words += guest.IsExpelled() ? " expelled" : "";
        return words;
    }

    std::shared_ptr<InfoLog> log = std::make_shared<InfoLog>();
    StandingGuest guest;
    std::vector<Objective> objectives;
    Kiv::Framework::DialogStateMachine machine;
};

} // namespace Zel::Trainer::Backend
