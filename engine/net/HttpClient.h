#pragma once

#include "base/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

struct HttpRequestSpec
{
    std::string url;
    std::optional<std::string> body; ///< With a body the request is a POST of fixed length, without one a GET.
    std::vector<std::pair<std::string, std::string>> headers;
    double timeLimitSeconds = 20;  ///< For the whole exchange, in real time.
    double stallLimitSeconds = 20; ///< For connecting, and for any stretch in which nothing arrives.
    std::size_t maxReplyBytes = std::size_t{512} << 20;
};

enum class HttpOutcome
{
    Pending,
    Success,
    ErrorStatus,   ///< The server answered with a status of 400 or above.
    NetworkFailure ///< No whole answer came: no connection, a time limit, a bad certificate, a refused redirect.
};

class HttpClient;

/// One request, under way or finished. It may outlive its client.
class HttpTransfer
{
public:
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    [[nodiscard]] HttpOutcome Outcome() const { return _outcome; }
    [[nodiscard]] bool IsDone() const { return _outcome != HttpOutcome::Pending; }
    [[nodiscard]] bool Succeeded() const { return _outcome == HttpOutcome::Success; }
    /// The reply's HTTP status; 0 while pending and after a network failure.
    [[nodiscard]] int Status() const { return _status; }
    [[nodiscard]] const std::string& Body() const { return _body; }
    [[nodiscard]] std::string TakeBody() { return std::move(_body); }
    /// Why it did not succeed, for a log.
    [[nodiscard]] const std::string& Failure() const { return _failure; }
    /// The share of the reply that has arrived, 0 to 1. It stays 0 until the length is known.
    [[nodiscard]] float Progress() const;

    /// Moves the client's transfers along without blocking, and answers whether this one is done.
    bool Poll();
    /// Blocks until it is done.
    void Wait();
    /// Ends it as a network failure.
    void Cancel();

private:
    friend class HttpClient;
    struct Connection;

    HttpTransfer();

    std::unique_ptr<Connection> _connection; ///< None once it is done.
    HttpOutcome _outcome = HttpOutcome::Pending;
    int _status = 0;
    std::string _body;
    std::string _failure;
};

/// Sends HTTP and HTTPS requests without blocking a frame.
/// Certificates are verified, and a redirect is followed only on the same host.
class HttpClient
{
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    /// Fails what is still pending. Call `Finish` first to give it time.
    ~HttpClient();

    /// The request goes on even when the caller lets go of it. A bad address is a network failure.
    std::shared_ptr<HttpTransfer> Start(HttpRequestSpec request);
    /// From now on, certificates are verified against those in this PEM file instead of the system's.
    void TrustOnly(std::string certificateFile) { _trustedCertificates = std::move(certificateFile); }
    /// Moves all transfers along without blocking. Call it once a frame.
    void Update();
    /// Blocks until nothing is pending or the time is up, and answers whether nothing is.
    bool Finish(double maxSeconds);
    [[nodiscard]] std::size_t PendingCount() const { return _pending.size(); }

private:
    friend class HttpTransfer;

    void WaitForActivity();
    void Conclude(HttpTransfer& transfer, int code);
    void FollowRedirect(HttpTransfer& transfer, int status, const std::string& location);
    void End(HttpTransfer& transfer, HttpOutcome outcome, std::string failure);

    void* _multi;
    std::string _trustedCertificates;
    std::vector<std::shared_ptr<HttpTransfer>> _pending;
};

/// Waits until the transfer is done, and at least one frame: `co_await Completion(transfer);`
Base::Routine Completion(std::shared_ptr<HttpTransfer> transfer);

/// Percent-encodes everything but letters, digits and "-._~".
[[nodiscard]] std::string EscapeUrl(std::string_view text);

} // namespace Engine
