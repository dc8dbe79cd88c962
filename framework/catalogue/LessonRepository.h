#pragma once

#include "framework/catalogue/CourseConfig.h"
#include "framework/catalogue/DbMenu.h"

namespace Kiv::Framework
{

/// The catalogue: the course tables as a tree of courses, topics and lessons with their cases.
class LessonRepository : public IMenuConfig
{
public:
    /// In development a course comes first that offers each development case, and each seed of every other case.
    LessonRepository(const ICourseConfig& database, const ICaseDefinitionBaseRepository& caseDefinitionRepository,
                     bool isDevelopment, const std::vector<std::string>& developmentCases = {});

    [[nodiscard]] const std::vector<DbMenuCourse>& Menu() const override { return _menu; }

private:
    std::vector<DbMenuCourse> _menu;
};

} // namespace Kiv::Framework
