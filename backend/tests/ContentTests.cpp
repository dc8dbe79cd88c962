/*
 * Checks the shipped content and the lookups over it: table sizes and links between tables, the
 * errors for unknown ids, and what changes with the run mode. Expectations are partly read
 * straight from the shared database, while results come through a fresh trainer; tests that need
 * other content edit a local set of tables and build from that. The exact numbers and texts
 * describe the shipped tables, so a change of content has to change them too.
 */
#include "backend/CaseInitializers.h"
#include "backend/tests/Backends.h"
#include "base/Errors.h"
#include "framework/clients/RuqHubClient.h"
#include "framework/randoms/RandomProviders.h"
#include "framework/session/IBackendSession.h"
#include "framework/session/Menu.h"

#include <gmock/gmock.h>

#include <set>

using namespace Zel::Trainer::Backend;
using Base::Decimal;
using testing::ElementsAre;
using testing::ThrowsMessage;

namespace
{

const ConfigDatabaseBase& Shipped()
{
    return TrainerBackend::Database()->Tables();
}

// The label tests use these two as a base and a derived class. The unnamed namespace shows in
// their demangled names, which the rows must spell the same way.
struct Door
{
};
struct LessonDoor : Door
{
};

} // namespace

TEST(Tables, HaveAllTheirRows)
{
    const auto& t = Shipped();
    const std::pair<std::size_t, std::size_t> counts[] = {
        {t.Cases.size(), 30},          {t.Courses.size(), 7},
        {t.FwLabels.size(), 148},      {t.Emotions.size(), 6},
        {t.Gestures.size(), 8},        {t.Guests.size(), 12},
        {t.Labels.size(), 0},          {t.LessonObjectives.size(), 274},
        {t.Lessons.size(), 30},        {t.Locales.size(), 1},
        {t.Menu.size(), 30},           {t.Objectives.size(), 14},
        {t.ScoreRules.size(), 40},     {t.CoachFeedback.size(), 39},
        {t.GuestFeedback.size(), 456}, {t.CastingGuests.size(), 108},
        {t.CastingTasks.size(), 0},    {t.Dialogs.size(), 2184},
        {t.Motives.size(), 3},         {t.Characteristics.size(), 11},
        {t.Targets.size(), 50},        {t.Tags.size(), 36},
        {t.DialogTags.size(), 143},    {t.Categories.size(), 13},
        {t.PoiTargets.size(), 50}};
    // The loop variable is a reference, so its address less the start of the array gives the
    // position: the first pair is reported as table 1.
    for (const auto& count : counts)
        EXPECT_EQ(count.first, count.second) << "table " << &count - counts + 1;

    // Counts lines by speaker, with null for those that belong to no guest. The parts add up to
    // the whole table: 804 + 12 × 115 = 2184.
    std::map<std::optional<int>, int> lines;
    for (const auto& line : t.Dialogs)
        ++lines[line.GuestID];
    EXPECT_EQ(lines[std::nullopt], 804);
    for (const auto& guest : t.Guests)
        EXPECT_EQ(lines[guest.GuestID], 115) << guest.Guest;
}

TEST(Tables, KeepTextsAndDecimalsAsWritten)
{
    const Backends trainer;
    EXPECT_EQ(trainer.facade->GetLabel(FwLabel::GenderMale), "Man ");
    EXPECT_EQ(trainer.facade->GetLabel(FwLabel::ErrorHeader), "Oops…");
    EXPECT_EQ(trainer.facade->GetLabel(FwLabel::Version), std::nullopt);
    EXPECT_EQ(trainer->GetCourse("kiv_dev").Intro, std::nullopt);
    EXPECT_EQ(trainer->GetMenu("development")->Completed, std::nullopt);
    EXPECT_EQ(trainer->GetCoachFeedback(ScoreRule::DoNotRepeat)->Tip,
              R"(At "Kestrow", we take all customers seriously. So don't act like they're crazy!)");

    const auto& exam = *TrainerBackend::Database()->LessonScoreConfigs().Find("ORVTarvoloExam")->Find("examlevel2");
    EXPECT_EQ(exam.ExamThreshold.ToString(), "0.65");
    EXPECT_EQ(exam.ObjectivesThreshold.ToString(), "0.85");
    EXPECT_EQ(exam.ExamWeight->ToString(), "1");
    // The scale is part of the value as written: 1.00 stays distinct from the plain 1 above when
    // printed.
    EXPECT_EQ(trainer->GetMenu("module1level1")->ObjectivesThreshold.ToString(), "1.00");
}

TEST(Lessons, EachYieldsItsCastObjectivesAndThresholds)
{
    const Backends trainer;
    std::size_t appearances = 0;
    for (const auto& row : Shipped().Lessons)
    {
        SCOPED_TRACE(row.Lesson);
        const auto cast = trainer->GetGuestData(row.Lesson);
        // Summed over the lessons, the casts must account for the whole casting table; a visit
        // without a lesson would leave the total short.
        appearances += cast.size();
        EXPECT_FALSE(cast.empty());
        EXPECT_TRUE(std::ranges::is_sorted(cast, {}, &GuestPm::SpawnInterval));
        EXPECT_TRUE(trainer->GetTaskData(row.Lesson).empty());
        EXPECT_EQ(trainer->GetCaseDefinition(row.Case)->NumberOfSeeds, 1);
        EXPECT_FALSE(trainer->GetCourse(trainer->GetMenu(row.Lesson)->Course).Title.empty());

        EXPECT_GE(trainer->GetObjectives(row.Lesson).size(), 5u);
        for (const auto& judged : trainer->GetObjectives(row.Lesson))
        {
            // Passing the name instead of the value also tests the way from an objective to text
            // and back.
            const std::string name = Base::NameOf(judged.Objective);
            EXPECT_EQ(trainer->GetLessonObjectiveThreshold(row.Lesson, name), Decimal(65, 2));
            EXPECT_FALSE(trainer->GetObjectiveTitle(name).empty());
            EXPECT_FALSE(trainer->GetScoreRules(judged.Objective).empty());
        }
    }
    EXPECT_EQ(appearances, Shipped().CastingGuests.size());
}

TEST(Lessons, ACastJoinsTheCharacterWithItsPart)
{
    // The temporary back-end is gone after this statement; the cast remains usable because it owns
    // its strings.
    const auto cast = Backends()->GetGuestData("examlevel3");
    std::vector<std::string> names;
    for (const auto& guest : cast)
        names.push_back(guest.Guest);
    ASSERT_THAT(names, ElementsAre("Danielle", "Jeffrey", "Sami", "Kenny", "Sharon"));

    EXPECT_EQ(cast[0].Characteristic, Characteristic::Cough);
    // FieldsAre compares by position, in the declaration order of GuestPm: id, names, spawn
    // interval, motive, target, the two optional traits, patience, then the texts and the flag.
    EXPECT_THAT(cast[3],
                testing::FieldsAre(51, "Kenny", testing::StartsWith("Kenny "), 270, Motive::Dependent, Target::Skibril,
                                   std::nullopt, std::nullopt, 1.7f, "formal", "mr", "male", true));
}

TEST(Lessons, ARecastLessonLeavesTheShippedOneAlone)
{
    ConfigDatabaseBase tables;
    tables.Recast("module4level1",
                  {{.GuestID = 57, .Motive = Motive::Complain, .Target = Target::Survivalmes},
                   {.GuestID = 39, .Target = Target::Schaatsen, .Characteristic = Characteristic::Wound}},
                  {{.TaskTypeID = 2, .TaskType = "Clean", .Intensity = 3}});
    const Backends trainer(tables);

    const auto cast = trainer->GetGuestData("module4level1");
    ASSERT_EQ(cast.size(), 2u);
    EXPECT_EQ(cast[0].Motive, Motive::Complain);
    EXPECT_EQ(cast[1].Characteristic, Characteristic::Wound);
    EXPECT_THAT(trainer->GetTaskData("module4level1"), ElementsAre(testing::FieldsAre(2, "Clean", 3)));
    EXPECT_EQ(Backends()->GetGuestData("module4level1").front().Guest, "Johnny");
}

TEST(Feedback, EveryGuestHasWordsOfItsOwnForEveryRule)
{
    const Backends trainer;
    std::set<std::string_view> tips, tops;
    for (const auto rule : Base::ValuesOf<ScoreRule>())
    {
        SCOPED_TRACE(Base::NameOf(rule));
        // Comparing two conditions tests both directions: this one rule has no coach row, and the
        // others must have one.
        EXPECT_EQ(trainer->GetCoachFeedback(rule) == nullptr, rule == ScoreRule::StartSubtleOnce);
        for (const auto& guest : Shipped().Guests)
        {
            const auto* row = trainer->GetGuestFeedback(guest.GuestID, rule);
            // Guests comment on the rules outside TaskExecution, and the table's 456 rows are 12
            // guests times 38 rules. A null row that was expected is skipped below.
            ASSERT_EQ(row == nullptr, trainer->GetScoreRule(rule)->Objective == Objective::TaskExecution);
            if (!row)
                continue;
            tips.insert(row->Tip);
            tops.insert(row->Top);
        }
    }
    // An empty top means no praise, so it is removed before the distinct praises are counted.
    tops.erase("");
    EXPECT_FALSE(tips.contains(""));
    EXPECT_EQ(tips.size(), 443u);
    EXPECT_EQ(tops.size(), 204u);
}

TEST(Products, EachHasOneCategory)
{
    const auto products = Backends()->GetProducts();
    // GetCategory accepts a product only when its row is unique, so an equal count means that each
    // Target is listed once.
    ASSERT_EQ(products.size(), Base::ValuesOf<Target>().size());
    for (const auto& product : products)
        EXPECT_EQ(TrainerBackend::GetCategory(product.Product), product.Category);
    EXPECT_EQ(TrainerBackend::GetCategory(Target::Zakmes), Category::Tools);
}

TEST(TrainerBackend, UnknownIdsRaiseOrGiveNone)
{
    const Backends trainer;
    EXPECT_THAT([&] { (void)trainer->GetGuestData("nope"); },
                ThrowsMessage<Base::MissingItemError>("No lesson found with id: nope"));
    EXPECT_THAT([&] { (void)trainer->GetCaseDefinition("nope"); },
                ThrowsMessage<Base::MissingItemError>("Can't find case with id: nope"));
    // A number parses without a range check, so this one fails at the search for a title. The word
    // "address" further down is neither a name nor a number and fails in the parsing.
    EXPECT_THAT([&] { (void)trainer->GetObjectiveTitle("99"); },
                ThrowsMessage<Base::NotImplementedError>("Couldn't find objective: 99"));
    EXPECT_THROW((void)trainer->GetTaskData("Module1Level1"), Base::MissingItemError);
    EXPECT_THROW((void)trainer->GetObjectiveTitle("address"), Base::InvalidArgumentError);
    // The name is valid, but this lesson doesn't judge that objective, so no row is found.
    EXPECT_THROW((void)trainer->GetLessonObjectiveThreshold("module1level1", "TreatComplaint"),
                 Base::InvalidOperationError);
    EXPECT_THROW((void)trainer->GetCourse("nope"), Base::InvalidOperationError);
    EXPECT_THROW((void)TrainerBackend::GetCategory(Target{}), Base::InvalidOperationError);

    EXPECT_EQ(trainer->GetObjectiveTitle("12"), "Reassuring them");
    EXPECT_EQ(trainer->GetMenu("nope"), nullptr);
    EXPECT_EQ(trainer->GetScoreRule(ScoreRule{40}), nullptr);
    EXPECT_EQ(trainer->GetGuestFeedback(1, ScoreRule::GreetOnce), nullptr);
}

TEST(ConfigDatabase, RefusesALessonListedTwice)
{
    ConfigDatabaseBase tables;
    tables.Menu.push_back(tables.Menu.front());
    // Braces are needed: with parentheses the statement would declare a new variable called tables
    // instead of converting this one.
    EXPECT_THROW(ConfigDatabase{tables}, Base::InvalidArgumentError);
}

TEST(Cases, ALessonWithoutACaseIsItsVideos)
{
    ConfigDatabaseBase tables;
    // Two rows under one lesson id and without a Case make one definition, with the videos in row
    // order.
    tables.Lessons.push_back({.Lesson = "welcome", .Video = "one"});
    tables.Lessons.push_back({.Lesson = "welcome", .Video = "two"});
    const ConfigDatabase database(tables);
    const CaseDefinitionRepository cases(database);

    EXPECT_THAT(dynamic_cast<const VideoCaseDefinition&>(*cases.GetById("welcome")).Videos, ElementsAre("one", "two"));
    // The bare id "dev" counts as a development case, but "development" doesn't, although it
    // starts with the same letters; the second argument turns it into one.
    EXPECT_TRUE(cases.GetById("dev")->IsDevelopmentCase);
    EXPECT_FALSE(cases.GetById("development")->IsDevelopmentCase);
    EXPECT_TRUE(cases.GetById("development", true)->IsDevelopmentCase);
}

TEST(Cases, ADevelopmentInitializerTakesOnlyItsOwnCase)
{
    struct RushHour : DevLessonCaseInitializerBase
    {
        RushHour(const Zel::Trainer::Backend::CaseDefinition& definition, Kiv::Framework::IRandomProvider& random)
            : DevLessonCaseInitializerBase(definition, *TrainerBackend::Database(), random)
        {
        }
        std::string_view Description() const override { return "Rush hour"; }
        void Initialize() override {}
    };
    Kiv::Framework::PseudoRandomProvider random(1);
    // The first has what is needed: the prefix, the description with its case ignored, and the
    // development flag. The second lacks the flag and the third the prefix.
    EXPECT_TRUE(RushHour({"dev free: rush HOUR", true, 0}, random).IsValid());
    EXPECT_FALSE(RushHour({"dev free: Rush hour", false, 0}, random).IsValid());
    EXPECT_FALSE(RushHour({"Rush hour", true, 0}, random).IsValid());
}

TEST(Labels, TheGameInheritsCaptionsAndTheFrameworkDoesNot)
{
    ConfigDatabaseBase tables;
    tables.Labels = {{.Component = "(anonymous namespace)::Door", .Caption = "Open"},
                     {.Label = Label{2}, .Component = "(anonymous namespace)::Door", .Caption = "Locked"}};
    const ConfigDatabase database(tables);
    const Labels labels(tables.Labels);

    EXPECT_EQ(labels.GetLabel({typeid(LessonDoor), typeid(Door)}), "Open");
    EXPECT_EQ(labels.GetLabel({typeid(Door)}, Label{2}), "Locked");
    EXPECT_EQ(labels.GetLabel({typeid(Door)}, Label{3}), std::nullopt);
    EXPECT_EQ(database.LabelService().GetLabel(typeid(Door)), "Open");
    // The framework's "2" is looked up as the member _2, which isn't the name of Label{2}, so the
    // row found by value above isn't found here.
    EXPECT_EQ(database.LabelService().GetLabel(typeid(Door), "2"), std::nullopt);
    EXPECT_EQ(database.LabelService().GetLabel(typeid(LessonDoor)), std::nullopt);
}

TEST(TrainerBackend, TheRunModeChoosesThePlatformAndItsCourses)
{
    // Runs the request to its end before returning, so the ids are complete. Their order is kept,
    // and the comparison of the two modes below depends on it.
    const auto coursesIn = [](const Kiv::Framework::Modus& modus) {
        const Backends trainer({}, 1, modus);
        std::vector<std::string> ids;
        Base::RunToEnd(trainer.backend->Client().Get({"anna", "secret"}, [&](auto, auto state) {
            for (const auto& course : state.value().CourseData.value())
                ids.push_back(course.Id);
        }));
        return ids;
    };
    auto courses = coursesIn({.DemoActivated = true});
    EXPECT_EQ(courses.size(), 7u);
    courses.emplace_back("development");
    EXPECT_EQ(coursesIn({.Development = true}), courses);

    // The default mode gets the hub client. Just the type is examined, since a request would throw
    // on this platform.
    EXPECT_NE(dynamic_cast<Kiv::Framework::RuqHubClient*>(&Backends().backend->Client()), nullptr);
}

TEST(TrainerBackend, TheMenuShowsTheCoursesInSequence)
{
    const Backends trainer({}, 1, {.DemoActivated = true});
    Base::RunToEnd(trainer.facade->Login("anna", "secret", false, [](auto) {}));
    ASSERT_NE(trainer.facade->Session(), nullptr);

    std::vector<std::string> menu;
    for (const auto& course : trainer.facade->Session()->Wex->BuildMenu())
        menu.push_back(course.Id + " " + std::to_string(course.Items.TotalLessons));
    // The lesson totals add up to the 30 rows of the menu table: 5 + 7 + 7 + 5 + 3 + 2 + 1.
    EXPECT_THAT(menu,
                ElementsAre("ORVTarvoloGreeting 5", "ORVTarvoloContact 7", "ORVTarvoloFocus 7",
                            "ORVTarvoloExceedExpectations 5", "ORVTarvoloExam 3", "ORVTarvoloDemo 2", "kiv_dev 1"));
}
