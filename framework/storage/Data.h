#pragma once

#include "framework/storage/Status.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kiv::Framework
{

// The device's record of users and their progress. Absent differs from empty, here and on the wire.

using OptionalText = std::optional<std::string>;

KESTROW_NAMED_ENUM(CourseTypes, Simulation = 1, Evaluation, Ranking, Assignment)

/// The name and password for a call to the hub.
struct User
{
    /// Both must be present, but may be empty.
    User(OptionalText name, OptionalText password);

    std::string Name;
    std::string Password;
};

/// The user's name as the learning platform knows it.
struct UserInfo
{
    OptionalText FirstName;
    OptionalText Prefix;
    OptionalText LastName;
};

struct ObjectiveData
{
    std::string Id;           ///< The objective's name.
    OptionalText Description; ///< Filled only on the way to the platform.
    Base::Decimal Score;

    bool operator==(const ObjectiveData& other) const { return Id == other.Id && Score == other.Score; }
};

/// The stored twin of `FeedbackLine`.
struct FeedbackLineData
{
    OptionalText Id;
    Base::Decimal Score;
    OptionalText Feedback;
    FeedbackType Type = FeedbackType::Top;

    /// Ignores the score.
    bool operator==(const FeedbackLineData& other) const;
};

using ObjectiveList = std::optional<std::vector<ObjectiveData>>;
using FeedbackList = std::optional<std::vector<FeedbackLineData>>;

/// A lesson's last result.
struct LessonData
{
    std::string Id;
    OptionalText Course;
    std::optional<Framework::Status> Status;
    ObjectiveList Objectives;
    FeedbackList GuestFeedback;
    FeedbackList CoachFeedback;
    bool Completed = false; ///< What older records have in place of a status.

    /// The status, unknown when it is absent.
    [[nodiscard]] Framework::Status State() const { return Status.value_or(Framework::Status()); }
    [[nodiscard]] const std::string& ToString() const { return Id; }
    /// Compares id, status and the objective scores in any order.
    bool operator==(const LessonData& other) const;
};

struct CourseDataLocal
{
    std::string Id;
    std::optional<std::vector<LessonData>> Lessons;
    int Progress = 0; ///< A percentage.
    std::optional<Base::Decimal> Score;
    Framework::Status Status;
    CourseTypes CourseType{};
    OptionalText Title;
    OptionalText IconName;
    int CategoryId = 0;
    int Sequence = 0;

    /// The lessons, none when the list is absent.
    [[nodiscard]] std::span<const LessonData> LessonsOrEmpty() const;
    [[nodiscard]] const std::string& ToString() const { return Id; }
    /// Compares id, status and the lessons in any order.
    bool operator==(const CourseDataLocal& other) const;
};

/// One user's progress.
struct CoursesDataLocal
{
    std::optional<Framework::UserInfo> UserInfo;
    std::vector<CourseDataLocal> CourseData; ///< In the order of the platform's last reply.

    /// Compares the courses in any order.
    bool operator==(const CoursesDataLocal& other) const;
};

struct UserData
{
    OptionalText Name;
    OptionalText Password; ///< The one that the platform last accepted.
    bool Modified = false; ///< There are results that the platform has not received.
    CoursesDataLocal CoursesData;

    [[nodiscard]] std::vector<std::string> Courses() const;
    [[nodiscard]] std::string ToString() const { return Name.value_or(""); }
};

struct Data
{
    int Version = 1;
    OptionalText ActiveUser; ///< Who the automatic login logs in.
    std::vector<UserData> Users;
    OptionalText ActiveModus;
    OptionalText LastStartedVersionNumber;
    int QualityLevel = 0;
    bool IsQualitySet = false;
};

} // namespace Kiv::Framework
