#pragma once

#include "backend/CaseDefinitions.h"
#include "backend/Labels.h"
#include "backend/Rows.h"
#include "dialog/runtime/DialogStateMachine.h"
#include "model/INpcState.h"
#include "model/Records.h"

namespace Kiv::Framework
{
class IBackend;
class IPlatform;
struct Modus;
} // namespace Kiv::Framework

namespace Zel::Trainer::Backend
{

class ConfigDatabaseBase;

struct TrainerOptions
{
    /// The password that the test client takes in the demo and development modes. While empty, it takes none.
    std::string testPassword;
    /// Other content than the compiled-in, such as a test's own cast.
    std::shared_ptr<const ConfigDatabase> database;
};

/// The game's one way to the content: lessons, casts, conversations, score rules and feedback.
///
/// Rows handed out by pointer or reference live as long as the database. A null pointer means that there is no such
/// row; where a reference is promised, a missing or doubled row raises `InvalidOperationError` unless said otherwise.
class TrainerBackend final : public Kiv::Framework::ITrainerBackend
{
public:
    using DialogStateMachine = Kiv::Framework::DialogStateMachine;

    /// Makes a trainer back-end with the clients of this run mode, and returns the framework's facade around it.
    /// The variants of lines are seeded from the platform's random provider, so they replay when that does.
    [[nodiscard]] static std::shared_ptr<Kiv::Framework::IBackend> Create(
        Kiv::Framework::IPlatform& platform, const Kiv::Framework::Modus& modus,
        std::shared_ptr<TrainerBackend>& trainerBackend, TrainerOptions options = {});
    ~TrainerBackend() override;

    /// The compiled-in content. It is built at first use and never changes, so all games in a process share it.
    [[nodiscard]] static const std::shared_ptr<const ConfigDatabase>& Database();

    // Lessons. An unknown lesson has no objectives; asking for its guests or tasks raises `MissingItemError`.

    [[nodiscard]] const LocalesRow& GetCurrentLocale() const;
    [[nodiscard]] const CoursesRow& GetCourse(std::string_view id) const;
    [[nodiscard]] const MenuRow* GetMenu(std::string_view lesson) const;
    /// Raises `MissingItemError` for an unknown case.
    [[nodiscard]] std::shared_ptr<const CaseDefinition> GetCaseDefinition(std::string_view caseId) const;
    /// The cast, in the order in which it comes in.
    [[nodiscard]] std::vector<GuestPm> GetGuestData(std::string_view lessonId) const;
    [[nodiscard]] std::vector<TaskPm> GetTaskData(std::string_view lessonId) const;
    [[nodiscard]] Backend::Labels Labels() const;

    // Products

    [[nodiscard]] std::vector<ProductPm> GetProducts() const;
    [[nodiscard]] static Category GetCategory(Target target);

    // Conversations. A line that is missing for an option or a key raises `NotImplementedError`.

    /// The guest's state must outlive the machine.
    [[nodiscard]] std::unique_ptr<DialogStateMachine> CreateDialogStateMachine(INpcState& npcState,
                                                                               std::string_view lessonId) const;
    /// The lines of the options on offer, in the machine's order.
    [[nodiscard]] std::vector<DialogOptionPm> GetDialogOptions(const DialogStateMachine& stateMachine,
                                                               const INpcState& npcState) const;
    /// The guest's line for the machine's last reaction. Of a line with variants, each call draws one anew.
    [[nodiscard]] DialogOptionPm GetDialogReaction(const DialogStateMachine& stateMachine,
                                                   const INpcState& npcState) const;
    /// The line of any speaker with this key, ignoring case.
    [[nodiscard]] const DialogsRow& GetDialogsRow(std::string_view dialogAssetId) const;
    [[nodiscard]] const DialogsRow* GetDialogsRowTest(std::string_view dialogAssetId) const;
    /// The key of the line that a dialog id stands for with this guest.
    [[nodiscard]] std::string CreateDialogAssetId(std::string_view dialogId, const INpcState& npcState) const;

    // Scoring. An objective given as text is its name or number; any other text raises `InvalidArgumentError`.

    [[nodiscard]] std::vector<LessonObjectivesRow> GetObjectives(std::string_view lessonId) const;
    [[nodiscard]] Base::Decimal GetLessonObjectiveThreshold(std::string_view lessonId,
                                                            std::string_view objectiveString) const;
    /// Raises `NotImplementedError` for an objective without a title.
    [[nodiscard]] std::string GetObjectiveTitle(Objective objective) const;
    [[nodiscard]] std::string GetObjectiveTitle(std::string_view objectiveString) const;
    [[nodiscard]] std::vector<ScoreRulesRow> GetScoreRules(Objective objective) const;
    [[nodiscard]] const ScoreRulesRow* GetScoreRule(ScoreRule scoreRule) const;
    [[nodiscard]] const GuestFeedbackRow* GetGuestFeedback(int guestId, ScoreRule scoreRule) const;
    [[nodiscard]] const CoachFeedbackRow* GetCoachFeedback(ScoreRule scoreRule) const;

    // For the framework

    const Kiv::Framework::ICaseDefinitionBaseRepository& CaseDefinitionRepository() const override { return _cases; }
    /// Always none: the shop scene plays the case.
    std::shared_ptr<Kiv::Framework::ICaseRunner> CreateCaseRunner(
        const Kiv::Framework::ICaseDefinition& definition,
        std::shared_ptr<Kiv::Framework::IRandomProvider> randomProvider) override;
    Kiv::Framework::IRuqHubClient& Client() override { return *_client; }
    Kiv::Framework::AccountClient& RegistrationClient() override { return *_registrationClient; }
    const Kiv::Framework::IFrameworkConfig& FrameworkConfig() const override;
    const Kiv::Framework::ICourseConfig& CourseConfig() const override;
    const Kiv::Framework::IScoreConfig& ScoreConfig() const override;

private:
    TrainerBackend(Kiv::Framework::IPlatform& platform, const Kiv::Framework::Modus& modus, TrainerOptions options);

    std::shared_ptr<const ConfigDatabase> _database;
    const ConfigDatabaseBase& _tables;
    Backend::CaseDefinitionRepository _cases;
    std::unique_ptr<Kiv::Framework::IRuqHubClient> _client;
    std::unique_ptr<Kiv::Framework::AccountClient> _registrationClient;
    std::unique_ptr<Kiv::Framework::IRandomProvider> _variants;
};

} // namespace Zel::Trainer::Backend
