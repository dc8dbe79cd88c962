#pragma once

#include "framework/catalogue/CourseConfig.h"
#include "framework/storage/Data.h"

namespace Kiv::Framework
{

/// How a lesson or course stands on the device and on the platform.
struct StatusCombination
{
    Status Local;
    Status Server;

    bool operator==(const StatusCombination&) const = default;
};

/// Decides, lesson by lesson and course by course, whether the device or the platform is right.
class CoursesDataMerger
{
public:
    explicit CoursesDataMerger(const ICourseConfig& courseConfig) : _courseConfig(courseConfig) {}

    /// Holds the platform's courses only, in its order, and no `UserInfo`.
    [[nodiscard]] CoursesDataLocal Merge(const CoursesDataLocal& localData, const CoursesDataLocal& serverData) const;

private:
    const ICourseConfig& _courseConfig;
};

} // namespace Kiv::Framework
