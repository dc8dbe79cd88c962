/*
 * Tests the guards behind the script's options and answers, mostly by asking a `DialogChecks`
 * directly. The checks combine the lesson's objectives, given on construction, with the guest's
 * present state: phase, motive, trait, position, the last chosen option and the counters of its
 * tags. The log is tested too, so the order in which a guard asks its questions is part of the
 * expected result.
 */
#include "dialog/script/Script.h"
#include "dialog/tests/Talk.h"

#include <gmock/gmock.h>

using namespace Zel::Trainer::Backend;
using testing::ElementsAre;
using If = IDialogChecks;

// Calls the machine directly, so that the missing option stays in place. Without tags nothing
// counts as a repetition, and the plain greeting is answered as usual.
TEST(DialogChecks, ACancelledDialogCountsAsAnOptionWithoutTags)
{
    Talk talk;
    talk.guest.SetLastSelectedDialogOption(std::nullopt);
    talk.machine.Transition("GroetPassend_[title]");
    EXPECT_EQ(talk.machine.LastNpcReaction(), "GroetPassendOk");

    // The same greeting is understood at this distance when it has been chosen normally. Here
    // there is no Address tag to allow for it.
    talk.guest.distance = DistanceType::Address;
    talk.machine.Transition("GroetPassend_[title]");
    EXPECT_EQ(talk.machine.LastNpcReaction(), "VerstaJeNiet_[random:1-4]");
}

// The tags are asked in their order and the search stops at the first hit: Greeting has no count,
// CountGreeting has one, and Address is not logged any more.
TEST(DialogChecks, TheLogTellsWhyAGuestReactedSo)
{
    Talk talk;
    const DialogChecks checks({}, talk.guest);
    talk.guest.SetLastSelectedDialogOption(
        DialogOptionPm(0, {}, {Tag::Greeting, Tag::CountGreeting, Tag::Address}, ""));
    talk.guest.IncrementCountForTag(Tag::CountGreeting);

    EXPECT_TRUE(checks.AnyDialogDouble());
    EXPECT_FALSE(checks.GreetingDouble());
    // Matches the whole log, so an additional or reworded line fails the test.
    EXPECT_THAT(talk.log->lines, ElementsAre("[DialogChecks] = False - AnyDialogDouble() tag: Greeting",
                                             "[DialogChecks] = True - AnyDialogDouble() tag: CountGreeting",
                                             "[DialogChecks] = False - GreetedDouble()"));
}

// Each row names only what differs from the defaults in `Situation`, then a guard and its expected
// result. Designated initialisers must keep the order in which the fields are declared.
TEST(DialogChecks, AnswerFromTheLessonAndWhereTheGuestAndPlayerAre)
{
    using enum PhaseType;
    using enum DistanceType;
    struct Situation
    {
        Motive motive = Motive::Dependent;
        PhaseType phase = Search;
        // Left empty, the guest has no trait and the trait guards are false. They also turn false
        // once the guest has been helped.
        std::optional<Characteristic> trait;
        bool helped = false, atTarget = false;
        DistanceType distance = Conversation;
        bool inView = true, inNearView = true;
        std::vector<Objective> objectives = kEverything;
    };
    const struct
    {
        Situation situation;
        Script::Guard guard;
        bool expected;
    } cases[] = {
        {{.trait = Characteristic::Bags}, &If::CharacteristicIsObject, true},
        {{.trait = Characteristic::Bags}, &If::CharacteristicIsCough, false},
        {{.trait = Characteristic::Wound}, &If::CharacteristicIsObject, false},
        {{.trait = Characteristic::Wound}, &If::CharacteristicIsWound, true},
        {{.trait = Characteristic::Cough}, &If::CharacteristicIsCough, true},
        {{.trait = Characteristic::Cough, .helped = true}, &If::CharacteristicIsCough, false},
        {{.trait = Characteristic::Bags, .helped = true}, &If::CharacteristicIsObject, false},
        {{}, &If::CharacteristicIsObject, false},
        {{.phase = Enter}, &If::PhaseNotPayOrNotLeave, true},
        {{.phase = Pay}, &If::PhaseNotPayOrNotLeave, false},
        {{.phase = Leave}, &If::PhaseNotPayOrNotLeave, false},
        {{.phase = Pay}, &If::PhaseIsPayOrLeave, true},
        {{.phase = Leave}, &If::PhaseIsPayOrLeave, true},
        {{.phase = Enter}, &If::PhaseIsPayOrLeave, false},
        {{.phase = Pay}, &If::PhaseNotSearch, true},
        {{}, &If::PhaseNotSearch, false},
        {{.motive = Motive::Complain}, &If::MotiveNotDependent, true},
        {{.motive = Motive::Independent}, &If::MotiveIsComplain, false},
        {{.atTarget = true}, &If::CompetenceIsStartSubtleAndGuestAtPoiAndAtTarget, true},
        {{.phase = Enter, .atTarget = true}, &If::CompetenceIsStartSubtleAndGuestAtPoiAndAtTarget, false},
        {{.atTarget = true, .objectives = {}}, &If::CompetenceIsStartSubtleAndGuestAtPoiAndAtTarget, false},
        {{.atTarget = true, .objectives = {}}, &If::CompetenceNotIdentifyNeedsGuestAtTarget, true},
        {{.atTarget = true}, &If::CompetenceNotIdentifyNeedsGuestAtTarget, false},
        {{.objectives = {}}, &If::CompetenceNotIdentifyNeeds, true},
        {{.objectives = {}}, &If::CompetenceIsSummarise, false},
        {{.motive = Motive::Independent}, &If::CompetenceIsIdentifyNeedsAndMotiveDependent, false},
        {{.distance = Address}, &If::SpeakNotUnderstandable, true},
        {{.distance = Address}, &If::SpeakFromTooFar, false},
        {{.distance = Address}, &If::SpeakOutsideHearingZone, false},
        {{.distance = Hearing}, &If::SpeakFromTooFar, true},
        {{.distance = Hearing}, &If::SpeakOutsideHearingZone, true},
        {{.distance = Conversation, .inView = false}, &If::SpeakOutsideVisionZone, false},
        {{.distance = Address, .inView = false}, &If::SpeakOutsideVisionZone, true},
        {{.distance = Conversation, .inView = false, .inNearView = false}, &If::SpeakOutsideVisionZone, true},
    };
    for (const auto& c : cases)
    {
        const auto& s = c.situation;
        Talk talk({.Motive = s.motive, .Characteristic = s.trait});
        talk.guest.SetPhase(s.phase);
        talk.guest.SetIsHelped(s.helped);
        talk.guest.SetIsAtTargetLocation(s.atTarget);
        talk.guest.distance = s.distance;
        talk.guest.playerInView = s.inView;
        talk.guest.playerInNearView = s.inNearView;
        // The objectives go straight to the checks, so those of the `Talk` play no part in the
        // result.
        const DialogChecks checks(s.objectives, talk.guest);
        // The parentheses are needed because a call binds more tightly than `.*`.
        EXPECT_EQ((checks.*c.guard)(), c.expected) << "case " << &c - cases;
    }
}

// The guards compare exact counts of earlier uses: one makes a double, two a triple, and more than
// two goes beyond that. The checks are built before the counters change, so they must read the
// guest afresh on each call.
TEST(DialogChecks, CountersOfTheChosenOptionsTagsDecideARepetition)
{
    Talk talk;
    const DialogChecks checks({}, talk.guest);
    talk.guest.SetLastSelectedDialogOption(DialogOptionPm(0, {}, {Tag::Greeting, Tag::Address}, ""));
    // Greeting reaches 2 and Address 1, so triple and double both hold at once, each through a
    // different tag.
    for (int count = 0; count < 2; ++count)
        talk.guest.IncrementCountForTag(Tag::Greeting);
    talk.guest.IncrementCountForTag(Tag::Address);
    EXPECT_TRUE(checks.AnyDialogDouble());
    EXPECT_TRUE(checks.AnyDialogTriple());
    EXPECT_FALSE(checks.AnyDialogMoreThanTriple());

    for (int count = 0; count < 5; ++count)
        talk.guest.IncrementCountForTag(Tag::Greeting);
    // Greeting now stands at 7 and Goodbye at 0. Address still has its count of 1, but it no
    // longer belongs to the chosen option, so double is false.
    talk.guest.SetLastSelectedDialogOption(DialogOptionPm(0, {}, {Tag::Greeting, Tag::Goodbye}, ""));
    EXPECT_FALSE(checks.AnyDialogDouble());
    EXPECT_FALSE(checks.AnyDialogTriple());
    EXPECT_TRUE(checks.AnyDialogMoreThanTriple());

    // Drops the lines from the repetition checks, so that the comparison below sees a single call.
    talk.log->lines.clear();
    talk.guest.SetPhase(PhaseType::Pay);
    EXPECT_FALSE(checks.PhaseNotPayOrNotLeave());
    // One call writes three lines, because the question about leaving is asked twice.
    EXPECT_THAT(talk.log->lines, ElementsAre("[DialogChecks] = False - PhaseIsLeave()",
                                             "[DialogChecks] = False - PhaseNotPayOrNotLeave()",
                                             "[DialogChecks] = False - PhaseIsLeave()"));
}
