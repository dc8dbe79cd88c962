#pragma once

#include "framework/clients/IRuqHubClient.h"

#include <map>
#include <memory>

namespace Kiv::Framework
{

class IPlatform;

/// A hub in memory, for the development and demo modes. It takes any user name with its one password.
class RuqTestClient : public IRuqHubClient
{
public:
    using States = std::map<std::string, CoursesDataMessage>;

    /// An empty `testPassword` admits nobody. Every reply waits for `testDelayObject`: by default one frame.
    RuqTestClient(IPlatform& platform, std::vector<std::string> courses, std::string testPassword,
                  Base::TimedWait testDelayObject = {});

    Base::Routine Get(User user, GetCallback callback) override;
    Base::Routine Set(User user, CoursesDataMessage dataLocal, SetCallback callback) override;
    Base::Routine SendLogData(LoggingDto dataLocal) override;
    Base::Routine GetVersion(VersionCallback callback) override;

    [[nodiscard]] bool IsOnline() const;
    void SetIsOnline(bool isOnline);
    /// The states themselves, by user name.
    [[nodiscard]] States& InternalData();
    [[nodiscard]] CoursesDataMessage* GetServerState(const std::string& user);

private:
    struct Hub;

    std::shared_ptr<Hub> _hub; ///< Shared with the routines.
};

} // namespace Kiv::Framework
