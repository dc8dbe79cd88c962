#pragma once

#include "framework/results/Results.h"

#include <memory>

namespace Kiv::Framework
{

struct Lesson;

// A user's menu: the catalogue with that user's results. It is built afresh on request and has no link to the store.

/// A `MenuTopic` or an `ILessonInfo`; `std::dynamic_pointer_cast` tells which.
struct IMenuItem
{
    virtual ~IMenuItem() = default;
};

/// A lesson as one user sees it.
struct ILessonInfo : IMenuItem
{
    std::string IntroDescription;
    std::string Mission; ///< The intro, passed or failed text, whichever fits the state.
    // The action is offered only once the lesson is complete.
    std::optional<std::string> LessonCompletedActionText;
    std::optional<std::string> LessonCompletedActionUrl;
    bool LessonCompletedActionMandatory = false;
    std::string LessonId;
    std::string Title;
    bool IsExam = false;
    Status State;
    LessonResult Result;
    // The lesson's own lines, which catalogue lessons do not have. Those of the last round are in `Result`.
    std::optional<std::vector<FeedbackLine>> GuestFeedback;
    std::optional<std::vector<FeedbackLine>> CoachFeedback;
};

/// The only kind of entry that a session can start.
struct LessonInfo : ILessonInfo
{
    LessonInfo(std::shared_ptr<const Framework::Lesson> lesson, Status state, LessonResult result);

    std::shared_ptr<const Framework::Lesson> Lesson;
};

/// One level of a course. The counts cover the lessons at every depth.
struct MenuItems
{
    MenuItems() = default;
    explicit MenuItems(std::vector<std::shared_ptr<const IMenuItem>> items);

    /// 0 to 1, and 0 without lessons.
    [[nodiscard]] float Progress() const;

    int TotalLessons = 0;
    int FinishedLessons = 0;
    std::vector<std::shared_ptr<const IMenuItem>> Items;
};

struct MenuTopic : IMenuItem
{
    MenuTopic(MenuItems items, std::string title);

    [[nodiscard]] float Progress() const { return Items.Progress(); }

    std::vector<Status> StatusList; ///< Of its exam lessons, those in its topics first.
    MenuItems Items;
    std::string Title;
};

struct MenuCourse
{
    [[nodiscard]] float Progress() const { return Items.Progress(); }

    Framework::Status Status;
    MenuItems Items;
    std::string Title;
    std::string Description; ///< The intro, passed or failed text, whichever fits the status.
    std::string IntroDescription;
    // The action is offered only once the course is complete.
    std::optional<std::string> CourseCompletedActionText;
    std::optional<std::string> CourseCompletedActionUrl;
    bool CourseCompletedActionMandatory = false;
    std::string Id;
};

} // namespace Kiv::Framework
