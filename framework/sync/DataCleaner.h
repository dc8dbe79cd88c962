#pragma once

#include "framework/catalogue/DbMenu.h"
#include "framework/results/ScoreConfig.h"
#include "framework/storage/Data.h"

namespace Kiv::Framework
{

/// What the content knows.
struct DataCleanerConfig
{
    struct LessonConfig
    {
        std::string Id;
        bool IsExam = false;

        [[nodiscard]] const std::string& ToString() const { return Id; }
    };

    struct CourseConfig
    {
        std::string Id;
        std::vector<LessonConfig> Lessons;

        [[nodiscard]] const std::string& ToString() const { return Id; }
    };

    std::vector<std::string> Objectives;
    std::vector<CourseConfig> Courses;
};

struct DataCleanerConfigExtractor
{
    DataCleanerConfigExtractor(const IMenuConfig& menuConfig, const IObjectiveConfig& objectiveConfig);

    DataCleanerConfig Config;
};

/// Removes the courses, lessons and objectives that the content does not know, and upgrades older records.
class DataCleaner
{
public:
    /// This course is never dropped and never cleaned.
    static constexpr std::string_view DevCourseId = DevelopmentGlobals::DevelopmentCourseName;

    explicit DataCleaner(DataCleanerConfig config) : _config(std::move(config)) {}

    void Clean(Data& data) const;
    void Clean(CoursesDataLocal& courses) const;

private:
    void CleanCourse(CourseDataLocal& course) const;
    void CleanLesson(LessonData& lesson, const std::string& course, bool isExam) const;

    DataCleanerConfig _config;
};

} // namespace Kiv::Framework
