/*
 * Plays the lobby's TV the way a trainee does, from the narrated slides through the lesson menu to
 * the feedback and score panels. A test that needs the game makes its own Visit, steps up to the
 * TV, clicks widgets by path and reads back their text, state, image or angle, or the narrator's
 * audio source. Results are stored with Visit::Finish instead of being played for. The TV picks up
 * progress when the trainee steps up to it, so a test stores results first and then enters or
 * calls ComeBack. The locale and emotion rules are checked directly, without a game.
 */
#include "engine/assets/Bundles.h"
#include "game/lobby/tv/FeedbackPanel.h"
#include "game/lobby/tv/IntroPanel.h"
#include "game/player/events/PauseManager.h"
#include "game/player/rig/PlayerBase.h"
#include "game/scoring/ScoreManager.h"
#include "stage/BundleNames.h"
#include "tools/playtest/tests/lobby/Visit.h"

#include <gmock/gmock.h>

namespace Playtest
{
namespace
{

using Area::GuestEmotion;
using Base::Decimal;
using Kiv::Framework::FeedbackType;
using StageFramework::StaticDtos;

/// The TV's first source.
Engine::AudioSource& Narrator(Visit& visit)
{
    return visit.Thing("Tv").Get<Engine::AudioSource>();
}

// The tests compare this pointer with the one a widget holds, so a match means the very same
// loaded image and not merely a similar one.
std::shared_ptr<const Engine::Image> Baked(Visit& visit, const std::string& name)
{
    return visit.GetWorld().Get<Engine::Bundles>().Get<Engine::Image>(StageFramework::BundleNames::BackstageGeneral,
                                                                      name);
}

/// One frame each, which is faster than an asset loads.
void ClickQuickly(Visit& visit, const std::vector<std::string>& paths)
{
    // Goes straight to the Ui and steps a single frame, where Visit::Click plays the trainee's
    // click and then waits 0.2 seconds. That wait would give a pending load time to finish and
    // hide the case under test.
    for (const std::string& path : paths)
    {
        visit.GetWorld().Get<Engine::Ui>().Click(path);
        visit.GetWorld().Step();
    }
}

/// Leaves the TV and comes back, which is when it reads the user's progress.
void ComeBack(Visit& visit)
{
    visit.Click("Tv/header/leave");
    visit.StepUpToTv();
}

// Leaving halfway must not count as having seen the slides. After the early return the first slide
// is back, so "previous" is unusable, and the header offers no tutorial yet. Only closing the last
// slide marks the introduction as completed.
TEST(TvSlides, AreNarratedOneByOneAndShownOnlyUntilTheyAreClosed)
{
    Visit visit;
    visit.GoInside();
    visit.StepUpToTv();
    visit.Click("Tv/intro/next");
    ComeBack(visit);
    EXPECT_FALSE(visit.Widget("Tv/intro/previous").IsUsable()) << "walking away does not count, and starts anew";
    EXPECT_FALSE(visit.Shows("Tv/header/tutorial"));

    // Each pass checks the slide on show and then clicks on, so the seventh click closes the last
    // slide. That is why the narration is silent right after the loop and the preference is set.
    for (int slide = 1; slide <= 7; ++slide)
    {
        EXPECT_EQ(visit.Widget("Tv/intro/slide").Data().image, Baked(visit, "slide_" + std::to_string(slide)));
        EXPECT_TRUE(Narrator(visit).IsPlaying());
        EXPECT_TRUE(Narrator(visit).Clip()->Name().starts_with("intro_" + std::to_string(slide)));
        EXPECT_FALSE(visit.Text("Tv/intro/words").empty());
        visit.Click("Tv/intro/next");
    }
    EXPECT_FALSE(Narrator(visit).IsPlaying());
    EXPECT_TRUE(visit.Preferences().GetBool(StaticDtos::IntroductionCompleted));

    // With the introduction completed, the next step up to the TV skips the slides and lands on
    // the menu. Leaving also has to give the player its movement back.
    visit.Click("Tv/header/leave");
    EXPECT_EQ(visit.Text("Tv/screenSaver/hint"), "Click to choose a lesson");
    EXPECT_FALSE(visit.The<Player::PlayerBase>().IsMovementLocked());
    visit.StepUpToTv();
    EXPECT_TRUE(visit.Shows("Tv/menu"));
}

// Follows one narration through three situations: playing, paused by the trainee, and finished. A
// game pause may only hold a narration that was playing, and its end may not start one that was
// not.
TEST(TvSlides, AGamePauseHoldsTheNarrationButNeverStartsIt)
{
    Visit visit;
    visit.GoInside();
    visit.StepUpToTv();
    const auto pauseTheGame = [&] {
        // Pause and Resume take the same argument. The 30 seconds pass while the game is paused,
        // and the 0.1 second after Resume is all that the narration may gain.
        visit.GetWorld().Get<Pause::PauseManager>().Pause(1);
        visit.Wait(30);
        visit.GetWorld().Get<Pause::PauseManager>().Resume(1);
        visit.Wait(0.1);
    };

    // If the clip stands at 2.0 before the pause, it must stand near 2.1 after it. Had it run on
    // during the pause, it would be 30 seconds further or at its end.
    const float before = Narrator(visit).Position();
    pauseTheGame();
    EXPECT_NEAR(Narrator(visit).Position(), before + 0.1f, 0.05f);
    // An empty state means that the button is not highlighted. It lights up once the narration has
    // ended, as the last check shows, so a pause must not be taken for the end.
    EXPECT_EQ(visit.Widget("Tv/intro/next").State(), "");

    // Now the trainee has paused the narration, so the end of the game's pause must leave it
    // paused. "play" then continues from where it was, beyond the earlier position, while
    // "restart" goes back to the beginning.
    visit.Click("Tv/intro/pause");
    pauseTheGame();
    EXPECT_FALSE(Narrator(visit).IsPlaying());
    visit.Click("Tv/intro/play");
    EXPECT_GT(Narrator(visit).Position(), before);
    visit.Click("Tv/intro/restart");
    // The click itself waits 0.2 seconds, so the clip has already moved a little and cannot be
    // compared with zero.
    EXPECT_LT(Narrator(visit).Position(), 0.5f);

    // Long enough for the restarted clip to run out. A finished narration must stay silent after a
    // game pause, and the highlight on "next" must survive it.
    visit.Wait(20);
    pauseTheGame();
    EXPECT_FALSE(Narrator(visit).IsPlaying());
    EXPECT_EQ(visit.Widget("Tv/intro/next").State(), "highlighted");
}

// A picture made for the exact locale wins over one marked All, which serves as the fallback. So
// nl_NL gives "dutch" although "any" fits too, and en_US gives "any".
TEST(TvSlides, APictureIsChosenByLocaleAndMustBeUnambiguous)
{
    using enum Area::Locales;
    const Area::SlideData slide{"intro", {{"any", All}, {"dutch", nl_NL}, {"one", ar_JO}, {"other", ar_JO}}};
    EXPECT_EQ(slide.SpriteFor("nl_NL"), "dutch");
    EXPECT_EQ(slide.SpriteFor("en_US"), "any");
    // Two pictures claim ar_JO, and the lookup throws instead of taking the first of them or
    // falling back to "any". A slide without pictures throws as well.
    EXPECT_ANY_THROW((void)slide.SpriteFor("ar_JO"));
    EXPECT_ANY_THROW((void)Area::SlideData().SpriteFor("en_US"));
}

// Clips and pictures arrive some frames after they are asked for. Each part changes the selection
// or closes the panel before that, then waits half a second and checks that only the latest choice
// took effect.
TEST(Tv, DiscardsWhatArrivesForAnEarlierSelectionOrAClosedPanel)
{
    Visit visit;
    visit.Finish("module1level1", {1}, {{"Amber", 1, "a"}, {"Hendrik", 1, "b"}, {"Danielle", 1, "c"}});
    visit.GoInside();
    visit.StepUpToTv();
    // "next" asks for another slide's narration, and "stop" closes the slides one frame later. The
    // clip that arrives afterwards must not start playing.
    ClickQuickly(visit, {"Tv/intro/next", "Tv/intro/stop"});
    visit.Wait(0.5);
    EXPECT_FALSE(Narrator(visit).IsPlaying());

    // One course on and straight back again. The picture of the course passed over must not show,
    // neither at once nor after its load has finished, when the first course's picture has to be
    // there.
    ClickQuickly(visit, {"Tv/menu/next", "Tv/menu/previous"});
    EXPECT_NE(visit.Widget("Tv/menu/picture").Data().image, Baked(visit, "course_ORVTarvoloContact"));
    visit.Wait(0.5);
    EXPECT_EQ(visit.Widget("Tv/menu/picture").Data().image, Baked(visit, "course_ORVTarvoloGreeting"));

    visit.Click("Tv/menu/tabs/0/button");
    visit.Click("Tv/menu/lessonResult");
    // Two quick steps go from Amber past Hendrik to Danielle. Three guests are needed so that the
    // one in the middle has a portrait of its own that could arrive late.
    ClickQuickly(visit, {"Tv/feedback/next", "Tv/feedback/next"});
    EXPECT_NE(visit.Widget("Tv/feedback/guest/portrait").Data().image, Baked(visit, "portrait_Hendrik"));
    visit.Wait(0.5);
    EXPECT_EQ(visit.Widget("Tv/feedback/guest/portrait").Data().image, Baked(visit, "portrait_Danielle"));
}

TEST(Tv, TheClickThatLeavesItDoesNotSelectItAgain)
{
    Visit visit;
    visit.GoToMenu();
    // The interaction is given in the same frame as the click on "leave", before the world steps.
    // If the TV took it as a new selection, the trainee would be back at it and the screen saver
    // would be gone a second later.
    visit.trainee.controls.Interact();
    ClickQuickly(visit, {"Tv/header/leave"});
    visit.Wait(1);
    EXPECT_TRUE(visit.Shows("Tv/screenSaver"));
}

// Covers a user without courses and a user whose only course is unknown to the catalogue. In both
// cases using the TV must leave the screen saver up and the player free to move, or the trainee
// would be stuck before an empty menu.
TEST(Tv, TakesNoFocusWithoutACourseThatTheCatalogueKnows)
{
    for (const std::vector<std::string>& courses : {std::vector<std::string>{}, {"Knitting"}})
    {
        // Declared before the visit so that it is destroyed after it, because the visit's options
        // point to this platform's gateway. The user and password are those of an account that
        // Platform adds.
        const Platform platform(courses);
        Visit visit(platform.options, "ann", "secret");
        visit.GoInside();
        visit.StepUpToTv();
        EXPECT_EQ(visit.Text("Tv/screenSaver/hint"), "No courses available at this time.");
        EXPECT_TRUE(visit.Shows("Tv/screenSaver"));
        EXPECT_FALSE(visit.The<Player::PlayerBase>().IsMovementLocked());
    }
}

// Walks the menu from the first course, where "previous" is unusable, to the last, where "next"
// is, and picks each visible tab on the way. The comparison ignores order but not number, so a
// lesson offered twice fails just like a missing one.
TEST(TvMenu, OffersEveryLessonOfEveryCourse)
{
    Visit visit;
    visit.GoToMenu();
    EXPECT_FALSE(visit.Widget("Tv/menu/previous").IsUsable());
    EXPECT_EQ(visit.Text("Tv/header/course"), "1. GREETING THE CUSTOMER");

    std::vector<std::string> offered;
    for (bool isLast = false; !isLast;)
    {
        EXPECT_TRUE(visit.Widget("Tv/menu/picture").Data().image);
        for (const auto& tab : dynamic_cast<Engine::List&>(visit.Widget("Tv/menu/tabs")).Rows())
        {
            if (!tab->IsShown())
                continue;
            // The tab that is already selected needs no click. Either way, the lesson is then read
            // from the shared TVSelection and not from the tab's text.
            if (tab->State() != "selected")
                visit.Click(tab->Path() + "/button");
            EXPECT_TRUE(visit.Widget("Tv/menu/start").IsUsable());
            offered.push_back(visit.GetWorld().Get<Area::TVSelection>().SelectedLevel->LessonId);
        }
        isLast = !visit.Widget("Tv/menu/next").IsUsable();
        if (!isLast)
            visit.Click("Tv/menu/next");
    }
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(AllLessons()));
}

// The whole first course is passed. In the second, level 1 is passed, level 2 is not played and
// level 3 has failed with 0.1. The menu must therefore open on level 2, the first lesson still to
// do, and the second course has no result to show yet.
TEST(TvMenu, OpensOnWhatIsLeftToDoAndShowsEachLessonsResult)
{
    Visit visit;
    for (const char* lesson : {"1level1", "1level2", "1level3", "1level4", "1level5", "2level1"})
        visit.Finish(std::string("module") + lesson, {1});
    visit.Finish("module2level3", {0.1});
    Area::TVManager::OnLogout(visit.GetWorld());
    visit.GoToMenu();
    EXPECT_EQ(visit.Text("Tv/header/course"), "2. STARTING A CONVERSATION");
    EXPECT_EQ(visit.Text("Tv/menu/lesson"), "Level 2");
    EXPECT_FALSE(visit.Widget("Tv/menu/courseResult").IsUsable());

    const struct
    {
        std::string tab, star, start;
    } cases[] = {{"0", "passed", "Play again"}, {"1", "notAttempted", "Start"}, {"2", "failed", "Try again"}};
    // Tabs count from 0, so tab 1 is the unplayed level 2. It alone has no result to open, while
    // the failed lesson does have one.
    for (const auto& c : cases)
    {
        visit.Click("Tv/menu/tabs/" + c.tab + "/button");
        EXPECT_EQ(visit.Widget("Tv/menu/tabs/" + c.tab + "/star").State(), c.star);
        EXPECT_EQ(visit.Text("Tv/menu/start"), c.start);
        EXPECT_EQ(visit.Widget("Tv/menu/lessonResult").IsUsable(), c.star != "notAttempted");
    }
    // The loop ended on tab 2. Coming back keeps that choice and does not jump to level 2 again.
    ComeBack(visit);
    EXPECT_EQ(visit.Text("Tv/menu/lesson"), "Level 3");
}

TEST(TvMenu, TheHeaderRestartsTheTutorial)
{
    Visit visit;
    // Set beforehand, so that finding it false at the end shows that the click has cleared it.
    visit.Preferences().SetBool(StaticDtos::TutorialLevelCompleted, true);
    visit.GoToMenu();
    visit.Click("Tv/header/tutorial");
    App::WaitForScene(visit.game, App::kTutorialScene);
    EXPECT_FALSE(visit.Preferences().GetBool(StaticDtos::TutorialLevelCompleted));
    EXPECT_FALSE(visit.Preferences().GetBool(StaticDtos::IntroductionCompleted));
}

TEST(TvFeedback, AGuestsFaceFollowsTheScoreButOnlyAPassMakesItHappy)
{
    const struct
    {
        int percent;
        bool isPassed;
        GuestEmotion expected;
    } cases[] = {{64, true, GuestEmotion::Sad},      {65, true, GuestEmotion::Neutral},
                 {75, true, GuestEmotion::Happy},    {96, true, GuestEmotion::Happy},
                 {97, true, GuestEmotion::Thrilled}, {99, false, GuestEmotion::Neutral}};
    for (const auto& c : cases)
        EXPECT_EQ(Area::EmotionOf(Decimal(c.percent, 2), c.isPassed), c.expected) << c.percent;
}

TEST(TvFeedback, TheGaugeShowsTheMeanAndCapsTheObjectivesOfAFailedLesson)
{
    Visit visit;
    visit.GoToMenu();
    // Five clicks lead from the first course to the sixth, which holds the demo lesson.
    for (int course = 0; course < 5; ++course)
        visit.Click("Tv/menu/next");

    // The first demo lesson has five objectives, each with a threshold of 0.65.
    const struct
    {
        std::vector<double> scores;
        // Finish repeats the last score. The first case is 0.75 and four times 1, a mean of 4.75 /
        // 5 = 0.95. The second is 0.9, 0.9 and three times 0.3, which fails, so each 0.9 counts as
        // 0.65: (0.65 + 0.65 + 0.9) / 5 = 0.44, where the plain mean would be 0.54.
        float value;
    } cases[] = {{{0.75, 1}, 0.95f}, {{0.9, 0.9, 0.3}, 0.44f}};
    for (const auto& c : cases)
    {
        visit.Finish("demolevel1", c.scores);
        ComeBack(visit);
        visit.Click("Tv/menu/lessonResult");
        // The needle goes from -90 degrees at 0 to 90 at 1, so 0.95 stands at 81 degrees and 0.44
        // at -10.8.
        EXPECT_NEAR(visit.Widget("Tv/feedback/gauge").Angle(), 180 * c.value - 90, 0.01f);
        EXPECT_EQ(visit.Text("Tv/feedback/next"), "Close") << "there are no guests to go through";
        visit.Click("Tv/feedback/next");
    }
}

// Three ways lead into the feedback. After a round in an unfinished course it goes on to the menu,
// after a round that completes the course it goes on to the scores, and when opened from the menu
// it returns there, even though the course has an outcome.
TEST(TvFeedback, LeadsToTheScoresOnlyAfterARoundThatGivesTheCourseAnOutcome)
{
    Visit visit;
    visit.GoToMenu();
    const auto comeBackFromARound = [&] {
        // This flag is what makes the TV treat the return as the end of a round and open on the
        // feedback. Without it, ComeBack leads to the menu.
        visit.GetWorld().Get<Score::ScoreManager>().IsEndScoreCalculated = true;
        ComeBack(visit);
    };

    visit.Finish("module1level1", {0.8}, {{"Amber", 1, "Fine.", FeedbackType::Tip}},
                 {{"coach", 0, "Good.", FeedbackType::Top}, {"coach", 0, "Smile.", FeedbackType::Tip}});
    comeBackFromARound();
    EXPECT_EQ(visit.Widget("Tv/feedback/guest/emotion").State(), "Neutral");
    visit.Click("Tv/feedback/coachTab/button");
    EXPECT_FALSE(visit.Shows("Tv/feedback/guest"));
    EXPECT_EQ(visit.Text("Tv/feedback/coach/lines/1"), "Smile.");
    EXPECT_EQ(visit.Widget("Tv/feedback/coach/lines/1").State(), "Tip");
    visit.Click("Tv/feedback/next");
    EXPECT_TRUE(visit.Shows("Tv/menu"));

    // Level 1 is stored again and the other four are added, so all five lessons of the course now
    // have a result. Each one scores 0.8, which makes the total and the first objective 0.8 too.
    for (const char* level : {"1", "2", "3", "4", "5"})
        visit.Finish(std::string("module1level") + level, {0.8});
    comeBackFromARound();
    visit.Click("Tv/feedback/next");
    ASSERT_TRUE(visit.Shows("Tv/score"));
    EXPECT_TRUE(visit.Text("Tv/score/verdict").starts_with("Congratulations!"));
    EXPECT_FLOAT_EQ(visit.Widget("Tv/score/total").Data().value, 0.8f);
    EXPECT_FLOAT_EQ(visit.Widget("Tv/score/objectives/0").Data().value, 0.8f);

    visit.Click("Tv/score/close");
    visit.Click("Tv/menu/lessonResult");
    visit.Click("Tv/feedback/next");
    EXPECT_TRUE(visit.Shows("Tv/menu"));
}

// Fills the feedback and score panels from a completed course, then opens both for a course
// without results. Whatever they still show would be left over from the first.
TEST(TvFeedback, AResultWithoutScoresLeavesNothingOfTheOneBefore)
{
    Visit visit;
    visit.GoToMenu();
    for (const char* level : {"1", "2", "3", "4", "5"})
        visit.Finish(std::string("module1level") + level, {1}, {{"Amber", 1, "Fine."}}, {{"coach", 0, "Good."}});
    ComeBack(visit);
    visit.Click("Tv/menu/courseResult");
    visit.Click("Tv/score/close");
    visit.Click("Tv/menu/lessonResult");
    // An assertion, because the checks below prove nothing unless the gauge has first stood at its
    // full 90 degrees.
    ASSERT_EQ(visit.Widget("Tv/feedback/gauge").Angle(), 90);

    ComeBack(visit);
    visit.Click("Tv/menu/next");
    // Shown directly through the manager, since the menu's result button cannot be used for a
    // lesson that was not attempted.
    visit.The<Area::TVManager>().ShowPanel(Area::Panel::Feedback);
    EXPECT_EQ(visit.Widget("Tv/feedback/gauge").Angle(), -90);
    // Rows are named by their index, so the absence of "0" means that the list is empty.
    EXPECT_FALSE(visit.Widget("Tv/feedback/tabs").Find("0") || visit.Widget("Tv/feedback/coach/lines").Find("0"));

    visit.The<Area::TVManager>().ShowPanel(Area::Panel::Score);
    EXPECT_EQ(visit.Widget("Tv/score/total").Data().value, 0);
    EXPECT_FALSE(visit.Widget("Tv/score/objectives").Find("0"));
    EXPECT_EQ(visit.Widget("Tv/score/verdict").State(), "failed");
}

} // namespace
} // namespace Playtest
