/*
 * Divides the complete lessons stored for a course by the number of lessons that the menu lists
 * for it, as a rounded percentage. `UpdateProgress` does so for each stored course.
 */
#include "framework/results/CourseProgressCalculator.h"

#include <algorithm>
#include <cmath>

namespace Kiv::Framework
{

int CourseProgressCalculator::GetProgressPercentageForCourse(std::string_view courseId) const
{
    if (!_courseConfig)
        return 0;
    const auto lessons = std::ranges::count_if(_courseConfig->Menu(), [&](const IMenuRow& row) {
        return row.Course == courseId && !row.Lesson.value_or("").empty();
    });
    if (lessons == 0)
        return 0;

    // With 8 lessons, 1 complete gives 12.5 and so 12, while 3 give 37.5 and so 38.
    double complete = 0;
    for (const CourseDataLocal& course : _localCourseData.CourseData)
        if (course.Id == courseId)
            for (const LessonData& lesson : course.LessonsOrEmpty())
                complete += lesson.State().IsComplete() ? 1 : 0;
    // The order of the operations decides which way a near-half goes. An exact half goes to even.
    return static_cast<int>(std::nearbyint(complete / static_cast<double>(lessons) * 100));
}

void UpdateProgress(CoursesDataLocal& courses, const ICourseConfig& courseConfig)
{
    // The calculator reads the data that the loop writes to, but never `Progress`, so the order
    // does not matter.
    const CourseProgressCalculator calculator(&courseConfig, courses);
    for (CourseDataLocal& course : courses.CourseData)
        course.Progress = calculator.GetProgressPercentageForCourse(course.Id);
}

} // namespace Kiv::Framework
