#pragma once

#include "tools/platform/Services.h"

#include <functional>
#include <limits>
#include <memory>

namespace StandIn
{

/// A way for a request to go wrong.
struct Fault
{
    enum class Kind
    {
        Drop,  ///< The connection closes without a byte, and the request has no effect.
        Cut,   ///< The request takes effect, but the connection closes halfway through the reply.
        Stall, ///< The request is held until `Heal`, and then served.
        Reply, ///< The request has no effect, and gets `status` with `text`.
        Redirect
    };

    [[nodiscard]] static Fault Drop() { return {Kind::Drop}; }
    [[nodiscard]] static Fault Cut() { return {Kind::Cut}; }
    [[nodiscard]] static Fault Stall() { return {Kind::Stall}; }
    [[nodiscard]] static Fault Status(int status, std::string body = "")
    {
        return {Kind::Reply, status, std::move(body)};
    }
    [[nodiscard]] static Fault Reply(std::string body) { return {Kind::Reply, 200, std::move(body)}; }
    [[nodiscard]] static Fault Redirect(std::string location) { return {Kind::Redirect, 307, std::move(location)}; }

    Kind kind = Kind::Drop;
    int status = 0;
    std::string text;
};

struct ReceivedRequest
{
    std::string method;
    std::string path; ///< With doubled slashes made single.
    std::map<std::string, std::string> headers;
    std::string body;

    [[nodiscard]] Base::Json Json() const { return Base::Json::Parse(body); }
};

/// A learning platform for tests and trials: a real HTTP server on loopback, on threads of its own, that speaks the
/// hub, account, version and error-report protocols and can be told to misbehave.
class LearningPlatform
{
public:
    /// Port 0 takes any free one.
    explicit LearningPlatform(std::vector<std::string> courses = {}, int port = 0);
    ~LearningPlatform();

    /// Ends with "/".
    [[nodiscard]] std::string GatewayUri() const;
    [[nodiscard]] std::string VersionUri() const { return GatewayUri() + "version"; }
    /// Serves the folder's files, and answers their base address, which ends with "/".
    std::string ServeFolder(const std::string& folder);

    void AddAccount(Account account);
    /// A copy of how it stands now.
    [[nodiscard]] Account GetAccount(const std::string& username) const;
    /// Changes anything that the platform knows, between two requests.
    void Edit(const std::function<void(Services&)>& change);

    /// The next `times` requests whose path ends in `path` go wrong; an empty path means all. The latest rule wins.
    void Fail(std::string path, Fault fault, int times = std::numeric_limits<int>::max());
    /// Forgets all faults, and serves the requests that are stalled.
    void Heal();

    /// Those that have arrived so far and whose path ends in `path`, however they were answered.
    [[nodiscard]] std::vector<ReceivedRequest> Requests(std::string_view path = "") const;

private:
    class Server;

    std::unique_ptr<Server> _server;
};

} // namespace StandIn
