/*
 * Walks the catalogue and makes one user's menu from it, pairing courses and lessons with a status
 * worked out from the stored results. `BuildMenu` picks the courses, `BuildCourse` sets their
 * status and texts, and `BuildMenuItems` descends through the topics to `BuildLessonInfo`, which a
 * lesson runner also calls on its own. The builder caches nothing, so each call works from the
 * results as they stand.
 */
#include "framework/session/MenuBuilder.h"

#include "framework/LogService.h"

#include <algorithm>

namespace Kiv::Framework
{

std::vector<MenuCourse> MenuBuilder::BuildMenu(const std::vector<std::string>& courses) const
{
    std::vector<MenuCourse> menu;
    // An id listed twice still gives one course, because the loop runs over the catalogue and not
    // over the ids.
    for (const DbMenuCourse& dbCourse : _dbMenu)
        if (std::ranges::find(courses, dbCourse.Id) != courses.end())
            menu.push_back(BuildCourse(dbCourse));
    return menu;
}

MenuCourse MenuBuilder::BuildCourse(const DbMenuCourse& dbCourse) const
{
    const Status status =
        _courseResultCalculator.CalculateCourseResult(dbCourse.Id, _userState.GetLessonData(dbCourse.Id)).Status;
    LogService::Instance()->LogInfo(status.ToString());

    MenuCourse course{.Status = status,
                      .Items = BuildMenuItems(dbCourse.Items),
                      .Title = dbCourse.Title,
                      .Description = dbCourse.IntroDescription,
                      .IntroDescription = dbCourse.IntroDescription,
                      .Id = dbCourse.Id};
    // A course that is complete but neither passed nor failed keeps the intro text, whereas a
    // lesson in that state shows the passed text.
    if (status.IsPassed())
        course.Description = dbCourse.PassedDescription;
    else if (status.IsFailed())
        course.Description = dbCourse.FailedDescription;

    if (status.IsComplete())
    {
        course.CourseCompletedActionText = dbCourse.CourseCompletedActionText;
        course.CourseCompletedActionUrl = dbCourse.CourseCompletedActionUrl;
        course.CourseCompletedActionMandatory = dbCourse.CourseCompletedActionMandatory;
    }
    return course;
}

MenuItems MenuBuilder::BuildMenuItems(const DbMenuItems& dbItems) const
{
    std::vector<std::shared_ptr<const IMenuItem>> items;
    for (const auto& dbItem : dbItems.Items)
    {
        // The nested level is built first, because `MenuTopic` takes its counts and exam states
        // from finished items.
        if (const auto* topic = dynamic_cast<const DbMenuTopic*>(dbItem.get()))
            items.push_back(std::make_shared<MenuTopic>(BuildMenuItems(topic->Items), topic->Title));
        else if (auto lesson = std::dynamic_pointer_cast<const Lesson>(dbItem))
            items.push_back(BuildLessonInfo(std::move(lesson)));
    }
    return MenuItems(std::move(items));
}

std::shared_ptr<const ILessonInfo> MenuBuilder::BuildLessonInfo(std::shared_ptr<const Lesson> lesson) const
{
    // The record must be read before the lesson is moved away in the call below.
    const LessonData record = _userState.GetLessonData(lesson->Course, lesson->Id);
    return std::make_shared<LessonInfo>(std::move(lesson), record.State(),
                                        _courseResultCalculator.CalculateLessonResult(record));
}

} // namespace Kiv::Framework
