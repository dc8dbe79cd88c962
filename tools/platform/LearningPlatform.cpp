/*
 * Runs an HTTP server whose answers come from Services and whose failures come from a list of
 * rules. Each request is recorded, then matched against the rules, and then served, spoilt or held
 * back. One mutex guards the services, the rules and the record; a handler keeps it for its whole
 * run, except while it stalls, so changes from a test's thread fall between two requests.
 */
#include "tools/platform/LearningPlatform.h"

#include "base/Files.h"
#include "base/Text.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace StandIn
{
namespace
{

constexpr const char* kHost = "127.0.0.1";
constexpr std::string_view kFilesPath = "/files/";
constexpr const char* kJsonType = "application/json";
constexpr int kSocketTimeoutSeconds = 5;

/// The connection that this thread is serving.
thread_local socket_t currentSocket = INVALID_SOCKET;

struct Rule
{
    std::string path;
    Fault fault;
    // Goes down by one each time the rule is applied. A rule at 0 stays in the list and is passed
    // over.
    int timesLeft = 0;
};

// Announces one byte more than the body has, sends half and then gives up, so the client can tell
// that the reply broke off. A body of 10 bytes is announced as 11, and 5 are sent. The extra byte
// also keeps the length above zero for an empty body.
void SendHalf(httplib::Response& response)
{
    const std::string body = std::exchange(response.body, "");
    // Serve has already set a content type, and the provider below brings its own.
    response.headers.clear();
    response.set_content_provider(body.size() + 1, kJsonType,
                                  [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

} // namespace

class LearningPlatform::Server : public httplib::Server
{
public:
    explicit Server(int wantedPort)
    {
        // The library's default would let two tests that run side by side share a port.
        set_socket_options([](socket_t socket) {
            // Lets a port be bound again while old connections from an earlier run still linger on
            // it.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        const auto handler = [this](const auto& request, auto& response) { Handle(request, response); };
        Get(".*", handler);
        Post(".*", handler);

        // Bound before the thread starts, so the port is known when the constructor returns. A
        // wanted port that is taken gives -1 and does not fall back to another.
        port = wantedPort == 0 ? bind_to_any_port(kHost) : bind_to_port(kHost, wantedPort) ? wantedPort : -1;
        if (port < 0)
            throw Base::InvalidOperationError("The stand-in platform cannot listen on its port.");
        _listener = std::thread([this] { listen_after_bind(); });
        // Stopping has no effect until the listener runs.
        while (!is_running())
            std::this_thread::yield();
    }

    ~Server() override
    {
        // Wakes the stalled handlers first, as the listener cannot finish while one of them waits.
        // With the rules gone, no later request can stall either.
        Heal();
        stop();
        _listener.join();
    }

    void Heal()
    {
        const std::lock_guard lock(mutex);
        rules.clear();
        // Stalled handlers compare this count with the one they started from, so it has to change
        // before they are woken.
        ++_healings;
        _healed.notify_all();
    }

    int port = 0;
    std::mutex mutex; ///< Guards everything below.
    Services services;
    std::string folder;
    std::vector<Rule> rules;
    std::vector<ReceivedRequest> requests;

private:
    /// One request to a connection, so that a dropped one is never retried on a fresh connection behind a test's back.
    bool process_and_close_socket(socket_t socket) override
    {
        // The handler runs on this same thread, which is how a dropped request finds the socket to
        // shut down.
        currentSocket = socket;
        const bool served = httplib::detail::process_client_socket(
            socket, kSocketTimeoutSeconds, 0, kSocketTimeoutSeconds, 0, [this](httplib::Stream& stream) {
                bool closed = false;
                return process_request(stream, true, closed, nullptr);
            });
        httplib::detail::close_socket(socket);
        return served;
    }

    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        // A unique_lock, because a stalled request has to give the mutex back while it waits.
        std::unique_lock lock(mutex);
        const ReceivedRequest received{request.method,
                                       Base::ReplaceAll(request.path, "//", "/"),
                                       {request.headers.begin(), request.headers.end()},
                                       request.body};
        // Recorded before the fault is looked up, so a stalled request can be seen while it is
        // still waiting.
        requests.push_back(received);

        const auto fault = TakeFault(received.path);
        if (!fault)
            return Serve(received, response);
        switch (fault->kind)
        {
        // The handler still returns as usual, but nothing that is written afterwards can reach the
        // client.
        case Fault::Kind::Drop: shutdown(currentSocket, SHUT_RDWR); break;
        case Fault::Kind::Cut:
            Serve(received, response);
            SendHalf(response);
            break;
        case Fault::Kind::Stall:
            // The count is copied on entry: a request that stalls at 2 goes on once it is 3.
            // Unlike a flag, it needs no reset, and a wake-up without a Heal just waits again. The
            // request is then served without another look at the rules.
            _healed.wait(lock, [this, before = _healings] { return _healings != before; });
            Serve(received, response);
            break;
        case Fault::Kind::Reply:
            response.status = fault->status;
            response.set_content(fault->text, kJsonType);
            break;
        case Fault::Kind::Redirect: response.set_redirect(fault->text, fault->status); break;
        }
    }

    std::optional<Fault> TakeFault(const std::string& path)
    {
        // Searched from the newest rule back. After a rule that drops everything and a later one
        // that answers "/log" with 500 once, the first log request gets the 500 and the next is
        // dropped. The caller holds the mutex.
        for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule)
        {
            if (rule->timesLeft <= 0 || !path.ends_with(rule->path))
                continue;
            --rule->timesLeft;
            return rule->fault;
        }
        return std::nullopt;
    }

    void Serve(const ReceivedRequest& request, httplib::Response& response)
    {
        try
        {
            // A POST goes to the services and anything else is read as a file. No answer becomes
            // 404 with an empty body, while a body that is not valid JSON becomes 400 with the
            // parser's message.
            const auto body = request.method == "POST" ? Answer(request) : Fetch(request.path);
            response.status = body ? 200 : 404;
            response.set_content(body.value_or(""), request.method == "POST" ? kJsonType : "application/octet-stream");
        }
        catch (const Base::JsonError& error)
        {
            response.status = 400;
            response.set_content(error.what(), "text/plain");
        }
    }

    std::optional<std::string> Answer(const ReceivedRequest& request)
    {
        const auto reply = services.Answer(request.path, request.body);
        return reply ? std::optional(reply->Write()) : std::nullopt;
    }

    [[nodiscard]] std::optional<std::string> Fetch(const std::string& path) const
    {
        if (path == "/")
            return "Kestrow's stand-in learning platform\n";
        // Nothing is served until a folder is set. Two dots anywhere in the path, even inside a
        // file name, count as not found.
        if (folder.empty() || !path.starts_with(kFilesPath) || path.find("..") != std::string::npos)
            return std::nullopt;
        return Base::ReadFile(folder + '/' + path.substr(kFilesPath.size()));
    }

    std::condition_variable _healed;
    int _healings = 0;
    std::thread _listener;
};

LearningPlatform::LearningPlatform(std::vector<std::string> courses, int port) : _server(std::make_unique<Server>(port))
{
    // The server is listening by now, so the courses go in under the lock.
    Edit([&](Services& services) { services.courses = std::move(courses); });
}

// Defined here because unique_ptr can destroy a Server only where that class is complete.
LearningPlatform::~LearningPlatform() = default;

std::string LearningPlatform::GatewayUri() const
{
    // Read without the lock, as the port does not change after construction.
    return std::string("http://") + kHost + ':' + std::to_string(_server->port) + '/';
}

std::string LearningPlatform::ServeFolder(const std::string& folder)
{
    const std::lock_guard lock(_server->mutex);
    _server->folder = folder;
    // The mutex is already held, so GatewayUri must not take it. That address ends with a slash,
    // hence the leading one of the files path is dropped.
    return GatewayUri().append(kFilesPath.substr(1));
}

void LearningPlatform::AddAccount(Account account)
{
    // Replaces an account of the same name, with its progress and preferences.
    Edit([&](Services& services) { services.accounts[account.username] = account; });
}

Account LearningPlatform::GetAccount(const std::string& username) const
{
    const std::lock_guard lock(_server->mutex);
    // An unknown name throws std::out_of_range.
    return _server->services.accounts.at(username);
}

void LearningPlatform::Edit(const std::function<void(Services&)>& change)
{
    const std::lock_guard lock(_server->mutex);
    // Runs with the mutex held, which is not recursive: a change that calls back into this
    // platform's locking methods would hang.
    change(_server->services);
}

void LearningPlatform::Fail(std::string path, Fault fault, int times)
{
    const std::lock_guard lock(_server->mutex);
    _server->rules.push_back({std::move(path), std::move(fault), times});
}

void LearningPlatform::Heal()
{
    _server->Heal();
}

std::vector<ReceivedRequest> LearningPlatform::Requests(std::string_view path) const
{
    const std::lock_guard lock(_server->mutex);
    std::vector<ReceivedRequest> matching;
    for (const ReceivedRequest& request : _server->requests)
        if (request.path.ends_with(path))
            matching.push_back(request);
    return matching;
}

} // namespace StandIn
