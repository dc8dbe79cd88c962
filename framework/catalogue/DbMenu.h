#pragma once

#include "framework/catalogue/ICaseDefinition.h"
#include "framework/storage/Status.h"

#include <optional>

namespace Kiv::Framework
{

// The catalogue's tree, which is the same for every user.

/// A `DbMenuTopic` or a `Lesson`.
struct IDbMenuItem
{
    virtual ~IDbMenuItem() = default;
};

struct ILesson
{
    std::string IntroDescription;
    std::string FailedDescription;
    std::string PassedDescription;
    std::optional<std::string> LessonCompletedActionText;
    std::optional<std::string> LessonCompletedActionUrl;
    bool Exam = false;
    std::string Id;
    std::string Title;
    std::optional<std::vector<FeedbackLine>> GuestFeedback;
    std::optional<std::vector<FeedbackLine>> CoachFeedback;
};

struct Lesson : ILesson, IDbMenuItem
{
    /// In the order of play. An entry is null when the case repository does not know the case.
    std::vector<std::shared_ptr<const ICaseDefinition>> Cases;
    std::string Course;
    std::optional<int> SeedOverride;
    bool LessonCompletedActionMandatory = false;
};

struct DbMenuItems
{
    std::vector<std::shared_ptr<const IDbMenuItem>> Items;
};

struct DbMenuBase
{
    std::string Title;
    DbMenuItems Items;
};

struct DbMenuTopic : DbMenuBase, IDbMenuItem
{
};

struct DbMenuCourse : DbMenuBase
{
    std::string Id;
    std::string IntroDescription;
    std::string FailedDescription;
    std::string PassedDescription;
    std::optional<std::string> CourseCompletedActionText;
    std::optional<std::string> CourseCompletedActionUrl;
    bool CourseCompletedActionMandatory = false;
};

class IMenuConfig
{
public:
    virtual ~IMenuConfig() = default;

    /// The courses in display order.
    [[nodiscard]] virtual const std::vector<DbMenuCourse>& Menu() const = 0;
};

namespace DbMenuExtensions
{

/// On every level, the lessons of its topics come before its own.
[[nodiscard]] std::vector<const ILesson*> GetLessons(const DbMenuBase& menu);

} // namespace DbMenuExtensions

} // namespace Kiv::Framework
