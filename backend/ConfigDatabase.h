#pragma once

#include "backend/ConfigDatabaseBase.h"
#include "content/LineIndex.h"
#include "framework/LabelService.h"

namespace Zel::Trainer::Backend
{

/// The content, never to change again, and what the course framework needs of it in its own terms.
class ConfigDatabase final : public Kiv::Framework::IFrameworkConfig,
                             public Kiv::Framework::ICourseConfig,
                             public Kiv::Framework::IScoreConfig
{
public:
    /// Raises `InvalidArgumentError` when the menu lists a lesson twice in one course, or in none.
    explicit ConfigDatabase(ConfigDatabaseBase tables = {});
    ConfigDatabase(const ConfigDatabase&) = delete;
    ConfigDatabase& operator=(const ConfigDatabase&) = delete;

    [[nodiscard]] const ConfigDatabaseBase& Tables() const { return _tables; }
    [[nodiscard]] const LineIndex& Lines() const { return _lines; }
    [[nodiscard]] const Kiv::Framework::LabelService& LabelService() const { return _labelService; }
    [[nodiscard]] std::string_view WorkingLocale() const;

    std::span<const FwLabelsRow> FwLabels() const override { return _tables.FwLabels; }
    std::span<const CoursesRow> Courses() const override { return _tables.Courses; }
    std::span<const LessonsRow> Lessons() const override { return _tables.Lessons; }
    std::span<const MenuRow> Menu() const override { return _tables.Menu; }

    const Kiv::Framework::LessonScoreConfigMap& LessonScoreConfigs() const override { return _lessonScoreConfigs; }
    const std::vector<Kiv::Framework::ObjectiveConfig>& ObjectiveConfig() const override { return _objectives; }
    const std::vector<Kiv::Framework::LessonObjective>& LessonObjectivesConfig() const override
    {
        return _lessonObjectives;
    }
    /// This training has no pace objective, so it is simply the first.
    std::string PaceObjective() const override { return Base::NameOf(Objective{}); }

private:
    ConfigDatabaseBase _tables;
    LineIndex _lines;
    Kiv::Framework::LabelService _labelService;
    std::vector<Kiv::Framework::ObjectiveConfig> _objectives;
    std::vector<Kiv::Framework::LessonObjective> _lessonObjectives;
    Kiv::Framework::LessonScoreConfigMap _lessonScoreConfigs;
};

} // namespace Zel::Trainer::Backend
