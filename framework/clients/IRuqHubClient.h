#pragma once

#include "base/Routine.h"
#include "framework/clients/HubMessages.h"
#include "framework/clients/UsageLog.h"

#include <functional>

namespace Kiv::Framework
{

/// The hub, which keeps every trainee's progress and receives the usage logs. A routine may outlive its client.
class IRuqHubClient
{
public:
    /// The message is present with `Ok`. With `Error` it may hold a verdict alone, from a reply with status 200 that
    /// calls the account inactive but whose progress cannot be read.
    using GetCallback = std::function<void(NetworkResult, std::optional<CoursesDataMessage>)>;
    using SetCallback = std::function<void(NetworkResult)>;
    /// False when the check failed; true without information when there is no check or its answer is unreadable.
    using VersionCallback = std::function<void(bool, std::optional<VersionInfo>)>;

    virtual ~IRuqHubClient() = default;

    virtual Base::Routine Get(User user, GetCallback callback) = 0;
    virtual Base::Routine Set(User user, CoursesDataMessage data, SetCallback callback) = 0;
    virtual Base::Routine SendLogData(LoggingDto data) = 0;
    virtual Base::Routine GetVersion(VersionCallback callback) = 0;
};

} // namespace Kiv::Framework
