#pragma once

#include "framework/catalogue/DbMenu.h"
#include "framework/results/CourseResultCalculator.h"
#include "framework/session/Menu.h"
#include "framework/storage/UserState.h"

namespace Kiv::Framework
{

/// Joins the catalogue with one user's stored results. It borrows all three arguments.
class MenuBuilder
{
public:
    MenuBuilder(const std::vector<DbMenuCourse>& dbMenu, const ICourseResultCalculator& courseResultCalculator,
                const UserState& userState)
        : _courseResultCalculator(courseResultCalculator), _dbMenu(dbMenu), _userState(userState)
    {
    }

    /// Those of the courses that the catalogue has, in its order.
    [[nodiscard]] std::vector<MenuCourse> BuildMenu(const std::vector<std::string>& courses) const;
    [[nodiscard]] std::shared_ptr<const ILessonInfo> BuildLessonInfo(std::shared_ptr<const Lesson> lesson) const;
    [[nodiscard]] MenuItems BuildMenuItems(const DbMenuItems& dbItems) const;

private:
    [[nodiscard]] MenuCourse BuildCourse(const DbMenuCourse& dbCourse) const;

    const ICourseResultCalculator& _courseResultCalculator;
    const std::vector<DbMenuCourse>& _dbMenu;
    const UserState& _userState;
};

} // namespace Kiv::Framework
