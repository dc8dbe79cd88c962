#pragma once

#include "framework/platform/IPlatform.h"

namespace Kiv::Framework
{

/// An unsent request that posts a record to a path below the gateway.
template <typename Record>
[[nodiscard]] std::unique_ptr<IHttpRequest> GatewayRequest(IPlatform& platform, std::string_view path,
                                                           const Record& body)
{
    using namespace PlatformExtensions;
    return HttpRequestAuth(platform, ResolveUri(platform.UriToLmsGateway(), path), platform.SerializeObject(body));
}

/// None when no reply came, or it cannot be read as this record.
template <typename Record>
[[nodiscard]] std::optional<Record> ReadReply(IPlatform& platform, const IHttpRequest& request)
{
    try
    {
        return platform.DeserializeObject<Record>(request.Response().value_or(""));
    }
    catch (const Base::Error&)
    {
        return std::nullopt;
    }
}

} // namespace Kiv::Framework
