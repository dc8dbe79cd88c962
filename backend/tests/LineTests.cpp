/*
 * Checks which line the trainer backend returns for a dialog id, with its asset id, tags, emotion
 * and gesture. One helper wraps a single option and reaction in a throwaway state machine, so that
 * ids can be asked for without walking a conversation; another lists the guests with the products
 * they have lines for. Some tests sweep the whole script against the database, one plays a level
 * through its own state machine, and the rest pin down single ids, placeholders, seeding and
 * errors. The expected counts and texts rest on the database, so changing that data can fail these
 * tests.
 */
#include "backend/tests/Backends.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "dialog/script/Script.h"
#include "model/tests/StandingGuest.h"

#include <gmock/gmock.h>

#include <set>

using namespace Zel::Trainer::Backend;
using testing::ElementsAre;

namespace
{

// The expected keys below are built from these fields. In a filled placeholder the title,
// salutation and target come out in lower case, as mr, formal and verrekijker, while the name and
// gender keep their capitals.
const GuestPm kHendrik{.GuestId = 53,
                       .Guest = "Hendrik",
                       .Motive = Motive::Complain,
                       .Target = Target::Verrekijker,
                       .Salutation = "Formal",
                       .Title = "Mr",
                       .Gender = "Male"};

/// One state with one option, to ask for the lines of any pair of ids.
struct OneExchange : Kiv::Framework::IDialogStateMachineConfig
{
    // The single transition leaves state 1 on the option, and its one answer leads to state 2,
    // which carries the reaction id.
    OneExchange(std::string_view option, std::string_view reaction)
        : transitions{{start, option, nullptr, {{nullptr, {2, reaction}, 0, true}}}}
    {
    }

    const Kiv::Framework::DialogState& StartState() const override { return start; }
    const std::vector<Kiv::Framework::DialogStateTransition>& Transitions() const override { return transitions; }

    // Must stay declared before the transitions: members are initialised in this order, and the
    // transition list is built from this one.
    Kiv::Framework::DialogState start{1, "Start"};
    std::vector<Kiv::Framework::DialogStateTransition> transitions;
};

std::pair<DialogOptionPm, DialogOptionPm> LinesOf(const Backends& trainer, const INpcState& guest,
                                                  std::string_view option, std::string_view reaction)
{
    Kiv::Framework::DialogStateMachine machine(std::make_unique<OneExchange>(option, reaction));
    // Must come before the lookups, because the reaction is read from the machine after it has
    // moved.
    machine.Transition(option);
    // Braced initialisers run from left to right, so the option is looked up before the reaction.
    // If the machine offers no option, at(0) throws.
    return {trainer->GetDialogOptions(machine, guest).at(0), trainer->GetDialogReaction(machine, guest)};
}

/// Every guest with every product that it has a story about, cast or not.
std::vector<GuestPm> EveryStory()
{
    const auto& database = *TrainerBackend::Database();
    std::vector<GuestPm> stories;
    for (const auto& guest : database.Tables().Guests)
    {
        for (const auto target : Base::ValuesOf<Target>())
        {
            // A guest counts as having a story about a product when this one line exists for that
            // guest. Other pairs are skipped, because asking for their lines can raise, as the
            // last test shows.
            if (!database.Lines().FindOfGuest(guest.GuestID, "klantBenoemtBehoefte_" + Base::NameOf(target)))
                continue;
            stories.push_back({.GuestId = guest.GuestID,
                               .Guest = std::string(guest.Guest),
                               .Target = target,
                               .Salutation = std::string(guest.Salutation),
                               .Title = std::string(guest.Title),
                               .Gender = std::string(guest.Gender)});
        }
    }
    return stories;
}

} // namespace

TEST(Lines, EveryDialogIdHasItsLineForEveryGuestAndProduct)
{
    // A set, because the same option and reaction can meet in several choices, and each pair needs
    // asking only once per story.
    std::set<std::pair<std::string_view, std::string_view>> exchanges;
    for (const auto& choice : GuestScript().Choices())
    {
        for (const auto& answer : choice.answers)
            exchanges.emplace(choice.option, answer.state.name.reaction);
    }
    // The reactions that are expected to have no text. They are listed by dialog id, which still
    // holds its placeholder, and not by the filled asset id.
    const std::set<std::string> silent{"NegeerSpeler", "SpelerVerWeg_[random:1-2]", "NeutraleReactie"};

    const Backends trainer;
    const auto stories = EveryStory();
    // The fixed count keeps the sweep below from passing on an empty or shortened list.
    ASSERT_EQ(stories.size(), 36u);
    std::set<std::pair<int, std::string>> variants;
    for (const auto& story : stories)
    {
        const StandingGuest guest(story);
        for (const auto& [optionId, reactionId] : exchanges)
        {
            const auto [option, reaction] = LinesOf(trainer, guest, optionId, reactionId);
            ASSERT_FALSE(option.OptionText.empty() || option.DialogText.empty()) << option.DialogAssetId;
            // This checks both ways: a listed reaction must be without text, and a reaction that
            // is not listed must have some.
            ASSERT_EQ(reaction.DialogText.empty(), silent.contains(reaction.DialogId)) << reaction.DialogAssetId;
            ASSERT_EQ(reaction.DialogAssetId, Base::ToLower(reaction.DialogAssetId));
            // The dialog id tells that a variant was drawn, and the asset id tells which one.
            // Repeated draws of the same variant for a guest collapse in the set.
            if (reaction.DialogId.find("[random") != std::string::npos)
                variants.emplace(story.GuestId, reaction.DialogAssetId);
        }
    }
    // Ten variants for each of twelve guests make 120. The loops ask for the random reactions
    // again for every story and exchange, which gives each variant several chances to turn up.
    EXPECT_EQ(variants.size(), 12u * (2 + 4 + 4)) << "each guest's every variant was drawn";
}

TEST(Lines, EveryTagBelongsToAnIdOfTheScript)
{
    // These two have lines and tags, but no conversation asks for them.
    std::set<std::string> ids{"afscheidgoedgeholpen", "afscheidslechtgeholpen"};
    // Tags are matched against ids as the script writes them, with placeholders unfilled. Both
    // sides are put in lower case, so a difference in capitals does not count.
    for (const auto& choice : GuestScript().Choices())
        ids.insert(Base::ToLower(choice.option));
    for (const auto& state : GuestScript().States())
        ids.insert(Base::ToLower(state.name.reaction));

    for (const auto& row : TrainerBackend::Database()->Tables().DialogTags)
        EXPECT_TRUE(ids.contains(Base::ToLower(row.Dialog))) << row.Dialog;
}

TEST(Lines, ACastGuestIsHelpedFromGreetingToAdvice)
{
    const Backends trainer;
    StandingGuest sami(trainer->GetGuestData("module3level6").front());
    sami.SetPhase(PhaseType::Search);
    const auto machine = trainer->CreateDialogStateMachine(sami, "module3level6");

    // Each pair holds the asset id of what the player says and of the expected answer. The order
    // matters, since every step starts from the state that the previous one reached.
    const std::pair<std::string, std::string> clips[] = {
        {"groetpassend_mrs", "groetpassendok"},
        {"benoemkenmerkpassend_sami", "kenmerkpassendbehoefte_schaatsen"},
        {"meelopenmetklant_mrs", "klantlooptmee"},
        {"openronde1_schaatsen", "antwoordopenronde1_schaatsen"},
        {"meelevenronde1_schaatsen", "meelevenronde1ok_schaatsen"},
        {"geslotenronde2_schaatsen", "antwoordgeslotenronde2_schaatsen"},
        {"samenvattenog_schaatsen", "bevestigensv2"},
        {"geefadvies_schaatsen", "geefadviesbedankt_schaatsen"},
    };
    for (const auto& [said, answered] : clips)
    {
        // Asked for anew in each round, before the transition, because the options depend on the
        // machine's current state.
        const auto options = trainer->GetDialogOptions(*machine, sami);
        const auto option = std::ranges::find(options, said, &DialogOptionPm::DialogAssetId);
        // Has to be an ASSERT: the iterator is dereferenced next, and a missing option would leave
        // it at the end.
        ASSERT_NE(option, options.end()) << said;
        sami.SetLastSelectedDialogOption(*option);
        // The machine moves on the dialog id from the script, whereas the search above went by the
        // filled asset id.
        machine->Transition(option->DialogId);

        const auto reaction = trainer->GetDialogReaction(*machine, sami);
        EXPECT_EQ(reaction.DialogAssetId, answered);
        sami.UpdateCounters(reaction);
    }
    EXPECT_TRUE(sami.IsAllowedToPickupTarget());
    EXPECT_EQ(sami.GetCountForTag(Tag::CountGreeting), 1);
    EXPECT_EQ(sami.GetCountForTag(Tag::CountSummarise), 1);
}

TEST(Lines, CarryTheirTagsEmotionAndGesture)
{
    const Backends trainer;
    const StandingGuest guest(kHendrik);
    const auto [greeting, ignored] = LinesOf(trainer, guest, "GroetPassend_[title]", "NegeerSpeler");
    EXPECT_EQ(greeting.DialogText, "Good afternoon, sir!");
    // ElementsAre also checks the order and the number of tags, so an extra tag fails as well.
    EXPECT_THAT(greeting.Tags, ElementsAre(Tag::Greeting, Tag::Appropriate, Tag::Address, Tag::CountGreeting));
    EXPECT_EQ(greeting.Emotion, std::nullopt);
    // This reaction is one of those without text in the first test, yet it still carries a
    // gesture.
    EXPECT_EQ(ignored.Gesture, Gesture::Confused);
    EXPECT_EQ(LinesOf(trainer, guest, "InteresseRonde1_[target]", "InteresseRonde1Ok_[target]").second.Emotion,
              Emotion::Happy);
}

TEST(Lines, FourComplaintIdsBorrowALineButNotItsTags)
{
    const Backends trainer;
    const StandingGuest guest(kHendrik);
    // The clip differs from what plain filling would give: KlachtOpenVraag_[salutation] would
    // become KlachtOpenVraag_formal, but the line found is klachtopenvraag_mr. The fourth id is
    // the reaction KlantWeggaan, which is asked for along with each of these three.
    const std::pair<std::string, std::string> cases[] = {{"BenoemOnderzoek_[gender]", "benoemonderzoek"},
                                                         {"KlachtRustig", "klachtrustig_male"},
                                                         {"KlachtOpenVraag_[salutation]", "klachtopenvraag_mr"}};
    for (const auto& [id, clip] : cases)
    {
        const auto [option, reaction] = LinesOf(trainer, guest, id, "KlantWeggaan");
        EXPECT_EQ(option.DialogId, id);
        EXPECT_EQ(option.DialogAssetId, clip);
        EXPECT_EQ(reaction.DialogId, "KlantWeggaan");
        EXPECT_EQ(reaction.DialogAssetId, "klachtweggaan");
        EXPECT_TRUE(option.Tags.empty() && reaction.Tags.empty()) << id;
    }
}

TEST(Lines, PlaceholdersAreFilledInForTheGuest)
{
    const Backends trainer;
    const StandingGuest guest(kHendrik);
    // A placeholder is filled only after an underscore, so A[guest] stays as it is. Names are case
    // sensitive, except for random, and both ends of a random range count: 7-7 can only give 7.
    const std::pair<std::string, std::string> cases[] = {
        {"A_[target]", "A_verrekijker"},
        {"A_[title]_[salutation]", "A_mr_formal"},
        {"A_[guest]_[gender]", "A_Hendrik_Male"},
        {"A[guest]", "A[guest]"},
        {"A_[Guest]", "A_[Guest]"},
        {"A_[RANDOM:7-7]", "A_7"},
        {"[random:1-2]_[title]", "[random:1-2]_mr"},
        {"KlachtOpenVraag_[salutation]", "KlachtOpenVraag_formal"},
    };
    for (const auto& [id, key] : cases)
        EXPECT_EQ(trainer->CreateDialogAssetId(id, guest), key);
    // A random range must be closed, have two numbers in rising order and end the id. Each of
    // these breaks one of those rules.
    for (const auto* id : {"A_[random:", "A_[random:1]", "A_[random:a-b]", "A_[random:4-1]", "A_[random:1-2]_x"})
        EXPECT_THROW((void)trainer->CreateDialogAssetId(id, guest), Base::NumberFormatError) << id;
}

TEST(Lines, VariantsReplayFromThePlatformsSeed)
{
    const auto draws = [](int seed) {
        // A fresh trainer for each call starts the sequence over. Twenty draws from four variants
        // make an accidental match between two seeds very unlikely.
        const Backends trainer({}, seed);
        std::string keys;
        for (int draw = 0; draw < 20; ++draw)
            keys += trainer->CreateDialogAssetId("_[random:1-4]", StandingGuest(kHendrik));
        return keys;
    };
    EXPECT_EQ(draws(5), draws(5));
    EXPECT_NE(draws(5), draws(6));
}

TEST(Lines, AMissingOrAmbiguousLineRaises)
{
    const Backends trainer;
    GuestPm data = kHendrik;
    data.Target = Target::Sokken;
    // No line is found for this id at all. The message shows the id with its placeholder filled
    // and its capitals kept.
    EXPECT_THAT([&] { LinesOf(trainer, StandingGuest(data), "OpenRonde1_[target]", "KlantOk"); },
                testing::ThrowsMessage<Base::NotImplementedError>(
                    "Couldn't find DialogOption with dialogAssetId: OpenRonde1_sokken"));

    data.Target = Target::Zakmes;
    EXPECT_THROW(LinesOf(trainer, StandingGuest(data), "OpenRonde1_[target]", "AntwoordOpenRonde1_[target]"),
                 Base::InvalidOperationError)
        << "that is another guest's story";
    // Without a guest to narrow the search, an id that several guests share has no single answer.
    EXPECT_THROW((void)trainer->GetDialogsRow("klantOk"), Base::InvalidOperationError) << "all twelve say it";

    // This lookup answers null for an unknown id instead of throwing. The next one shows that
    // capitals are ignored when a row is sought.
    EXPECT_EQ(trainer->GetDialogsRowTest("nope"), nullptr);
    EXPECT_EQ(trainer->GetDialogsRow("tut_player_rondleidingopnieuw").DialogAssetId, "tut_player_rondleidingOpnieuw");
}
