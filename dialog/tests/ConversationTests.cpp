/*
 * Tests the guest's conversation in two ways: by walking the finished graph of `GuestScript`, and
 * by playing it through `Talk`, which joins a guest to a state machine. The graph tests count its
 * parts and prove that no state leaves the player without an option. The play tests set up motive,
 * phase, trait and position, say options in turn, and compare the reaction and the effects on the
 * guest. Repetition counters live as long as a `Talk`, so the cases that must not influence each
 * other each build a new one.
 */
#include "dialog/script/Script.h"
#include "dialog/tests/Talk.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

using namespace Zel::Trainer::Backend;
using testing::ElementsAre;

namespace
{

using Ids = std::vector<std::string_view>;

// The empty entry is a guest without a trait. The random test picks an index with `% 4`, so a
// fifth entry would need a change there.
const std::optional<Characteristic> kTraits[] = {std::nullopt, Characteristic::Bags, Characteristic::Cough,
                                                 Characteristic::Wound};

/// Each bit switches on one of the objectives that a guard asks about.
constexpr unsigned kObjectiveSets = 32;
// The lowest bit stands for the first objective in the list. For example 18, binary 10010, gives
// HavePersonalConversation and StartSubtle. Bits above the fifth are ignored, which lets callers
// use them for something else or pass in a whole random number.
std::vector<Objective> ObjectiveSet(unsigned bits)
{
    std::vector<Objective> objectives;
    for (const auto objective : {Objective::IdentifyNeeds, Objective::HavePersonalConversation, Objective::ShowInterest,
                                 Objective::Summarise, Objective::StartSubtle})
    {
        if (bits & 1)
            objectives.push_back(objective);
        bits >>= 1;
    }
    return objectives;
}

// Transitions are options in a state and destinations are their answers; predicates and checks
// count those of each that carry a guard.
struct Size
{
    int transitions = 0, destinations = 0, predicates = 0, checks = 0;
};

// Adds up the graph with each choice counted as often as `weight` says for the state it leaves. A
// weight of 1 gives the real size.
std::vector<int> Measure(int (*weight)(const StateName&))
{
    Size size;
    for (const auto& choice : GuestScript().Choices())
    {
        // A copied state would bring along its options and their answers, so one factor applies to
        // all four sums.
        const int copies = weight(choice.from.name);
        size.transitions += copies;
        size.predicates += choice.available ? copies : 0;
        for (const auto& answer : choice.answers)
        {
            size.destinations += copies;
            size.checks += answer.check ? copies : 0;
        }
    }
    return {size.transitions, size.destinations, size.predicates, size.checks};
}

/// How often a state would stand in the graph if every way into a branch had a branch of its own.
int UnrolledCopies(const StateName& state)
{
    const auto has = [&](std::string_view part) { return state.reaction.find(part) != std::string_view::npos; };
    // These go first because the "round three" state shares its reaction with the test for
    // "ReactieAansprekenDubbel" below and would come out as 4. The 64 follows from round three:
    // four paths with two kinds of answer make eight states, each counted 8 times, and all lead
    // here.
    if (state == "BevestigenSv3" || state.qualifier == "round three")
        return 64;
    // Must precede the test for "Ronde", which would match "Ronde3" too.
    if (has("Ronde3") || state == "KlachtOplossenOk")
        return 8;
    if (state == "KlantGeschrokken")
        return 5;
    if (has("Ronde") || has("BevestigenSv2") || has("ReactieAansprekenDubbel"))
        return 4;
    // Comparing with a bare name also requires an empty qualifier; a qualified state has to be
    // spelled out as a StateName.
    if (state == "KlantLooptMee" || state == StateName("KlantProtesteert", "later"))
        return 3;
    return state == StateName("KlachtOpenVraagOk", "later") ? 2 : 1;
}

// Follows every answer from a state and returns the largest number of choices made before a dead
// end. Guards are ignored, so the result is an upper bound on what a guest can really be led
// through.
int LongestWayToTheEnd(int stateId, int choicesSoFar)
{
    constexpr int kEndless = 20;
    int longest = choicesSoFar;
    for (const auto& choice : GuestScript().Choices())
    {
        // Stopping at the limit ends the recursion when the graph contains a loop. The result is
        // then 20, which the caller's limit of 12 rejects.
        if (choice.from.id != stateId || choicesSoFar == kEndless)
            continue;
        for (const auto& answer : choice.answers)
            longest = std::max(longest, answer.isDeadEnd ? choicesSoFar + 1
                                                         : LongestWayToTheEnd(answer.state.id, choicesSoFar + 1));
    }
    return longest;
}

} // namespace

// Pins the size of the graph, so that a lost or doubled option, answer or guard shows up as a
// changed number. An intended change to a chapter needs new numbers here.
TEST(Script, HasAllOfItsGraph)
{
    std::set<std::string_view> options, reactions;
    // Pointers to member functions can be compared for equality but not ordered, so a searched
    // vector replaces the set. The null entry absorbs everything unguarded and is subtracted from
    // the count below.
    std::vector<Script::Guard> guards{nullptr};
    const auto note = [&](Script::Guard guard) {
        if (std::ranges::find(guards, guard) == guards.end())
            guards.push_back(guard);
    };
    for (const auto& choice : GuestScript().Choices())
    {
        options.insert(choice.option);
        note(choice.available);
        for (const auto& answer : choice.answers)
        {
            reactions.insert(answer.state.name.reaction);
            note(answer.check);
        }
    }

    EXPECT_EQ(GuestScript().States().size(), 83u);
    EXPECT_EQ(options.size(), 46u);
    // Fewer than the 83 states, because one reaction can stand in several states that differ only
    // in their qualifier.
    EXPECT_EQ(reactions.size(), 62u);
    EXPECT_EQ(guards.size() - 1, 30u);
    EXPECT_THAT(Measure([](const StateName&) { return 1; }), ElementsAre(170, 333, 66, 163));
    EXPECT_THAT(Measure(UnrolledCopies), ElementsAre(624, 861, 160, 237));
    EXPECT_EQ(Talk().machine.CurrentState().ToString(), "Id: 103, DialogReaction: Start");
}

// Checks first that each option has an answer that always applies, and then, for each kind of
// lesson, guest and situation, that the states with something to say are exactly those in which a
// conversation can rest.
TEST(Script, NoConversationGetsStuck)
{
    std::set<int> restingStates{Script::kStartId};
    for (const auto& choice : GuestScript().Choices())
    {
        EXPECT_TRUE(std::ranges::any_of(choice.answers, [](const auto& answer) { return !answer.check; }))
            << choice.option << " has no default";
        for (const auto& answer : choice.answers)
        {
            // A dead end ends the conversation, so it needs no options of its own.
            if (!answer.isDeadEnd)
                restingStates.insert(answer.state.id);
        }
    }
    EXPECT_LE(LongestWayToTheEnd(Script::kStartId, 0), 12);

    // The lower five bits choose the objectives and the sixth decides whether the guest can be
    // complimented: 35 means the first two objectives with compliments.
    for (unsigned bits = 0; bits < kObjectiveSets * 2; ++bits)
    {
        for (const auto motive : Base::ValuesOf<Motive>())
        {
            for (const auto trait : kTraits)
            {
                Talk talk({.Motive = motive, .Characteristic = trait, .CanComplement = bits >= kObjectiveSets},
                          ObjectiveSet(bits));
                const auto config = talk.Config();
                // Each situation combines a phase with a place: 5 gives phase value 3 with the
                // guest at the target.
                for (int situation = 0; situation < 8; ++situation)
                {
                    talk.guest.SetPhase(PhaseType(1 + situation / 2));
                    talk.guest.SetIsAtTargetLocation(situation % 2);
                    std::set<int> offering;
                    for (const auto& transition : config->Transitions())
                    {
                        // The guard is asked again after each change to the guest, so one
                        // configuration serves all eight situations. An empty guard means that the
                        // option is always available.
                        if (!transition.Available || transition.Available())
                            offering.insert(transition.From.Id);
                    }
                    // A missing id is a state where the player would be stuck; an extra one is a
                    // state with options in which no conversation rests.
                    ASSERT_EQ(offering, restingStates) << "objectives " << bits << ", situation " << situation;
                }
            }
        }
    }
}

// Plays 1500 guests at random and strikes off each reaction that is heard. "Start" is left over as
// well, being the state before anything is said.
TEST(Conversation, RandomPlayReachesAllReactionsButThree)
{
    std::set<std::string_view> unheard;
    for (const auto& state : GuestScript().States())
        unheard.insert(state.name.reaction);

    // The fixed seed makes the generator deliver the same numbers in each run.
    std::mt19937 random(7);
    for (int visit = 0; visit < 1500; ++visit)
    {
        // Joining two random numbers with `|` sets each bit three times out of four, so most
        // objectives are usually on and the deeper branches get played.
        Talk talk({.Motive = Motive(random() % 3),
                   .Characteristic = kTraits[random() % 4],
                   .CanComplement = random() % 2 == 0},
                  ObjectiveSet(random() | random()));
        for (int choice = 0; choice < 25 && !talk.guest.IsExpelled(); ++choice)
        {
            // Three times out of four the player stands well. Otherwise mishaps would cut off most
            // conversations before the later rounds.
            const bool wellPlaced = random() % 4 != 0;
            talk.guest.distance = wellPlaced ? DistanceType::Conversation : DistanceType(random() % 4);
            talk.guest.playerInView = wellPlaced || random() % 2;
            // Being in view implies being in near view, so the contradictory combination does not
            // occur.
            talk.guest.playerInNearView = talk.guest.playerInView || random() % 2;
            talk.guest.SetPhase(random() % 2 ? PhaseType::Search : PhaseType(1 + random() % 4));
            talk.guest.SetIsAtTargetLocation(random() % 2);

            const auto options = talk.machine.GetAvailableDialogOptions();
            // The modulo needs at least one option, which is what NoConversationGetsStuck
            // establishes for the resting states.
            unheard.erase(talk.Say(options.at(random() % options.size())));
        }
    }
    EXPECT_THAT(unheard, ElementsAre("AfscheidDubbel", "GroetDubbel", "SpelerVerWeg_[random:1-2]", "Start"));
}

// Repeats one pushy offer until the guest has had enough. The second guest shows that counters and
// effects belong to a guest, although both share one script.
TEST(Conversation, APushyPlayerDrivesOneGuestAway)
{
    Talk pushed, other;
    for (const auto* reaction : {"KlantNietZoekendGesloten", "ReactieAansprekenDubbel", "ReactieAansprekenTrippel",
                                 "EindeGesprek_[random:1-4]"})
    {
        EXPECT_EQ(pushed.Say("HulpOpdringen_[guest]"), reaction);
        // Returns to the start of the conversation but keeps the repetition counters; otherwise
        // the first reaction would come back every time.
        pushed.machine.Reset();
    }
    EXPECT_EQ(pushed.Effects(), "Leave stopped expelled");
    EXPECT_EQ(other.Effects(), "Search");
    EXPECT_EQ(other.Say("HulpOpdringen_[guest]"), "KlantNietZoekendGesloten");
}

// Each row plays its options in order and checks only the last reaction, along with the guest's
// condition afterwards.
TEST(Conversation, GuestsAnswerByMotiveAndPhase)
{
    using enum Motive;
    using enum PhaseType;
    const struct
    {
        Motive motive;
        PhaseType phase;
        Ids said;
        std::string_view lastReaction;
        // Begins with the phase at the end, which can differ from the one set: the row that points
        // out a product starts in Enter and ends in Search.
        std::string effects;
    } cases[] = {
        {Dependent, Search, {"GroetPassend_[title]"}, "GroetPassendOk", "Search"},
        {Dependent, Enter, {"GroetNietPassend"}, "GroetNietPassendOk", "Enter stopped"},
        {Independent, Search, {"GroetPassend_[title]"}, "GroetPassendOk", "Search stopped may-take"},
        {Complain, Leave, {"GroetPassend_[title]"}, "GroetLaat", "Leave stopped"},
        {Dependent, Search, {"AfscheidPassend_[title]"}, "AfscheidVroeg", "Search stopped"},
        {Dependent, Pay, Ids(4, "AfscheidPassend_[title]"), "EindeGesprek_[random:1-4]", "Pay stopped expelled"},
        {Dependent, Search, {"GroetPassend_[title]", "GroetNietPassend"}, "ReactieAansprekenDubbel", "Search"},
        {Independent, Enter, {"HulpOpen_[title]"}, "HulpTeVroeg", "Enter stopped may-take"},
        {Independent, Pay, {"OpGemakStellen_[guest]"}, "HulpTeLaat", "Pay stopped may-take"},
        {Dependent,
         Search,
         {"HulpOpen_[title]", "HulpAtTargetEinde_[guest]"},
         "KlantBedanktMeelopen",
         "Search stopped may-take"},
        {Dependent,
         Enter,
         {"HandenLeeg_[guest]", "LocatieProductAanwijzen_[target]"},
         "KlantBedanktAanwijzen",
         "Search stopped helped may-take direct"},
        {Independent, Search, {"HandenLeeg_[guest]"}, "HandenLeegBedankt", "Search stopped helped may-take"},
        {Dependent, Search, {"HulpWondje_[title]", "WondjeGaatHet"}, "WondjeBehoefte_[target]", "Search helped"},
        {Complain,
         Search,
         {"KlantHoest_[title]", "HoestenVervelend_[guest]"},
         "HoestenBedankt",
         "Search stopped helped"},
        {Complain, Search, {"BenoemProductSpecifiek_[target]"}, "AntwoordProductGevonden_[target]", "Search may-take"},
        {Complain, Enter, {"GroetPassend_[title]", "KlachtRustig"}, "KlantWeggaan", "Enter stopped"},
        {Complain,
         Enter,
         {"ReageerOpAandachtTrekken_[title]", "KlachtOpenVraag_[salutation]", "VeerMee_[title]", "BenoemOnderzoek",
          "KlachtOplossen_[guest]", "KlachtAfsluiting"},
         "KlantOk",
         "Enter stopped"},
    };
    for (const auto& c : cases)
    {
        // A new guest for each row, so that counters start from zero.
        Talk talk({.Motive = c.motive});
        talk.guest.SetPhase(c.phase);
        for (const auto option : c.said)
            talk.Say(option);
        // The distance from the start of the array gives the number of the failing row.
        EXPECT_EQ(talk.machine.LastNpcReaction(), c.lastReaction) << "case " << &c - cases;
        EXPECT_EQ(talk.Effects(), c.effects) << "case " << &c - cases;
    }
}

// The greeting is still understood at Address distance, while the offer of help is not. Near view
// is enough at Conversation distance, but at Address the guest is startled unless the player is in
// full view.
TEST(Conversation, WhereThePlayerStandsComesBeforeWhatIsSaid)
{
    using enum DistanceType;
    const struct
    {
        DistanceType distance;
        bool inView, inNearView;
        std::string_view option, reaction;
    } cases[] = {
        {Hearing, false, false, "GroetPassend_[title]", "NegeerSpeler"},
        {Address, true, true, "GroetPassend_[title]", "GroetPassendOk"},
        {Address, true, true, "HulpOpen_[title]", "VerstaJeNiet_[random:1-4]"},
        {Address, false, true, "GroetPassend_[title]", "KlantGeschrokken"},
        {Conversation, false, true, "GroetPassend_[title]", "GroetPassendOk"},
        {Conversation, false, false, "GroetPassend_[title]", "KlantGeschrokken"},
    };
    for (const auto& c : cases)
    {
        Talk talk;
        talk.guest.distance = c.distance;
        talk.guest.playerInView = c.inView;
        talk.guest.playerInNearView = c.inNearView;
        EXPECT_EQ(talk.Say(c.option), c.reaction) << "case " << &c - cases;
    }
}

// The lesson has no objectives, so options that depend on one stay hidden, the compliments among
// them even though this guest could receive one.
TEST(Conversation, ATraitIsAskedAboutUntilTheGuestIsHelped)
{
    const Ids plain{"GroetPassend_[title]",         "GroetNietPassend", "AfscheidPassend_[title]",
                    "AfscheidNietPassend_[gender]", "HulpOpen_[title]", "HulpOpdringen_[guest]"};
    const std::pair<Characteristic, std::string_view> cases[] = {{Characteristic::Bags, "HandenLeeg_[guest]"},
                                                                 {Characteristic::Wound, "HulpWondje_[title]"},
                                                                 {Characteristic::Cough, "KlantHoest_[title]"}};
    for (const auto& [trait, option] : cases)
    {
        Talk talk({.Characteristic = trait, .CanComplement = true}, {});
        Ids offered = plain;
        // Appending is enough because the openers for helping out are written after the greetings,
        // goodbyes and offers of help.
        offered.push_back(option);
        EXPECT_EQ(talk.machine.GetAvailableDialogOptions(), offered);

        talk.Say(option);
        // The reply leads on to a further state, so the conversation must return to the start
        // before the openers can be compared again.
        talk.machine.Reset();
        EXPECT_EQ(talk.machine.GetAvailableDialogOptions(), plain);
    }
}

TEST(Conversation, AdviceAfterWalkingAlongIsTheSameInALessonWithoutQuestions)
{
    Talk talk({}, {});
    talk.Say("HulpOpen_[title]");
    EXPECT_THAT(talk.machine.GetAvailableDialogOptions(),
                ElementsAre("MeelopenMetKlant_[title]", "LocatieProductAanwijzen_[target]"));
    talk.Say("MeelopenMetKlant_[title]");
    // The walk itself moves the guest to the target; the test does not set this.
    EXPECT_TRUE(talk.guest.IsAtTargetLocation());
    EXPECT_THAT(talk.machine.GetAvailableDialogOptions(), ElementsAre("GeefAdvies_[target]"));
    EXPECT_EQ(talk.Say("GeefAdvies_[target]"), "GeefAdviesBedankt_[target]");
    EXPECT_EQ(talk.Effects(), "Search stopped following may-take direct");
}

// The third question leaves the summary unchanged, because the path is fixed by the first two.
TEST(Conversation, TheSummaryNamesTheFirstTwoQuestionsAndIsWelcomeOnce)
{
    const std::string_view cases[][3] = {
        {"OpenRonde1_[target]", "OpenRonde2_[target]", "SamenvattenOo_[target]"},
        {"OpenRonde1_[target]", "GeslotenRonde2_[target]", "SamenvattenOg_[target]"},
        {"GeslotenRonde1_[target]", "OpenRonde2_[target]", "SamenvattenGo_[target]"},
        {"GeslotenRonde1_[target]", "GeslotenRonde2_[target]", "SamenvattenGg_[target]"},
    };
    for (const auto& [first, second, summary] : cases)
    {
        Talk talk;
        talk.Say("HulpOpen_[title]");
        talk.Say(first);
        talk.Say(second);
        EXPECT_EQ(talk.Say(summary), "BevestigenSv2");
        talk.Say("GeslotenRonde3_[target]");
        EXPECT_THAT(talk.machine.GetAvailableDialogOptions(), ElementsAre(summary, "GeefAdviesNaSamenvatten_[target]"));
        // The counter remembers the summary from round two. This state carries the "round three"
        // qualifier and is no dead end, so advice can still follow.
        EXPECT_EQ(talk.Say(summary), "ReactieAansprekenDubbel");
        EXPECT_EQ(talk.Say("GeefAdviesNaSamenvatten_[target]"), "BedanktGoedGeholpen_[target]");
        EXPECT_EQ(talk.Effects(), "Search stopped may-take");
    }
}
