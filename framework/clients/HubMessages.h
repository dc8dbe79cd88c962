#pragma once

#include "framework/clients/NetworkResult.h"
#include "framework/storage/Data.h"

namespace Kiv::Framework
{

struct Credentials
{
    OptionalText Username;
    OptionalText Password;
};

// These stand on the wire exactly as they stand in the record.
using ObjectiveDataMessage = ObjectiveData;
using FeedbackDataMessage = FeedbackLineData;

struct LessonDataMessage
{
    std::string Id;
    std::optional<Framework::Status> Status;
    std::optional<std::vector<ObjectiveDataMessage>> Objectives;
    std::optional<std::vector<FeedbackDataMessage>> GuestFeedback;
    std::optional<std::vector<FeedbackDataMessage>> CoachFeedback;
    bool Completed = false; ///< What older platforms send in place of a status.
};

/// Only `Id` and `Lessons` are read; the rest is computed for the platform's benefit.
struct CourseDataMessage
{
    std::string Id;
    int Progress = 0;
    std::optional<std::vector<LessonDataMessage>> Lessons;
    ObjectiveList Objectives;
    std::optional<Framework::Status> Status;
    AuthenticationType AuthenticationStatus = AuthenticationType::Failed;
    std::optional<Base::Decimal> Score;
};

struct CoursesDataMessage
{
    std::optional<Framework::UserInfo> UserInfo;
    std::optional<std::vector<CourseDataMessage>> CourseData;
    int Status = 0; ///< The gateway's own result: 200 for success, 401 for access denied.
    AuthenticationType AuthenticationStatus = AuthenticationType::Failed;
};

struct GetRequest
{
    std::optional<Framework::Credentials> Credentials;
};

struct PostRequest
{
    std::optional<Framework::Credentials> Credentials;
    std::optional<CoursesDataMessage> Courses;
};

struct VersionInfo
{
    OptionalText Latest;
    OptionalText SuggestFrom; ///< Versions below this one must update.
};

} // namespace Kiv::Framework
