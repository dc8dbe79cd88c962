/*
 * Runs the hooks of the reactions one at a time and checks what each did to its guest and what it
 * logged. A helper looks the hook up by the reaction's name and calls it directly, so the dialog
 * machine makes no transition. Three passes go from special to plain: a table of effects, a list
 * of reactions that only stop the conversation, and what else the guest script holds. They record
 * the names in one set, which the last pass uses to skip reactions already tried.
 */
#include "dialog/script/Script.h"
#include "dialog/tests/Talk.h"

#include <gtest/gtest.h>

#include <set>

using namespace Zel::Trainer::Backend;
using namespace std::string_literals;

TEST(DialogReactions, EachReactionDoesWhatItMeansToTheGuest)
{
    using enum Motive;
    using enum PhaseType;
    const struct
    {
        std::string_view reaction;
        Motive motive;
        PhaseType phase;
        // The value of the flag before the hook runs. True can show a hook that clears it: a
        // Dependent guest greeted with GroetPassendOk starts out stopped and ends as plain
        // "Search".
        bool stoppedBefore;
        // The whole string is compared, so the words must keep the fixed order of `Talk::Effects`,
        // with at-target after them.
        std::string effects;
        // Empty means that the hook must log nothing. Otherwise this must be its only information
        // line, matched to the character, double spaces included.
        std::string_view log;
    } cases[] = {
        {"GroetPassendOk", Dependent, Search, true, "Search", {}},
        {"GroetPassendOk", Independent, Search, false, "Search stopped may-take", {}},
        {"GroetNietPassendOk", Dependent, Search, true, "Search", {}},
        {"GroetNietPassendOk", Dependent, Leave, false, "Leave stopped", {}},
        {"EindeGesprek_[random:1-4]", Dependent, Pay, false, "Pay stopped expelled",
         "[DialogReactions] EindeGesprek HasConversationStopped = true"},
        {"EindeGesprek_[random:1-4]", Dependent, Enter, false, "Leave stopped expelled",
         "[DialogReactions] EindeGesprek HasConversationStopped = true"},
        {"AfscheidPassendOk", Dependent, Pay, false, "Pay stopped",
         "[DialogReactions] AfscheidPassendOk HasConversationStopped = true"},
        {"AfscheidNietPassendOk", Dependent, Pay, false, "Pay stopped",
         "[DialogReactions] AfscheidNietPassendOk HasConversationStopped = true"},
        {"AntwoordProductGevonden_[target]", Dependent, Search, false, "Search may-take",
         "[DialogReactions] AntwoordProductGevonden IsAllowedToPickupTarget = true"},
        {"HandenLeegBehoefte_[target]", Dependent, Search, false, "Search helped", {}},
        {"HulpWondjeOk", Dependent, Search, false, "Search helped", {}},
        {"KlantHoestOk", Dependent, Search, false, "Search helped", {}},
        {"HandenLeegBedankt", Dependent, Search, false, "Search stopped helped", {}},
        {"KlantLooptMee", Dependent, Search, false, "Search following at-target", {}},
        {"GeefAdviesBedankt_[target]", Dependent, Search, false, "Search stopped may-take direct",
         "[DialogReactions] GeefAdviesBedankt HasConversationStopped = true, IsAllowedToPickupTarget = true, "
         "IsDirectToTarget = true"},
        {"KlantBedanktAanwijzen", Dependent, Enter, false, "Search stopped may-take direct",
         "[DialogReactions] KlantBedanktAanwijzen HasConversationStopped = true, IsAllowedToPickupTarget = true, "
         "IsDirectToTarget = true"},
        {"KlantBedanktAanwijzen", Dependent, Pay, false, "Pay stopped may-take direct",
         "[DialogReactions] KlantBedanktAanwijzen HasConversationStopped = true, IsAllowedToPickupTarget = true, "
         "IsDirectToTarget = true"},
        {"KlantBedanktMeelopen", Dependent, Search, false, "Search stopped may-take",
         "[DialogReactions] KlantBedanktMeelopen HasConversationStopped = true,  IsAllowedToPickupTarget = true"},
        {"BedanktGoedGeholpen_[target]", Dependent, Search, false, "Search stopped may-take",
         "[DialogReactions] BedanktGoedGeholpen HasConversationStopped = true, IsAllowedToPickupTarget = true"},
    };
    // Builds a new guest and log for each call, so no row leans on what an earlier one left.
    const auto effectsOf = [](std::string_view reaction, Motive motive, PhaseType phase, bool stoppedBefore) {
        Talk talk({.Motive = motive});
        talk.guest.SetPhase(phase);
        talk.guest.SetHasConversationStopped(stoppedBefore);
        // Leaves only the lines of the hook itself to compare.
        talk.log->lines.clear();
        DialogReactions reactions(talk.guest);
        (reactions.*DialogStateMachineReactions::HookOf(reaction))();
        std::string effects = talk.Effects() + (talk.guest.IsAtTargetLocation() ? " at-target" : "");
        return std::pair(effects, talk.log->lines);
    };

    std::set<std::string_view> told;
    for (const auto& c : cases)
    {
        told.insert(c.reaction);
        const auto [effects, log] = effectsOf(c.reaction, c.motive, c.phase, c.stoppedBefore);
        EXPECT_EQ(effects, c.effects) << c.reaction << " in " << Base::NameOf(c.phase);
        EXPECT_EQ(log, c.log.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.log)})
            << c.reaction;
    }

    // The guest only ends the conversation.
    for (const std::string_view reaction :
         {"GroetLaat", "NegeerSpeler", "SpelerVerWeg_[random:1-2]", "GroetDubbel", "AfscheidVroeg", "HulpTeVroeg",
          "HulpTeLaat", "KlantNietZoekendGesloten", "KlantOk", "TeHulpSchietenLaat", "KlantWeggaan",
          "KenmerkPassendVroeg", "KenmerkPassendBedankt", "KenmerkNietPassendOk", "NeutraleReactie", "WondjeBedankt",
          "HoestenBedankt"})
    {
        told.insert(reaction);
        EXPECT_EQ(effectsOf(reaction, Dependent, Search, false),
                  std::pair("Search stopped"s, std::vector<std::string>{}))
            << reaction;
    }

    // Every other reaction is only words.
    for (const auto& state : GuestScript().States())
    {
        // The insert both asks and records: it fails for a name that an earlier pass or state has
        // brought in. Start is tested first and so stays out of the set.
        if (state.name == "Start" || !told.insert(state.name.reaction).second)
            continue;
        EXPECT_EQ(effectsOf(state.name.reaction, Dependent, Search, false),
                  std::pair("Search"s, std::vector<std::string>{}))
            << state.name.reaction;
    }
    // The table has 15 different reactions in its 19 rows and the list has 17, which leaves 30
    // that only the script brings in. A new name in the script fails here until the number
    // follows.
    EXPECT_EQ(told.size(), 62u) << "every reaction has been tried";
}
