/*
 * Fills the content tables on construction, one step for each, and lets a lesson's cast be
 * replaced afterwards. Dialogs and their tags are copied from the content's own lists, so changing
 * them here leaves those lists alone.
 */
#include "backend/ConfigDatabaseBase.h"

#include "backend/Lookup.h"
#include "base/Errors.h"
#include "content/Lines.h"

namespace Zel::Trainer::Backend
{

ConfigDatabaseBase::ConfigDatabaseBase()
{
    InitCases();
    InitCourses();
    InitFwLabels();
    InitEmotions();
    InitGestures();
    InitGuests();
    InitLabels();
    InitLessonObjectives();
    InitLessons();
    InitLocales();
    InitMenu();
    InitObjectives();
    InitScoreRules();
    InitCoachFeedback();
    InitGuestFeedback();
    InitCastingGuests();
    InitCastingTasks();
    InitDialogs();
    InitMotives();
    InitCharacteristics();
    InitTargets();
    InitTags();
    InitDialogTags();
    InitCategories();
    InitPoiTargets();
}

void ConfigDatabaseBase::InitDialogs()
{
    Dialogs.assign(AllDialogs().begin(), AllDialogs().end());
}

void ConfigDatabaseBase::InitDialogTags()
{
    DialogTags.assign(AllDialogTags().begin(), AllDialogTags().end());
}

int ConfigDatabaseBase::CaseIdOf(std::string_view lessonId) const
{
    const auto* lesson = SingleOrDefault(Lessons, Is(&LessonsRow::Lesson, lessonId), "Lessons");
    if (!lesson)
        throw Base::MissingItemError("No lesson found with id: " + std::string(lessonId));
    // Goes from lesson to case name to number, as the casting tables refer to cases by number.
    return Single(Cases, Is(&CasesRow::Case, lesson->Case), "Cases").CaseID;
}

void ConfigDatabaseBase::Recast(std::string_view lessonId, std::vector<CastingGuestsRow> guests,
                                std::vector<CastingTasksRow> tasks)
{
    // Looked up before anything is erased, so an unknown lesson raises its error with the tables
    // untouched. Other lessons that play the same case get the new cast too.
    const int caseId = CaseIdOf(lessonId);
    std::erase_if(CastingGuests, Is(&CastingGuestsRow::CaseId, caseId));
    std::erase_if(CastingTasks, Is(&CastingTasksRow::CaseId, caseId));

    int sequence = 0;
    for (auto& guest : guests)
    {
        guest.CaseId = caseId;
        // Numbers start at 1: three guests get 1, 2 and 3, whatever they carried before.
        guest.Sequence = ++sequence;
        CastingGuests.push_back(guest);
    }
    for (auto& task : tasks)
    {
        task.CaseId = caseId;
        CastingTasks.push_back(task);
    }
}

} // namespace Zel::Trainer::Backend
