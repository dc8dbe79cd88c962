/*
 * Checks the scoring sums and the unlocking of the menu with small tables of input and expected
 * output. The rule scores come from a stub whose counts are set by hand, so no event has to be
 * raised. The lock cases are short strings that are built into a menu and whose result is read
 * back as digits.
 */
#include "base/Errors.h"
#include "engine/scene/World.h"
#include "game/scoring/LockManager.h"
#include "game/scoring/ObjectiveScore.h"
#include "game/scoring/rules/ScoreRuleBase.h"

#include <gtest/gtest.h>

using namespace Score;
using namespace Kiv::Framework;

TEST(Averages, CountOnlyTheGuestsThatGaveAChance)
{
    // The two Address entries merge: (1 + 0.5) / 2 gives 0.75, and for GreetOnce (1 + 0) / 2 gives
    // 0.5. GoodbyeOnce occurs in one entry only, so its 1.2 is not halved to 0.6 but comes out as
    // 1.
    const Score::ObjectiveScore guests[] = {
        {Objective::Address, 1, 1, {65, 2}, {{ScoreRule::GreetOnce, 1}}},
        {Objective::Contact, 0, 1, {5, 1}, {{ScoreRule::LookAtGuestAtContact, 0}}},
        {Objective::Address, {5, 1}, 2, 1, {{ScoreRule::GreetOnce, 0}, {ScoreRule::GoodbyeOnce, {12, 1}}}}};

    const auto averages = Average(guests);
    ASSERT_EQ(averages.size(), 2u);
    EXPECT_EQ(averages[0].Score, Decimal(75, 2));
    EXPECT_TRUE(averages[0].IsPassed());
    EXPECT_EQ(averages[0].ScoreRuleResults.at(0).Score, Decimal(5, 1));
    EXPECT_EQ(averages[0].ScoreRuleResults.at(1).Score, 1);
    EXPECT_EQ(averages[1].ToString(), "Contact");
}

namespace
{

/// A rule that is handed its counts, and judges nothing itself.
class Counted final : public ScoreRuleImmediateBase
{
public:
    Counted(Engine::World& world, int real, int target)
        : ScoreRuleImmediateBase({.world = world, .objective = {}, .rule = {}})
    {
        RealScore = real;
        TargetScore = target;
    }

private:
    bool CheckStartCondition(const INpcState*) override { return false; }
    void OpportunityChecker() override {}
};

} // namespace

TEST(Rules, AScoreIsSuccessesOverChancesAtMostOneToSevenDigitsAndItsPercentageRoundsHalvesToEven)
{
    Engine::World world;
    // No chances give 0 rather than a division by zero, and 5 of 4 is capped at 1. 1/8 is 12.5
    // percent and goes to 12, while 3/8 is 37.5 and goes to 38.
    const struct
    {
        int real, target;
        Decimal score;
        int percentage;
    } cases[] = {{0, 0, 0, 0},
                 {1, 8, Decimal(125, 3), 12},
                 {3, 8, Decimal(375, 3), 38},
                 {1, 3, Decimal(3333333, 7), 33},
                 {2, 3, Decimal(6666667, 7), 67},
                 {5, 4, 1, 100}};
    for (const auto& c : cases)
    {
        Counted rule(world, c.real, c.target);
        EXPECT_EQ(rule.Score(), c.score) << c.real << "/" << c.target;
        EXPECT_EQ(rule.PercentageScore(), c.percentage) << c.real << "/" << c.target;
        // The world outlives the rule, which ends with this pass of the loop, so its subscription
        // is taken back first.
        rule.Dispose();
    }
}

TEST(Locks, EachLessonAndCourseOpensWhenTheOneBeforeIsComplete)
{
    // A word to a course: x is a complete lesson, - an incomplete one, t a topic, and ! makes the course complete.
    // In the answer, the first digit of a word is the course's own flag.
    const std::pair<std::string, std::string> cases[] = {{"--- ---", "1100 0000"}, {"xx- ---", "1111 0000"},
                                                         {"xxx ---", "1111 0100"}, {"x--! ---", "1110 1100"},
                                                         {"t- -", "110 00"},       {"x! ! -", "11 1 11"}};
    // "xxx ---" gives "1111 0100": three complete lessons open the first lesson of the next
    // course, but that course's own flag stays 0 until a ! completes the course before it. In "t-
    // -" the topic is open and the lesson after it is not.
    for (const auto& [progress, expected] : cases)
    {
        std::vector<MenuCourse> menu(1);
        for (const char entry : progress)
        {
            const auto lesson = std::make_shared<ILessonInfo>();
            lesson->State.CompletionStatus = entry == 'x' ? CompletionStatus::Complete : CompletionStatus::Incomplete;
            if (entry == ' ')
                menu.emplace_back();
            else if (entry == '!')
                menu.back().Status.CompletionStatus = CompletionStatus::Complete;
            else
                menu.back().Items.Items.push_back(entry == 't' ? std::make_shared<IMenuItem>() : lesson);
        }

        LockManager locks;
        locks.Sync(menu, false);
        std::string open;
        for (std::size_t course = 0; course < menu.size(); ++course)
        {
            open += locks.CoursesUnlocked[course] ? " 1" : " 0";
            for (const bool isOpen : locks.LessonsUnlocked[course])
                open += isOpen ? '1' : '0';
        }
        EXPECT_EQ(open.substr(1), expected) << progress;

        // With true, even the last lesson opens whatever the progress. Each case must end in a
        // course with an item, as back() is taken.
        locks.Sync(menu, true);
        EXPECT_TRUE(locks.CoursesUnlocked.back() && locks.LessonsUnlocked.back().back());
    }
}

TEST(Locks, KeysReadBackAndMalformedOnesAreRefused)
{
    EXPECT_EQ(LockManager::ToIndex("module3level12"), (LessonIndex{.Lesson = 12, .Course = 3}));
    EXPECT_EQ(LockManager::FromIndex({.Lesson = 12, .Course = 3}), "module3level12");
    // A key without a level part, or with a letter where the course number belongs, throws instead
    // of giving some index.
    for (const char* key : {"", "mod", "module3", "moduleXlevel1"})
        EXPECT_THROW((void)LockManager::ToIndex(key), Base::NumberFormatError) << key;
}
