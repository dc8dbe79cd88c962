/*
 * Declares the hub client whose calls are posted through the platform. Its routines hold on to the
 * platform and not to the client, so the platform must outlive them all.
 */
#pragma once

#include "framework/clients/IRuqHubClient.h"

namespace Kiv::Framework
{

class IPlatform;

/// The real hub, over HTTP.
class RuqHubClient : public IRuqHubClient
{
public:
    explicit RuqHubClient(IPlatform& platform) : _platform(platform) {}

    Base::Routine Get(User user, GetCallback callback) override;
    Base::Routine Set(User user, CoursesDataMessage data, SetCallback callback) override;
    Base::Routine SendLogData(LoggingDto data) override;
    Base::Routine GetVersion(VersionCallback callback) override;

private:
    IPlatform& _platform;
};

} // namespace Kiv::Framework
