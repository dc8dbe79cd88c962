/*
 * Takes over a set of content tables and derives from it, once, in the constructor, the line
 * index, label mapper, objectives and score settings that the course framework asks for. Later
 * changes to the tables that were passed in have no effect here.
 */
#include "backend/ConfigDatabase.h"

#include "backend/Labels.h"
#include "backend/Lookup.h"
#include "base/Errors.h"

#include <fmt/core.h>

namespace Zel::Trainer::Backend
{

namespace
{

Kiv::Framework::LessonScoreConfigMap ScoreConfigsOf(const std::vector<MenuRow>& menu)
{
    Kiv::Framework::LessonScoreConfigMap courses;
    for (const auto& row : menu)
    {
        // Rows without a lesson are skipped before the checks, so they may also lack a course.
        if (!row.Lesson)
            continue;
        const std::string lesson(*row.Lesson);
        auto& lessons = courses[std::string(row.Course)];
        // Duplicates are sought within one course only; the same lesson may stand in two courses
        // with different settings.
        if (row.Course.empty() || lessons.contains(lesson))
            throw Base::InvalidArgumentError(
                fmt::format("The menu lists the lesson {} twice or without a course", lesson));
        lessons[lesson] = {row.Required,  row.Exam, row.ExamPassRequired, row.ExamThreshold, row.ObjectivesThreshold,
                           row.ExamWeight};
    }
    return courses;
}

} // namespace

// `_tables` is declared first and so is filled before the other members, which read it and not the
// moved-from parameter.
ConfigDatabase::ConfigDatabase(ConfigDatabaseBase tables)
    : _tables(std::move(tables)), _lines(_tables.Dialogs, _tables.DialogTags),
      _lessonScoreConfigs(ScoreConfigsOf(_tables.Menu))
{
    _labelService.SetLabelMapperDictionary(
        [labels = Labels(_tables.Labels)](auto type, auto label) { return labels.Map(type, label); });

    for (const auto& row : _tables.Objectives)
        _objectives.push_back({Base::NameOf(row.Objective), row.Sequence, std::string(row.Title)});
    for (const auto& row : _tables.LessonObjectives)
        _lessonObjectives.push_back({std::string(row.Lesson), Base::NameOf(row.Objective), row.Weight, row.Threshold});
}

std::string_view ConfigDatabase::WorkingLocale() const
{
    return Single(_tables.Locales, "ConfigDatabase.WorkingLocale").Locale;
}

} // namespace Zel::Trainer::Backend
