/*
 * Answers the questions of the game and the framework from one content database, mostly by
 * filtering its tables and copying the matches. Creation ties together a database, a client that
 * suits the run mode and a private random sequence, then wraps the result in the framework's
 * facade. Conversations go from a dialog id to an expanded key and from there to a stored line,
 * with the guest's state filling the placeholder. The content stays constant after construction,
 * but the random sequence advances as variants are drawn.
 */
#include "backend/TrainerBackend.h"

#include "backend/CaseInitializers.h"
#include "backend/ConfigDatabase.h"
#include "backend/DialogAssetId.h"
#include "backend/Lookup.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "dialog/DialogChecks.h"
#include "dialog/DialogReactions.h"
#include "dialog/DialogStateMachineConfig.h"
#include "framework/Backend.h"
#include "framework/clients/AccountClient.h"
#include "framework/clients/RuqHubClient.h"
#include "framework/clients/RuqTestClient.h"
#include "framework/platform/IPlatform.h"
#include "framework/randoms/RandomProviders.h"
#include "framework/storage/ModusManager.h"

#include <fmt/core.h>

#include <limits>

namespace Zel::Trainer::Backend
{

namespace Framework = Kiv::Framework;

namespace
{

/// The course that the test client hands out in the development mode, beside those of the tables.
constexpr std::string_view kDevelopmentCourse = "development";

// Outside the development and demo modes the hub client is made, and the password goes unused.
// Otherwise the test client gets its own copies of the course ids.
std::unique_ptr<Framework::IRuqHubClient> ClientFor(const Framework::Modus& modus, Framework::IPlatform& platform,
                                                    const std::vector<CoursesRow>& rows, std::string testPassword)
{
    if (!modus.Development && !modus.DemoActivated)
        return std::make_unique<Framework::RuqHubClient>(platform);

    std::vector<std::string> courses;
    // Development mode drops repeated ids, so its extra course appears once even if the tables
    // already list it. Demo mode passes the rows on one for one.
    const auto add = [&](std::string_view course) {
        if (!modus.Development || std::ranges::find(courses, course) == courses.end())
            courses.emplace_back(course);
    };
    for (const auto& row : rows)
        add(row.Course);
    if (modus.Development)
        add(kDevelopmentCourse);
    return std::make_unique<Framework::RuqTestClient>(platform, std::move(courses), std::move(testPassword));
}

// Joins a character with one visit. The texts are copied into owned strings, so the result doesn't
// depend on the rows, and Patience goes from decimal to float, such as 1.7 to 1.7f.
GuestPm Cast(const GuestsRow& guest, const CastingGuestsRow& casting)
{
    return {
        .GuestId = guest.GuestID,
        .Guest = std::string(guest.Guest),
        .PersonalName = std::string(guest.PersonalName),
        .SpawnInterval = casting.SpawnInterval,
        .Motive = casting.Motive,
        .Target = casting.Target,
        .Characteristic = casting.Characteristic,
        .Personality = std::optional<std::string>(guest.Personality),
        .Patience = casting.Patience.ToFloat(),
        .Salutation = std::string(guest.Salutation),
        .Title = std::string(guest.Title),
        .Gender = std::string(guest.Gender),
        .CanComplement = casting.CanCompliment,
    };
}

// Tries names before numbers. A number isn't checked against the enumeration: "99" passes here and
// fails later, when no row matches it, whereas "address" is refused at once.
Objective ParseObjective(std::string_view text)
{
    if (const auto objective = Base::EnumNamed<Objective>(text))
        return *objective;
    if (const auto number = Base::ParseInt(text))
        return static_cast<Objective>(*number);
    throw Base::InvalidArgumentError(fmt::format("Not an objective: {}", text));
}

} // namespace

std::shared_ptr<Framework::IBackend> TrainerBackend::Create(Framework::IPlatform& platform,
                                                            const Framework::Modus& modus,
                                                            std::shared_ptr<TrainerBackend>& trainerBackend,
                                                            TrainerOptions options)
{
    // The caller keeps its old pair unless both of the new one can be made.
    const std::shared_ptr<TrainerBackend> trainer(new TrainerBackend(platform, modus, std::move(options)));
    auto facade = std::make_shared<Framework::Backend>(trainer, platform, modus.Development,
                                                       DevLessonsResolver::ResolveDevInitializers());
    trainerBackend = trainer;
    return facade;
}

// Members are initialised in their declaration order, which matters: the tables come from the
// database, and the client's course list is read from the tables. One number is drawn from the
// platform's provider as a seed, so later draws of variants don't shift the platform's own
// sequence.
TrainerBackend::TrainerBackend(Framework::IPlatform& platform, const Framework::Modus& modus, TrainerOptions options)
    : _database(options.database ? options.database : Database()), _tables(_database->Tables()), _cases(*_database),
      _client(ClientFor(modus, platform, _tables.Courses, std::move(options.testPassword))),
      _registrationClient(std::make_unique<Framework::AccountClient>(platform)),
      _variants(std::make_unique<Framework::PseudoRandomProvider>(
          platform.RandomProvider()->GetNext(std::numeric_limits<int>::max())))
{
}

// Defined here, where the headers of the clients are included, because a unique_ptr needs the
// complete type to destroy what it owns.
TrainerBackend::~TrainerBackend() = default;

const std::shared_ptr<const ConfigDatabase>& TrainerBackend::Database()
{
    static const auto database = std::make_shared<const ConfigDatabase>();
    return database;
}

// Lessons

const LocalesRow& TrainerBackend::GetCurrentLocale() const
{
    // Takes the first row in stored order; IsDefault isn't consulted.
    return Framework::EnumerableExtensions::First(_tables.Locales, "Locales");
}

const CoursesRow& TrainerBackend::GetCourse(std::string_view id) const
{
    return Single(_tables.Courses, Is(&CoursesRow::Course, id), "Courses");
}

const MenuRow* TrainerBackend::GetMenu(std::string_view lesson) const
{
    return FirstOrDefault(_tables.Menu, Is(&MenuRow::Lesson, lesson));
}

std::shared_ptr<const CaseDefinition> TrainerBackend::GetCaseDefinition(std::string_view caseId) const
{
    auto definition = _cases.Find(caseId);
    if (!definition)
        throw Base::MissingItemError(fmt::format("Can't find case with id: {}", caseId));
    return definition;
}

std::vector<GuestPm> TrainerBackend::GetGuestData(std::string_view lessonId) const
{
    // An unknown lesson raises in CaseIdOf, before the filter runs. Where returns copies, so
    // sorting them leaves the shared table untouched, and the stable sort keeps equal Sequence
    // values in stored order.
    auto castings = Where(_tables.CastingGuests, Is(&CastingGuestsRow::CaseId, _tables.CaseIdOf(lessonId)));
    std::ranges::stable_sort(castings, {}, &CastingGuestsRow::Sequence);

    std::vector<GuestPm> guests;
    // Each visit needs exactly one character with its GuestID; none or two raise instead of
    // leaving a gap in the cast.
    for (const auto& casting : castings)
        guests.push_back(Cast(Single(_tables.Guests, Is(&GuestsRow::GuestID, casting.GuestID), "Guests"), casting));
    return guests;
}

std::vector<TaskPm> TrainerBackend::GetTaskData(std::string_view lessonId) const
{
    std::vector<TaskPm> tasks;
    for (const auto& row : Where(_tables.CastingTasks, Is(&CastingTasksRow::CaseId, _tables.CaseIdOf(lessonId))))
        tasks.push_back({row.TaskTypeID, std::string(row.TaskType), row.Intensity});
    return tasks;
}

Labels TrainerBackend::Labels() const
{
    // The member function hides the class name Labels here, hence the qualification. The result
    // refers to the database's rows without owning them, so it must not outlive the database.
    return Backend::Labels(_tables.Labels);
}

// Products

std::vector<ProductPm> TrainerBackend::GetProducts() const
{
    std::vector<ProductPm> products;
    for (const auto& row : _tables.PoiTargets)
        products.push_back({row.Category, row.Target});
    return products;
}

Category TrainerBackend::GetCategory(Target target)
{
    // Being static, this reads the compiled-in content even when an instance was made with another
    // database.
    return Single(Database()->Tables().PoiTargets, Is(&PoiTargetsRow::Target, target), "PoiTargets").Category;
}

// Conversations

std::unique_ptr<Framework::DialogStateMachine> TrainerBackend::CreateDialogStateMachine(INpcState& npcState,
                                                                                        std::string_view lessonId) const
{
    std::vector<Objective> objectives;
    for (const auto& row : GetObjectives(lessonId))
        objectives.push_back(row.Objective);

    auto checks = std::make_unique<DialogChecks>(std::move(objectives), npcState);
    auto reactions = std::make_unique<DialogReactions>(npcState);
    return std::make_unique<DialogStateMachine>(
        std::make_unique<DialogStateMachineConfig>(std::move(checks), std::move(reactions)));
}

std::vector<DialogOptionPm> TrainerBackend::GetDialogOptions(const DialogStateMachine& stateMachine,
                                                             const INpcState& npcState) const
{
    std::vector<DialogOptionPm> options;
    for (const auto id : stateMachine.GetAvailableDialogOptions())
    {
        // SpokenAs affects the line alone: the tags and the returned id stay those of the original
        // option. One missing line raises for the whole list.
        const auto& line = GetDialogsRow(CreateDialogAssetId(SpokenAs(id), npcState));
        options.emplace_back(npcState.GuestId(), line, _database->Lines().TagsOf(id), id);
    }
    return options;
}

DialogOptionPm TrainerBackend::GetDialogReaction(const DialogStateMachine& stateMachine,
                                                 const INpcState& npcState) const
{
    const auto id = stateMachine.LastNpcReaction();
    if (!id)
        throw Base::InvalidOperationError("The guest has had nothing to react to");

    // The id is expanded once and the key reused, because a second expansion could draw another
    // variant than the one logged.
    const std::string key = CreateDialogAssetId(*id, npcState);
    Framework::LogService::Instance()->LogInfo("[TrainingBackend] Get dialog reaction: " + key);

    // SpokenAs may return a view of its argument, so the key has to be a named string that is
    // still alive here. The search is limited to this guest's lines, unlike the one for options.
    const auto* line = _database->Lines().FindOfGuest(npcState.GuestId(), SpokenAs(key));
    if (!line)
        throw Base::InvalidOperationError(fmt::format("Guest {} has no line {}", npcState.GuestId(), key));
    return {npcState.GuestId(), *line, _database->Lines().TagsOf(*id), *id};
}

const DialogsRow& TrainerBackend::GetDialogsRow(std::string_view dialogAssetId) const
{
    const auto* line = GetDialogsRowTest(dialogAssetId);
    if (!line)
        throw Base::NotImplementedError(
            fmt::format("Couldn't find DialogOption with dialogAssetId: {}", dialogAssetId));
    return *line;
}

const DialogsRow* TrainerBackend::GetDialogsRowTest(std::string_view dialogAssetId) const
{
    return _database->Lines().Find(dialogAssetId);
}

std::string TrainerBackend::CreateDialogAssetId(std::string_view dialogId, const INpcState& npcState) const
{
    // Although the method is const, expanding a random placeholder advances the generator behind
    // the pointer, so the order of calls decides which variants come out.
    return ExpandDialogId(dialogId, npcState, *_variants);
}

// Scoring

std::vector<LessonObjectivesRow> TrainerBackend::GetObjectives(std::string_view lessonId) const
{
    return Where(_tables.LessonObjectives, Is(&LessonObjectivesRow::Lesson, lessonId));
}

Base::Decimal TrainerBackend::GetLessonObjectiveThreshold(std::string_view lessonId,
                                                          std::string_view objectiveString) const
{
    const auto rows = GetObjectives(lessonId);
    // An objective that the lesson doesn't judge has no row here and raises InvalidOperationError,
    // even when its name is valid.
    return Single(rows, Is(&LessonObjectivesRow::Objective, ParseObjective(objectiveString)), "LessonObjectives")
        .Threshold;
}

std::string TrainerBackend::GetObjectiveTitle(Objective objective) const
{
    const auto* row = FirstOrDefault(_tables.Objectives, Is(&ObjectivesRow::Objective, objective));
    if (!row)
        throw Base::NotImplementedError("Couldn't find objective: " + Base::NameOf(objective));
    return std::string(row->Title);
}

std::string TrainerBackend::GetObjectiveTitle(std::string_view objectiveString) const
{
    return GetObjectiveTitle(ParseObjective(objectiveString));
}

std::vector<ScoreRulesRow> TrainerBackend::GetScoreRules(Objective objective) const
{
    return Where(_tables.ScoreRules, Is(&ScoreRulesRow::Objective, objective));
}

const ScoreRulesRow* TrainerBackend::GetScoreRule(ScoreRule scoreRule) const
{
    return FirstOrDefault(_tables.ScoreRules, Is(&ScoreRulesRow::ScoreRule, scoreRule));
}

const GuestFeedbackRow* TrainerBackend::GetGuestFeedback(int guestId, ScoreRule scoreRule) const
{
    const auto matches = [&](const GuestFeedbackRow& row) {
        return row.GuestID == guestId && row.ScoreRule == scoreRule;
    };
    // The pair of guest and rule must be unique: a doubled row raises here, while GetCoachFeedback
    // takes the first match.
    return SingleOrDefault(_tables.GuestFeedback, matches, "GuestFeedback");
}

const CoachFeedbackRow* TrainerBackend::GetCoachFeedback(ScoreRule scoreRule) const
{
    return FirstOrDefault(_tables.CoachFeedback, Is(&CoachFeedbackRow::ScoreRule, scoreRule));
}

// For the framework

std::shared_ptr<Framework::ICaseRunner> TrainerBackend::CreateCaseRunner(const Framework::ICaseDefinition&,
                                                                         std::shared_ptr<Framework::IRandomProvider>)
{
    return nullptr;
}

// The one database implements the framework, course and score interfaces, so these three
// references stay valid as long as this back-end holds it.
const Framework::IFrameworkConfig& TrainerBackend::FrameworkConfig() const
{
    return *_database;
}

const Framework::ICourseConfig& TrainerBackend::CourseConfig() const
{
    return *_database;
}

const Framework::IScoreConfig& TrainerBackend::ScoreConfig() const
{
    return *_database;
}

} // namespace Zel::Trainer::Backend
