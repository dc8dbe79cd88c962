/*
 * Checks enum look-ups, the identity of a dialog option, and a guest's tag counters and searching
 * time. `Line` builds options that differ only in tags and guest id, so a comparison shows which
 * of the two counts. The guest tests drive a `StandingGuest` through its setters, and their steps
 * build on each other: what one step sets still holds for the next expectation.
 */
#include "model/tests/StandingGuest.h"

#include <gtest/gtest.h>

using namespace Zel::Trainer::Backend;

namespace
{

DialogOptionPm Line(std::vector<Tag> tags, int guestId = 53)
{
    return {guestId, {.DialogAssetId = "groetPassend_mr"}, std::move(tags), "GroetPassend_[title]"};
}

} // namespace

TEST(Enums, NamesAndValuesGoBothWays)
{
    EXPECT_EQ(Base::NameOf(Target::Antiinsectenspray), "Antiinsectenspray");
    EXPECT_EQ(Base::NameOf(Target{50}), "Gelejas");
    // The value 0 has no name, so its number comes back as text.
    EXPECT_EQ(Base::NameOf(Target{}), "0");
    EXPECT_EQ(Base::EnumNamed<PhaseType>("Leave"), PhaseType{4});
    EXPECT_EQ(Base::EnumNamed<Objective>("address"), std::nullopt);
    EXPECT_EQ(Base::ValuesOf<ScoreRule>().size(), 40u);
}

TEST(DialogOptionPm, IsTheSameLineWhateverItsTagsButNotForAnotherGuest)
{
    EXPECT_EQ(Line({}).DialogAssetId, "groetpassend_mr");
    EXPECT_EQ(Line({}).DialogId, "GroetPassend_[title]");
    EXPECT_EQ(Line({}), Line({Tag::Greeting}));
    EXPECT_NE(Line({}), Line({}, 54));
}

TEST(NpcState, CountsOnlyTagsThatOptionAndReactionShare)
{
    StandingGuest guest(GuestPm{});
    const auto reaction = Line({Tag::CountGreeting, Tag::MentionNeeds});

    guest.UpdateCounters(reaction);
    guest.SetLastSelectedDialogOption(std::nullopt);
    guest.UpdateCounters(reaction);
    EXPECT_TRUE(guest.TagCounter().empty()) << "neither the placeholder nor a cancelled dialog has tags";

    // Only `CountGreeting` is in both lists, so two updates bring it to 2. The option lacks
    // `MentionNeeds` and the reaction lacks `Greeting`, so those stay at 0.
    guest.SetLastSelectedDialogOption(Line({Tag::Greeting, Tag::CountGreeting}));
    guest.UpdateCounters(reaction);
    guest.UpdateCounters(reaction);
    EXPECT_EQ(guest.GetCountForTag(Tag::CountGreeting), 2);
    EXPECT_EQ(guest.GetCountForTag(Tag::MentionNeeds), 0);
    EXPECT_EQ(guest.GetCountForTag(Tag::Greeting), 0);
}

TEST(NpcState, SearchTimeFollowsMotiveAndPatience)
{
    StandingGuest independent({.Motive = Motive::Independent, .Patience = 0.5f});
    StandingGuest dependent({.Motive = Motive::Dependent, .Patience = 0.5f});
    EXPECT_TRUE(independent.IsAllowedToPickupTarget());
    EXPECT_FALSE(dependent.IsAllowedToPickupTarget());

    independent.SetTimeInShop(20);
    dependent.SetTimeInShop(20);
    EXPECT_EQ(independent.MinimalSearchingTimeCountDown(), 0);
    EXPECT_EQ(dependent.MinimalSearchingTimeCountDown(), 25);

    // The time in the shop stays 20, so these flags alone move the results: from 0 to 15 and from
    // 25 to 0.
    independent.SetIsInShop(true);
    dependent.SetIsDirectToTarget(true);
    EXPECT_EQ(independent.MinimalSearchingTimeCountDown(), 15);
    EXPECT_EQ(dependent.MinimalSearchingTimeCountDown(), 0);
}
