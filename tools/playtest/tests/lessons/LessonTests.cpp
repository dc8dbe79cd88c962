#include "app/Shortcuts.h"
#include "tools/playtest/Session.h"

#include <gmock/gmock.h>

using namespace Playtest;

namespace
{

Round PlayLesson(const std::string& lesson, Manner manner, std::uint64_t seed, bool touch = false)
{
    Session session({.seed = seed, .forceTouch = touch});
    App::EnterLesson(session.game, lesson);
    Round round = session.PlayRound(manner);
    EXPECT_TRUE(round.ended) << Base::NameOf(manner);
    EXPECT_THAT(session.game.Failures(), testing::IsEmpty()) << Base::NameOf(manner);
    return round;
}

class EveryLesson : public testing::TestWithParam<std::size_t>
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Play, EveryLesson, testing::Range<std::size_t>(0, AllLessons().size()),
                         [](const auto& lesson) { return AllLessons()[lesson.param]; });

TEST_P(EveryLesson, EndsForEveryTraineeAndIsPassedOnlyByGoodService)
{
    const std::string lesson = AllLessons()[GetParam()];
    const bool touch = GetParam() % 2 == 1;
    EXPECT_FALSE(PlayLesson(lesson, Manner::idle, 1).Passed());
    EXPECT_FALSE(PlayLesson(lesson, Manner::rude, 1, touch).Passed());
    PlayLesson(lesson, Manner::random, GetParam(), touch);

    // Even good service can meet with bad luck, such as two guests who leave at once.
    EXPECT_TRUE(PlayLesson(lesson, Manner::model, 1, touch).Passed() ||
                PlayLesson(lesson, Manner::model, 2, touch).Passed());
}

TEST(Play, TheSameSeedGivesTheSameRound)
{
    const auto summary = [](std::uint64_t seed) {
        const Round round = PlayLesson("examlevel1", Manner::random, seed);
        std::string text = std::to_string(round.gameSeconds) + " " + round.result.LessonScore.value().Score.ToString();
        for (const auto& line : round.result.GuestFeedback.value())
            text += line.Feedback;
        return text;
    };
    const std::string first = summary(7);
    EXPECT_NE(summary(8), first);
    EXPECT_EQ(summary(7), first);
}
