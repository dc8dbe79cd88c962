#pragma once

#include "framework/clients/IRuqHubClient.h"
#include "framework/results/CourseResultCalculator.h"
#include "framework/sync/CoursesDataMerger.h"

#include <memory>

namespace Kiv::Framework
{

class DataCleaner;

/// Reads the platform's progress, merges it with the device's and writes the outcome back. It stores nothing itself.
class SyncManager
{
public:
    using ObjectiveMapper = std::function<std::string(const std::string&)>;
    /// Answers the device's progress, or none.
    using LocalData = std::function<const CoursesDataLocal*()>;
    /// The merged progress is present only with `Ok`. An `Error` still tells when the account is `NotActive`.
    using Callback = std::function<void(NetworkResult, std::optional<CoursesDataLocal>, AuthenticationType)>;

    /// The cleaner may be none. The mapper gives an objective's description.
    SyncManager(IRuqHubClient& client, CoursesDataMerger coursesDataMerger, const ICourseResultCalculator& calculator,
                std::shared_ptr<const DataCleaner> cleaner, ObjectiveMapper objectiveIdToStringMapper);

    /// `data` is asked at the moment of the merge, so a lesson finished during the read is still sent.
    /// The manager must outlive the routine.
    Base::Routine Sync(User user, LocalData data, Callback callback) const;

private:
    [[nodiscard]] CoursesDataLocal Merge(const CoursesDataLocal* local, CoursesDataMessage reply) const;
    [[nodiscard]] CoursesDataMessage ToMessage(const CoursesDataLocal& courses) const;
    [[nodiscard]] CourseDataMessage ToMessage(const CourseDataLocal& course) const;
    [[nodiscard]] LessonDataMessage ToMessage(const LessonData& lesson) const;

    IRuqHubClient& _client;
    CoursesDataMerger _coursesDataMerger;
    const ICourseResultCalculator& _calculator;
    std::shared_ptr<const DataCleaner> _cleaner;
    ObjectiveMapper _objectiveIdToStringMapper;
};

} // namespace Kiv::Framework
