/*
 * Trims progress to what the content knows. The extractor gathers the known ids and marks the
 * exams; `Clean` then works from the outside in, from courses to lessons to objectives. The order
 * matters, because the inner steps look up their course or lesson in the configuration and count
 * on finding it.
 */
#include "framework/sync/DataCleaner.h"

#include "framework/helpers/EnumerableExtensions.h"

#include <algorithm>

namespace Kiv::Framework
{

using EnumerableExtensions::Single;

DataCleanerConfigExtractor::DataCleanerConfigExtractor(const IMenuConfig& menuConfig,
                                                       const IObjectiveConfig& objectiveConfig)
{
    for (const ObjectiveConfig& objective : objectiveConfig.ObjectiveConfig())
        Config.Objectives.push_back(objective.Objective);
    for (const DbMenuCourse& course : menuConfig.Menu())
    {
        // Must come before the lessons, which are added to the last course in the list.
        Config.Courses.push_back({course.Id});
        for (const ILesson* lesson : DbMenuExtensions::GetLessons(course))
            Config.Courses.back().Lessons.push_back({lesson->Id, lesson->Exam});
    }
}

void DataCleaner::Clean(Data& data) const
{
    for (UserData& user : data.Users)
        Clean(user.CoursesData);
}

void DataCleaner::Clean(CoursesDataLocal& courses) const
{
    std::erase_if(courses.CourseData, [&](const CourseDataLocal& course) {
        return course.Id != DevCourseId && std::ranges::none_of(_config.Courses, HasId(course.Id));
    });
    // The configuration may lack the development course, and `CleanCourse` needs an entry for it.
    for (CourseDataLocal& course : courses.CourseData)
        if (course.Id != DevCourseId)
            CleanCourse(course);
}

void DataCleaner::CleanCourse(CourseDataLocal& course) const
{
    const auto& known = Single(_config.Courses, HasId(course.Id), "DataCleaner.Clean 1").Lessons;
    // A course without a list stays without one, and does not get an empty list.
    if (!course.Lessons)
        return;
    std::erase_if(*course.Lessons,
                  [&](const LessonData& lesson) { return std::ranges::none_of(known, HasId(lesson.Id)); });
    for (LessonData& lesson : *course.Lessons)
        CleanLesson(lesson, course.Id, Single(known, HasId(lesson.Id), "DataCleaner.Clean 2").IsExam);
}

void DataCleaner::CleanLesson(LessonData& lesson, const std::string& course, bool isExam) const
{
    Status status = lesson.State();
    // Turns the older flag into a status: an exam with a list of objectives becomes complete and
    // passed, while any other lesson becomes complete and keeps its success status.
    if (lesson.Completed)
    {
        status.CompletionStatus = CompletionStatus::Complete;
        if (isExam && lesson.Objectives)
            status.SuccessStatus = SuccessStatus::Passed;
    }
    lesson.Status = status;
    if (!lesson.Course)
        lesson.Course = course;

    // Only exams keep objectives. An exam that loses all of them below is left with an empty list,
    // not with none.
    if (!isExam)
        lesson.Objectives.reset();
    if (lesson.Objectives)
        std::erase_if(*lesson.Objectives, [&](const ObjectiveData& objective) {
            return std::ranges::find(_config.Objectives, objective.Id) == _config.Objectives.end();
        });
}

} // namespace Kiv::Framework
