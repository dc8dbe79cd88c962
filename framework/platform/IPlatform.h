#pragma once

#include "base/DateTime.h"
#include "base/Routine.h"
#include "framework/LogService.h"
#include "framework/platform/IPlatformDataManager.h"
#include "framework/randoms/IRandomProvider.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Kiv::Framework
{

class IHttpRequest
{
public:
    /// The status of a request that, in a demo mode, was never meant to leave the device.
    static constexpr std::int64_t kNotSent = -1;

    virtual ~IHttpRequest() = default;

    /// The reply's HTTP status, 0 after a network failure, or `kNotSent`.
    [[nodiscard]] virtual std::int64_t StatusCode() const = 0;
    /// None after a network failure or an error status.
    [[nodiscard]] virtual std::optional<std::string> Response() const = 0;
    /// Sends it and waits for the outcome. The request must outlive the routine.
    virtual Base::Routine Send() = 0;
};

class IDateTimeProvider
{
public:
    virtual ~IDateTimeProvider() = default;

    [[nodiscard]] virtual Base::DateTime Now() const = 0;
};

/// What the framework needs of the application. Its serializer logs failures and never raises them.
class IPlatform : public IPlatformDataManager
{
public:
    using Header = std::pair<std::string, std::string>;

    /// An unsent POST with a time limit. Empty data goes as one blank; an empty address is a network failure.
    [[nodiscard]] virtual std::unique_ptr<IHttpRequest> HttpRequest(const std::string& uri, std::string data,
                                                                    const std::string& contentType,
                                                                    const Header& requestHeader) = 0;
    [[nodiscard]] virtual std::shared_ptr<IDovLogger> Logger() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IRandomProvider> RandomProvider() const = 0;
    [[nodiscard]] virtual Base::TimedWait TestDelayObject() const = 0;
    /// Ends with "/". Empty when no platform is configured, which counts as unreachable.
    [[nodiscard]] virtual std::string UriToLmsGateway() const = 0;
    /// Empty when there is no version check.
    [[nodiscard]] virtual std::string AppVersionCheckUri() const = 0;
    [[nodiscard]] virtual std::string AppVersion() const = 0;
};

namespace PlatformExtensions
{

/// The form of every call to the learning platform. It adds no authentication: credentials travel in the body.
[[nodiscard]] std::unique_ptr<IHttpRequest> HttpRequestAuth(IPlatform& platform, const std::string& uri,
                                                            std::string data);

/// Resolves a relative path, or one that starts with "/", against an address. An empty address stays empty.
[[nodiscard]] std::string ResolveUri(std::string_view base, std::string_view path);

} // namespace PlatformExtensions

} // namespace Kiv::Framework
