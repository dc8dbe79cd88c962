#pragma once

#include "base/Routine.h"
#include "framework/clients/NetworkResult.h"
#include "framework/session/ILessonRunner.h"
#include "framework/storage/Data.h"

#include <functional>

namespace Kiv::Framework
{

/// The logged-in user's view of the framework.
class IBackendSession
{
public:
    using SyncCallback = std::function<void(NetworkResult, AuthenticationType)>;

    virtual ~IBackendSession() = default;

    /// None for no entry. The entry must come from `BuildMenu` or a runner's `BuildInfo`.
    [[nodiscard]] virtual std::shared_ptr<ILessonRunner> StartLesson(const ILessonInfo* lessonInfo) = 0;
    /// Always none.
    [[nodiscard]] virtual std::shared_ptr<const ILessonInfo> CreateLesson(const std::string& caseId) = 0;
    [[nodiscard]] virtual std::vector<MenuCourse> BuildMenu() const = 0;
    [[nodiscard]] virtual CourseResult BuildCourseResult(const std::string& courseId) const = 0;
    /// The ids of the user's courses.
    [[nodiscard]] virtual std::vector<std::string> Courses() const = 0;
    /// The ids of all cases.
    [[nodiscard]] virtual std::vector<std::string> Cases() const = 0;
    [[nodiscard]] virtual std::string User() const = 0;
    /// Merges the stored progress with the platform's, and stores the outcome once the platform has it too.
    /// One user's syncs take turns.
    virtual Base::Routine Sync(SyncCallback callback) = 0;
    /// Whether there are results that the platform has not received.
    [[nodiscard]] virtual bool HasPendingChanges() const = 0;
    /// None until a sync of this session has succeeded.
    [[nodiscard]] virtual const std::optional<Framework::UserInfo>& UserInfo() const = 0;
};

} // namespace Kiv::Framework
