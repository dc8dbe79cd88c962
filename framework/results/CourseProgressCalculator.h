#pragma once

#include "framework/catalogue/CourseConfig.h"
#include "framework/storage/Data.h"

namespace Kiv::Framework
{

class CourseProgressCalculator
{
public:
    /// Without a configuration all progress is 0.
    CourseProgressCalculator(const ICourseConfig* courseConfig, const CoursesDataLocal& localCourseData)
        : _courseConfig(courseConfig), _localCourseData(localCourseData)
    {
    }

    /// The share of the course's lessons that is complete. Lessons no longer in the menu can take it past 100.
    [[nodiscard]] int GetProgressPercentageForCourse(std::string_view courseId) const;

private:
    const ICourseConfig* _courseConfig;
    const CoursesDataLocal& _localCourseData;
};

/// Sets every course's `Progress` from its lessons.
void UpdateProgress(CoursesDataLocal& courses, const ICourseConfig& courseConfig);

} // namespace Kiv::Framework
