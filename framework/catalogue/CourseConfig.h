#pragma once

#include "base/Decimal.h"

#include <optional>
#include <span>
#include <string_view>

namespace Kiv::Framework
{

// The rows are aggregates of views, so that a table can be a constant of the program.

struct ICoursesRow
{
    std::string_view Course;
    int Sequence = 0;
    bool CourseCompletedActionMandatory = false;
    std::string_view Locale;
    std::string_view Title;
    std::optional<std::string_view> Intro;
    std::string_view Completed; ///< Shown when the course is passed.
    std::string_view Failed;
    std::optional<std::string_view> CourseCompletedActionUrl;
    std::optional<std::string_view> CourseCompletedActionText;
};

/// One case, video or document of a lesson.
struct ILessonsRow
{
    std::string_view Lesson;
    std::string_view Case;
    std::optional<std::string_view> Video;
    std::optional<std::string_view> Document;
    int Sequence = 0;
};

/// One topic or lesson in a course's menu.
struct IMenuRow
{
    int MenuItemId = 0;
    std::string_view Course;
    std::optional<int> ParentMenuItemId;    ///< Absent at the top of the course.
    std::optional<std::string_view> Lesson; ///< Absent for a topic.
    bool Required = false;
    bool Exam = false;
    bool ExamPassRequired = false;
    std::optional<Base::Decimal> ExamWeight;
    Base::Decimal ExamThreshold;
    Base::Decimal ObjectivesThreshold;
    int Sequence = 0;
    std::string_view Locale;
    std::string_view Title;
    std::optional<std::string_view> Intro;
    std::optional<std::string_view> Completed; ///< Shown when the lesson is passed.
    std::optional<std::string_view> Failed;
    std::optional<std::string_view> LessonCompletedActionUrl;
    std::optional<std::string_view> LessonCompletedActionText;
    bool LessonCompletedActionMandatory = false;
};

class ICourseConfig
{
public:
    virtual ~ICourseConfig() = default;

    [[nodiscard]] virtual std::span<const ICoursesRow> Courses() const = 0;
    [[nodiscard]] virtual std::span<const ILessonsRow> Lessons() const = 0;
    [[nodiscard]] virtual std::span<const IMenuRow> Menu() const = 0;
};

} // namespace Kiv::Framework
