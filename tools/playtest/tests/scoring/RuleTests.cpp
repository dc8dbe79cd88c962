/*
 * These tests play short visits to a shop guest and check which score each rule gives, then what
 * the lesson result and the feedback make of such scores. WithAmber rebuilds the lesson tables for
 * a single guest, and Perform turns each word of a Visit into an act of the trainee or a wait for
 * the guest. The scores come back as text such as "GreetOnce=0.5", which a table row can list
 * beside its steps. The later tests play whole rounds and read the stored result, and the last one
 * calls the feedback managers directly with scores made by hand.
 */
#include "app/Shortcuts.h"
#include "backend/ConfigDatabase.h"
#include "base/Text.h"
#include "game/guests/Npc.h"
#include "game/guests/contact/VisionController.h"
#include "game/guests/products/TaskManager.h"
#include "game/scoring/Feedback.h"
#include "game/scoring/LessonManager.h"
#include "game/scoring/ScoreManager.h"
#include "stage/TrainingGlobals.h"
#include "stage/logging/GameDataLogger.h"
#include "stage/navigation/Navigator.h"
#include "tools/playtest/Session.h"

#include <gmock/gmock.h>

using namespace Playtest;
using namespace Zel::Trainer::Backend;
using Base::Decimal;
using Kiv::Framework::FeedbackType;
using StageFramework::TrainingGlobals;

namespace
{

// WithAmber changes the tables of this lesson alone, so a test that uses its options has to enter
// this same lesson.
constexpr const char* kLesson = "module1level1";
// Serves both to cast the guest and to look up its feedback lines, so the content needs lines for
// this guest under GreetOnce and GoodbyeOnce.
constexpr int kAmber = 40;

/// A lesson that judges everything, but what it leaves out, with Amber as its only guest.
App::GameOptions WithAmber(Motive motive, std::optional<Characteristic> trait = {},
                           std::vector<CastingTasksRow> tasks = {}, std::optional<Objective> untrained = {})
{
    // Works on a copy of the tables that is moved into the ConfigDatabase at the end, so each
    // change has to be made before the return.
    ConfigDatabaseBase tables;
    // The lesson's own objectives go first. Otherwise the rows added below would stand beside them
    // and an objective could be listed twice, or stay in although it is the untrained one.
    std::erase_if(tables.LessonObjectives, [](const auto& row) { return row.Lesson == kLesson; });
    // An empty untrained equals no objective, so then each one is added. All get weight 1 and the
    // threshold 0.65, written as 65 with two decimals.
    for (const Objective objective : Base::ValuesOf<Objective>())
        if (objective != untrained)
            tables.LessonObjectives.push_back({kLesson, objective, 1, Decimal(65, 2)});
    tables.Recast(kLesson,
                  {{.GuestID = kAmber,
                    .Motive = motive,
                    .Target = Target::Hoofdlamp,
                    .Characteristic = trait,
                    .Patience = 3,
                    .CanCompliment = true}},
                  std::move(tasks));
    return {.seed = 3, .content = std::make_shared<ConfigDatabase>(std::move(tables))};
}

/// Stays where it is, and speaks as soon as the guest stands as the condition asks.
Routine CallOut(Trainee& trainee, Guest::Npc& guest, std::string option, bool (*when)(const INpcState&))
{
    // The loop has no limit of its own: it ends only when the option panel opens. As the trainee
    // does not walk, the guest has to come to stand as the condition asks by itself.
    while (!trainee.IsChoosing())
    {
        // The turn stands left of the && so that the view keeps following the guest in frames
        // where the condition does not hold yet. With the two swapped, the trainee would begin to
        // turn only once the condition held, and the moment could pass.
        if (trainee.TurnTowards(guest.VisionController().HeadTransform->Position()) < 2 && when(guest.State()))
            trainee.controls.Interact();
        // Hands control back so that the game can advance. Without it the loop would spin on one
        // and the same state.
        co_await Base::NextFrame();
    }
    // Lets the list's first moments pass before choosing.
    co_await Base::Seconds(0.25);
    // value() throws if the option is not on offer, so a wrong name in a step does not pass as
    // silence.
    co_await trainee.Choose(trainee.FindOption(option).value());
}

/// A step is an option to say, a phase or the guest's own product to wait for, or one of the blunders below.
void Perform(Session& session, Guest::Npc& guest, std::string_view step)
{
    // Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole step is the option.
    // "afar:HulpOpen" gives "HulpOpen".
    const std::string option(step.substr(step.find(':') + 1));
    // Phase names are tried first, so an option that shared its name with a phase could not be
    // said from a table.
    if (const auto phase = Base::EnumNamed<PhaseType>(step))
    {
        ASSERT_TRUE(session.RunUntil([&] { return guest.State().Phase() == phase; }, 600));
    }
    else if (step == "atProduct")
    {
        ASSERT_TRUE(session.RunUntil([&] { return guest.State().IsAtTargetLocation(); }, 600));
    }
    else if (step.starts_with("afar:"))
    {
        // Only the distance counts here, whereas "behind:" also needs the trainee to be out of the
        // guest's near view. The lambdas capture nothing, as CallOut takes a plain function
        // pointer.
        session.Play(CallOut(session.trainee, guest, option,
                             [](const INpcState& s) { return !s.IsWithinAddressingDistance(); }));
    }
    else if (step.starts_with("behind:"))
    {
        session.Play(CallOut(session.trainee, guest, option, [](const INpcState& s) {
            return !s.IsPlayerInNearView() && !s.IsWithinAddressingDistance();
        }));
    }
    else if (step == "dither")
    {
        // Opens the panel, holds the guest for 2.5 seconds and cancels, so the guest has been
        // addressed but nothing has been said.
        session.Play(session.trainee.Address(guest));
        session.Wait(2.5);
        session.Play(session.trainee.Click("Dialog/cancel"));
    }
    else if (step == "loiter")
    {
        // Stands 3 units in front of the guest, then looks at a spot 2 units to the guest's right,
        // so the trainee is near but neither looks at him nor speaks.
        session.Play(session.trainee.WalkTo(guest.NpcTransform().Position() + 3.0f * guest.NpcTransform().Forward()));
        session.Play(session.trainee.LookAt(Engine::Flattened(guest.NpcTransform().Position()) +
                                            2.0f * guest.NpcTransform().Right()));
        session.Wait(3);
    }
    else
    {
        session.Play(session.trainee.Say(guest, option));
    }
}

/// "Rule=0.5" for each rule that has a score.
std::vector<std::string> ScoresOf(const Score::ScoreRulesManager& set)
{
    // Rules without a score are skipped, so a missing entry means "not judged", which the tests
    // keep apart from "=0".
    std::vector<std::string> scores;
    for (const auto& rule : set.ScoreRules())
        if (rule->HasScore())
            scores.push_back(Base::NameOf(rule->Rule) + "=" + rule->Score().ToString());
    return scores;
}

struct Visit
{
    // Also becomes the name of the test, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Motive motive;
    std::optional<Characteristic> trait;
    // Words parted by single spaces and performed in this order. A literal that runs on over
    // several lines needs a space at each break, or two words melt into one.
    const char* steps;
    /// A rule without a value must have no score.
    const char* expected;
    // An objective to leave out of the lesson. Its default lets most rows omit it.
    std::optional<Objective> untrained = {};
};

// Each row checks just the rules it names. In SaidTwice, for instance, GroetPassend is both the
// first and the last step, so GreetOnce is expected at 0.5. Values are compared as text, so they
// must be written as the Decimal prints them, as in 0.6666667.
const Visit kVisits[] = {
    {"ByTheBook", Motive::Dependent, Characteristic::Bags,
     "GroetPassend Search HandenLeeg Meelopen OpenRonde1 MeelevenRonde1 OpenRonde2 SamenvattenOo GeefAdvies Leave "
     "AfscheidPassend",
     "AddressAllGuests=1 AddressAppropriate=1 GreetInTime=1 GreetOnce=1 GoodbyeInTime=1 GoodbyeOnce=1 "
     "GoodbyeWhenOpportunity=1 GreetFromCorrectDistance=1 SpeakFromCorrectDistance=1 LookAtGuestAtContact=1 "
     "SpeakToGuestAtEyeContact=1 OfferAssistanceObject=1 OfferAssistanceInTime=1 OfferHelpInTime=1 OfferHelp=1 "
     "AccompanyGuest=1 AnswerNeeds=1 AskQuestion=1 AskOpenQuestion=1 ReactOnPersonal=1 Summarise=1 StartSubtle=1 "
     "DoNotRepeat DoNotScareOff SpeakFromCorrectAngle OfferAssistanceCough OfferAssistanceWound SolveComplaint"},
    {"Ignored", Motive::Dependent, Characteristic::Bags, "loiter",
     "AddressAllGuests=0 OfferHelp=0 StartPersonal=0 OfferAssistanceObject=0 LookAtGuestAtContact=0 "
     "SpeakToGuestAtEyeContact=0 GreetOnce AccompanyGuest"},
    {"ClosedQuestions", Motive::Dependent, Characteristic::Cough,
     "Search HulpOpen Meelopen GeslotenRonde1 GeslotenRonde2 GeefAdvies Pay KlantHoest",
     "OfferHelpOpen=1 OfferHelpNotTooSoon=1 OfferHelpOnce=1 AskOpenQuestion=0 AskQuestion=1 "
     "Summarise=0 StartSubtle=0 OfferAssistanceCough=1 OfferAssistanceInTime=0"},
    {"AdviceWithoutAsking", Motive::Dependent, Characteristic::Cough, "Search OpGemakStellen Meelopen GeefAdvies",
     "StartSubtleOnce=1 AskQuestion=0 OfferAssistanceCough=0"},
    {"NoInterest",
     Motive::Dependent,
     {},
     "Search HulpOpen Meelopen OpenRonde1 GeefAdvies",
     "ReactOnPersonal=0 AskOpenQuestion=0.5"},
    {"PointedOut", Motive::Dependent, Characteristic::Wound, "Search HulpWondje WondjeGaatHet LocatieProductAanwijzen",
     "OfferAssistanceWound=1 AccompanyGuest=0 AnswerNeeds=1"},
    // Without questions to ask, thanks for the help are the only answer to a need named at the product.
    {"NeedAnsweredAtTheProduct",
     Motive::Dependent,
     {},
     "Search atProduct HulpOpen HulpAtTargetEinde",
     "AnswerNeeds=1",
     Objective::IdentifyNeeds},
    {"NeedLeftUnanswered", Motive::Dependent, Characteristic::Wound, "Search BenoemKenmerkPassend dither",
     "AnswerNeeds=0 OfferAssistanceWound=0 StartPersonal=1 StartPersonalAppropriate=1 StartPersonalInTime=1 "
     "StartPersonalOnce=1"},
    {"Pushy",
     Motive::Dependent,
     {},
     "HulpOpdringen Search HulpOpdringen HulpOpdringen HulpOpdringen HulpOpdringen",
     "OfferHelpNotTooSoon=0.8 OfferHelpOpen=0 DoNotRepeat=0 DoNotScareOff=0"},
    {"BadlyTimed",
     Motive::Independent,
     {},
     "BenoemKenmerkNietPassend BenoemKenmerkNietPassend AfscheidNietPassend AfscheidNietPassend Pay HulpOpen HulpOpen "
     "HulpOpen",
     "StartPersonalAppropriate=0 StartPersonalInTime=0 StartPersonalOnce=0.5 AddressAppropriate=0 GoodbyeInTime=0 "
     "GoodbyeOnce=0.5 OfferHelpInTime=0 OfferHelp AskQuestion"},
    {"SaidTwice",
     Motive::Independent,
     {},
     "GroetPassend OpGemakStellen OpGemakStellen Search HulpOpdringen HulpOpen KlantNietZoekendAfsluiting HulpOpen "
     "Leave dither GroetPassend",
     "GreetOnce=0.5 GreetInTime=0.5 StartSubtleOnce=0.5 GoodbyeWhenOpportunity=0 OfferHelpOnce=0.6666667"},
    {"Shouted",
     Motive::Dependent,
     {},
     "afar:GroetPassend afar:HulpOpen",
     "SpeakFromCorrectDistance=0 GreetFromCorrectDistance=0"},
    {"FromBehind", Motive::Dependent, {}, "behind:GroetPassend", "SpeakFromCorrectAngle=0"},
    {"ComplaintHeard",
     Motive::Complain,
     {},
     "GroetPassend VeerMee KlachtOpenVraag KlachtOplossen KlachtAfsluiting",
     "ShowEmpathy=1 ClarifyComplaint=1 SolveComplaint=1"},
    {"ComplaintBrushedOff",
     Motive::Complain,
     {},
     "GroetPassend VeerMee BenoemOnderzoek KlachtRustig",
     "ClarifyComplaint=0 SolveComplaint=0"},
    {"ComplaintWithoutSympathy", Motive::Complain, {}, "GroetPassend KlachtRustig", "ShowEmpathy=0"},
};

class Rules : public testing::TestWithParam<std::size_t>
{
};

} // namespace

// The parameter is an index into kVisits, so a new row becomes a test without further change.
INSTANTIATE_TEST_SUITE_P(Scoring, Rules, testing::Range<std::size_t>(0, std::size(kVisits)),
                         [](const auto& visit) { return kVisits[visit.param].name; });

TEST_P(Rules, JudgeWhatTheTraineeDid)
{
    const Visit& visit = kVisits[GetParam()];
    Session session(WithAmber(visit.motive, visit.trait, {}, visit.untrained));
    App::EnterLesson(session.game, kLesson);
    Guest::Npc& amber = session.Guest(0);
    // An ASSERT inside Perform leaves only Perform. The wrapper ends the test as well and names
    // the step, so that a half-played visit is not scored.
    for (const auto& step : Base::Split(visit.steps, ' '))
        ASSERT_NO_FATAL_FAILURE(Perform(session, amber, step)) << step;

    // Read straight after the last step, without playing the round to its end. Index 0 is Amber,
    // the only guest.
    const auto scores = ScoresOf(*session.GetWorld().Get<Score::ScoreManager>().GuestScores().at(0));
    for (const auto& word : Base::Split(visit.expected, ' '))
    {
        // The "=" keeps rules with a common beginning apart. In BadlyTimed, "OfferHelp" must have
        // no score while "OfferHelpInTime=0" is there: the search for "OfferHelp=" does not hit
        // the latter.
        const std::string expected(word);
        if (expected.find('=') != std::string::npos)
            EXPECT_THAT(scores, testing::Contains(expected));
        else
            EXPECT_THAT(scores, testing::Each(testing::Not(testing::StartsWith(expected + "="))));
    }
    EXPECT_THAT(session.game.Failures(), testing::IsEmpty());
}

TEST(Scoring, SideTasksFeedTheCoachButNeverTheResult)
{
    for (const Manner manner : {Manner::model, Manner::idle})
    {
        Session session(
            WithAmber(Motive::Independent, {},
                      {{.TaskTypeID = static_cast<int>(Products::TaskManager::TaskType::Clean), .Intensity = 4}}));
        App::EnterLesson(session.game, kLesson);
        const Round round = session.PlayRound(manner);

        // ElementsAre fixes both the number and the order of the entries. For the model manner the
        // second entry may be anything but "ExecuteTaskWhenTime=0".
        const auto scores = ScoresOf(*session.GetWorld().Get<Score::ScoreManager>().TaskScores());
        if (manner == Manner::idle)
            EXPECT_THAT(scores, testing::ElementsAre("ExecuteTaskWhenTime=0"));
        else
            EXPECT_THAT(scores, testing::ElementsAre("ExecuteTask=1", testing::Ne("ExecuteTaskWhenTime=0")));

        // The usage record has the side tasks as its last objective, while the lesson result must
        // not contain them.
        const auto* usage = session.GetWorld().Get<TrainingGlobals>().GameDataLogger->GetCurrentGameRoundDto();
        EXPECT_EQ(usage->LessonScore->ObjectiveScores->back().Objective, "TaskExecution");
        for (const auto& objective : round.result.LessonScore.value().Objectives.value())
            EXPECT_NE(objective.Id, "TaskExecution");
    }
}

TEST(Scoring, AnObjectiveWhoseRulesWeighNothingIsLeftOut)
{
    ConfigDatabaseBase tables;
    // Only the weights of the rules change; the lesson still has the objective. It must then be
    // missing from the result, not appear there with some score.
    for (ScoreRulesRow& row : tables.ScoreRules)
        if (row.Objective == Objective::Address)
            row.Weight = 0;
    Session session({.seed = 1, .content = std::make_shared<ConfigDatabase>(std::move(tables))});
    App::EnterLesson(session.game, kLesson);
    const Round round = session.PlayRound(Manner::model);

    ASSERT_TRUE(round.ended);
    std::vector<std::string> judged;
    for (const auto& objective : round.result.LessonScore.value().Objectives.value())
        judged.push_back(objective.Id);
    EXPECT_THAT(judged, testing::UnorderedElementsAre("Contact", "Approach"));
    EXPECT_THAT(session.game.Failures(), testing::IsEmpty());
}

TEST(Scoring, ARoundThatEndsWithoutItsUsageRecordIsStillStoredWithItsFeedback)
{
    Session session({.seed = 1});
    App::EnterLesson(session.game, kLesson);
    auto& globals = session.GetWorld().Get<TrainingGlobals>();
    // Sends the usage record off before the round is played, so that none is open when the round
    // ends.
    globals.GameDataLogger->SendLogData(0, true);
    const Round round = session.PlayRound(Manner::model);

    ASSERT_TRUE(round.Passed());
    const auto& said = round.result.GuestFeedback.value().at(0);
    EXPECT_EQ(said.Id, session.GetWorld().Single<Score::LessonManager>()->Guests().at(0)->Name());
    EXPECT_EQ(said.Type, FeedbackType::Top);
    EXPECT_NE(said.Feedback, "");
    EXPECT_EQ(round.result.CoachFeedback.value().at(0).Id, "coach");
    EXPECT_TRUE(session.GetWorld().Get<Score::ScoreManager>().IsEndScoreCalculated);
}

TEST(Scoring, ARoundThatEndsJustAfterALogoutIsKeptForItsUserOnly)
{
    Session session({.seed = 1});
    App::EnterLesson(session.game, kLesson);
    // The user is gone before the round is played. It must still end as passed and without
    // failures, but IsEndScoreCalculated stays false, where the test above expects true.
    session.GetWorld().Get<TrainingGlobals>().Backend->Logout();

    EXPECT_TRUE(session.PlayRound(Manner::model).Passed());
    EXPECT_THAT(session.game.Failures(), testing::IsEmpty());
    EXPECT_FALSE(session.GetWorld().Get<Score::ScoreManager>().IsEndScoreCalculated);
}

TEST(Feedback, AGuestPassesByItsTotalAndItsShareAndSpeaksOfWhatMatches)
{
    Session session({});
    App::LogIn(session.game);
    const TrainerBackend& content = *session.GetWorld().Get<TrainingGlobals>().TrainerBackend;
    // Makes an objective with a single rule, whose score is also the objective's. Its threshold is
    // 0.65.
    const auto scoreOf = [](ScoreRule rule, Decimal score, Decimal weight = 1) {
        return Score::ObjectiveScore{Objective::Address, score, weight, Decimal(65, 2), {{rule, score}}};
    };
    const auto greeting = scoreOf(ScoreRule::GreetOnce, 1);
    const auto goodbye = scoreOf(ScoreRule::GoodbyeOnce, 0);
    // The expected lines come from the same content the managers read, so the test holds when the
    // wording changes.
    const std::string top(content.GetGuestFeedback(kAmber, ScoreRule::GreetOnce)->Top);
    const std::string tip(content.GetGuestFeedback(kAmber, ScoreRule::GoodbyeOnce)->Tip);

    // The total is the weighted mean: (1 + 0) / 2 = 0.5, and (1 × 9 + 0 × 1) / 10 = 0.9. The last
    // case still gets a tip although 0.9 is above 0.65, since one of its two objectives failed.
    // With no scores, or only one of weight 0, there is nothing to judge: the total is 1 and the
    // line is empty.
    const struct
    {
        std::vector<Score::ObjectiveScore> scores;
        Decimal total;
        FeedbackType type;
        std::string line;
    } cases[] = {{{}, 1, FeedbackType::Top, ""},
                 {{scoreOf(ScoreRule::GoodbyeOnce, 0, 0)}, 1, FeedbackType::Top, ""},
                 {{greeting}, 1, FeedbackType::Top, top},
                 {{greeting, goodbye}, Decimal(5, 1), FeedbackType::Tip, tip},
                 {{scoreOf(ScoreRule::GreetOnce, 1, 9), goodbye}, Decimal(9, 1), FeedbackType::Tip, tip}};
    for (const auto& c : cases)
    {
        Kiv::Framework::GuestScoreDataDto record;
        const auto said =
            Score::GuestFeedbackManager(content, "module2level1").DetermineFeedback(kAmber, "Amber", c.scores, record);
        EXPECT_EQ(std::tie(said.Score, said.Type, said.Feedback), std::tie(c.total, c.type, c.line));
    }

    Kiv::Framework::LessonScoreDataDto record;
    // The one good score stands last, yet its praise must come first in the coach's feedback. Of
    // the three entries returned for these four scores, the middle one is left unchecked.
    const std::vector all{goodbye, scoreOf(ScoreRule::GreetInTime, 0), scoreOf(ScoreRule::GoodbyeInTime, 0), greeting};
    const auto coach =
        Score::CoachFeedbackManager(content, session.GetWorld().GetRandom()).DetermineFeedback(all, record);
    ASSERT_EQ(coach.size(), 3u);
    EXPECT_EQ(coach[0].Feedback, content.GetCoachFeedback(ScoreRule::GreetOnce)->Top);
    EXPECT_EQ(coach[2].Type, FeedbackType::Tip);
}
