#pragma once

#include "backend/Rows.h"

#include <span>
#include <vector>

namespace Zel::Trainer::Backend
{

/// The 25 content tables, filled with the rows that were compiled in. A test may change a copy, and make a
/// `ConfigDatabase` of that.
class ConfigDatabaseBase
{
public:
    ConfigDatabaseBase();

    std::vector<CasesRow> Cases;
    std::vector<CoursesRow> Courses;
    std::vector<FwLabelsRow> FwLabels;
    std::vector<EmotionsRow> Emotions;
    std::vector<GesturesRow> Gestures;
    std::vector<GuestsRow> Guests;
    std::vector<LabelsRow> Labels;
    std::vector<LessonObjectivesRow> LessonObjectives;
    std::vector<LessonsRow> Lessons;
    std::vector<LocalesRow> Locales;
    std::vector<MenuRow> Menu;
    std::vector<ObjectivesRow> Objectives;
    std::vector<ScoreRulesRow> ScoreRules;
    std::vector<CoachFeedbackRow> CoachFeedback;
    std::vector<GuestFeedbackRow> GuestFeedback;
    std::vector<CastingGuestsRow> CastingGuests;
    std::vector<CastingTasksRow> CastingTasks;
    std::vector<DialogsRow> Dialogs;
    std::vector<MotivesRow> Motives;
    std::vector<CharacteristicsRow> Characteristics;
    std::vector<TargetsRow> Targets;
    std::vector<TagsRow> Tags;
    std::vector<DialogTagsRow> DialogTags;
    std::vector<CategoriesRow> Categories;
    std::vector<PoiTargetsRow> PoiTargets;

    /// The `CaseID` of the case that a lesson plays. Raises `MissingItemError` for an unknown lesson.
    [[nodiscard]] int CaseIdOf(std::string_view lessonId) const;

    /// Gives a lesson another cast, in this order, and other side tasks. `CaseId` and `Sequence` are filled in.
    void Recast(std::string_view lessonId, std::vector<CastingGuestsRow> guests,
                std::vector<CastingTasksRow> tasks = {});

private:
    // The build writes these from the files in tables/, except the two that take their rows from content/.
    void InitCases();
    void InitCourses();
    void InitFwLabels();
    void InitEmotions();
    void InitGestures();
    void InitGuests();
    void InitLabels();
    void InitLessonObjectives();
    void InitLessons();
    void InitLocales();
    void InitMenu();
    void InitObjectives();
    void InitScoreRules();
    void InitCoachFeedback();
    void InitGuestFeedback();
    void InitCastingGuests();
    void InitCastingTasks();
    void InitDialogs();
    void InitMotives();
    void InitCharacteristics();
    void InitTargets();
    void InitTags();
    void InitDialogTags();
    void InitCategories();
    void InitPoiTargets();
};

} // namespace Zel::Trainer::Backend
