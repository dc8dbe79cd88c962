/*
 * Fixes the JSON form of platform requests and joins paths to base addresses.
 */
#include "framework/platform/IPlatform.h"

namespace Kiv::Framework
{

std::unique_ptr<IHttpRequest> PlatformExtensions::HttpRequestAuth(IPlatform& platform, const std::string& uri,
                                                                  std::string data)
{
    return platform.HttpRequest(uri, std::move(data), "application/json", {"Accept", "application/json"});
}

std::string PlatformExtensions::ResolveUri(std::string_view base, std::string_view path)
{
    // On its own, "GateWay/ReadState" would send a password to a host named GateWay.
    if (base.empty())
        return {};

    // A slash inside a query or fragment must not count as a folder.
    base = base.substr(0, base.find_first_of("?#"));
    const std::size_t scheme = base.find("://");
    // The search starts past "://", whose own slashes would otherwise be taken for the root.
    const std::size_t root = base.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (path.starts_with('/'))
        return std::string(base.substr(0, root)).append(path);
    // "host/a/b" with "c" gives "host/a/c": the last segment is replaced.
    const std::string_view folder = root == std::string_view::npos ? base : base.substr(0, base.rfind('/'));
    return std::string(folder).append("/").append(path);
}

} // namespace Kiv::Framework
