/*
 * Runs HTTP requests on one libcurl multi handle, which moves only while someone calls in. `Start`
 * sets up a transfer and queues it; `Update` turns the handle and gives each finished one to
 * `Conclude`, which follows a redirect or ends it. `End` is the single way out: it frees the
 * connection, sets the outcome and drops the queue's reference. That reference keeps a pending
 * transfer alive, as libcurl holds plain pointers to it.
 */
#include "engine/net/HttpClient.h"

#include "base/Errors.h"
#include "base/Text.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 5;
constexpr int kPollMilliseconds = 20;
/// libcurl reads a bounded amount per turn, so a download would crawl with only one turn a frame.
constexpr auto kUpdateBudget = std::chrono::milliseconds(2);

Clock::time_point After(double seconds)
{
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::string UrlPart(const std::string& url, CURLUPart part)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT);
    std::string result = Base::ToLower(text ? text : "");
    curl_free(text);
    return result;
}

/// A body may hold a password, so it goes only to the server it was meant for, and never from HTTPS to HTTP.
bool MayRedirect(const std::string& from, const std::string& to)
{
    const auto same = [&](CURLUPart part) { return UrlPart(from, part) == UrlPart(to, part); };
    const bool upgrade = UrlPart(from, CURLUPART_SCHEME) == "http" && UrlPart(to, CURLUPART_SCHEME) == "https";
    // An upgrade changes the port from 80 to 443 by its nature, so ports count only when the
    // scheme stays the same.
    return same(CURLUPART_HOST) && (upgrade || (same(CURLUPART_SCHEME) && same(CURLUPART_PORT)));
}

} // namespace

struct HttpTransfer::Connection
{
    ~Connection()
    {
        // The handle refers to the header list without copying it, so the list goes last.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    /// Sets the options that a redirect changes.
    void Aim()
    {
        // A redirect gets only what is left of the whole time limit. Rounding up and the floor of
        // 1 matter because libcurl takes 0 to mean no limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(left, 1));
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        if (!request.body)
        {
            // This also turns a handle that has posted before back into a GET, after a redirect
            // has dropped the body.
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            return;
        }
        // The body may contain zero bytes, so its size is given. libcurl does not copy the data,
        // which must stay in place in `request` until the exchange is over.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target)
    {
        auto& transfer = *static_cast<HttpTransfer*>(target);
        // Taking fewer bytes than offered makes libcurl abort, so a reply that is too long ends as
        // a network failure.
        if (transfer._body.size() + count > transfer._connection->request.maxReplyBytes)
            return 0;
        transfer._body.append(bytes, count);
        return count;
    }

    HttpClient* client = nullptr;
    HttpRequestSpec request;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    Clock::time_point deadline;
    int redirects = 0;
};

HttpTransfer::HttpTransfer() : _connection(std::make_unique<Connection>()) {}

HttpTransfer::~HttpTransfer() = default;

float HttpTransfer::Progress() const
{
    if (IsDone())
        return 1;
    // libcurl reports -1 while the length is unknown, which counts as no progress.
    curl_off_t length = 0;
    curl_easy_getinfo(_connection->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? std::min(1.0f, static_cast<float>(_body.size()) / static_cast<float>(length)) : 0;
}

bool HttpTransfer::Poll()
{
    // A finished transfer has no connection, and its client may be gone. The update can finish
    // this very transfer, so the state is asked for again afterwards.
    if (!IsDone())
        _connection->client->Update();
    return IsDone();
}

void HttpTransfer::Wait()
{
    while (!Poll())
        _connection->client->WaitForActivity();
}

void HttpTransfer::Cancel()
{
    if (!IsDone())
        _connection->client->End(*this, HttpOutcome::NetworkFailure, "Cancelled");
}

HttpClient::HttpClient()
{
    // The library is started once per process, and all clients share the result.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_multi)
        throw Base::InvalidOperationError("The HTTP library cannot start.");
}

HttpClient::~HttpClient()
{
    // Each cancelled transfer leaves the queue through `End`, so the loop comes to an end. It also
    // takes the easy handles out before the multi handle is destroyed.
    while (!_pending.empty())
        _pending.back()->Cancel();
    curl_multi_cleanup(_multi);
}

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequestSpec request)
{
    std::shared_ptr<HttpTransfer> transfer(new HttpTransfer);
    auto& connection = *transfer->_connection;
    connection.client = this;
    connection.deadline = After(request.timeLimitSeconds);
    for (const auto& [name, value] : request.headers)
        connection.headers = curl_slist_append(connection.headers, fmt::format("{}: {}", name, value).c_str());
    // Left to itself libcurl calls every body a form, and servers then take it apart or refuse a long one.
    const auto isContentType = [](const auto& header) { return Base::ToLower(header.first) == "content-type"; };
    if (request.body && std::ranges::none_of(request.headers, isContentType))
        connection.headers = curl_slist_append(connection.headers, "Content-Type: application/octet-stream");
    // Asking leave to send a body costs a second with servers that do not answer the question.
    connection.headers = curl_slist_append(connection.headers, "Expect:");

    CURL* easy = connection.easy;
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this libcurl may use signals for its time limits, which disturb a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, connection.headers);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::lround(request.stallLimitSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Whole seconds only, rounded up so that half a second does not become 0, which would switch
    // the limit off.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(request.stallLimitSeconds)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Connection::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request.body)
    {
        // libcurl silently repeats a request when a reused connection closes, and a post must not take effect twice.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    if (!_trustedCertificates.empty())
    {
        curl_easy_setopt(easy, CURLOPT_CAINFO, _trustedCertificates.c_str());
        // Without this the system's certificate directory could still be consulted beside the
        // file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    // The request moves first, as `Aim` hands libcurl a pointer into the body at its final place.
    connection.request = std::move(request);
    connection.Aim();

    // Queued before it is added, so that `End` finds it in the queue if adding fails. The caller
    // then gets a transfer that is already done.
    _pending.push_back(transfer);
    if (curl_multi_add_handle(_multi, easy) != CURLM_OK)
        End(*transfer, HttpOutcome::NetworkFailure, "The request cannot be started");
    return transfer;
}

void HttpClient::Update()
{
    const auto stopAt = Clock::now() + kUpdateBudget;
    // Starting at 1 guarantees one turn; further turns need a socket with something to do and time
    // left in the budget.
    int ready = 1;
    while (!_pending.empty() && ready > 0)
    {
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
        {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because the message becomes invalid once the handle is
            // removed.
            Conclude(*static_cast<HttpTransfer*>(transfer), message->data.result);
        }
        if (Clock::now() >= stopAt || curl_multi_wait(_multi, nullptr, 0, 0, &ready) != CURLM_OK)
            break;
    }
}

bool HttpClient::Finish(double maxSeconds)
{
    const auto deadline = After(maxSeconds);
    // The first update comes before the clock is looked at, so even a limit of 0 gives the
    // transfers one turn.
    for (Update(); !_pending.empty() && Clock::now() < deadline; Update())
        WaitForActivity();
    return _pending.empty();
}

void HttpClient::WaitForActivity()
{
    // Unlike `curl_multi_wait`, this sleeps even when there is no socket to watch, so the waiting
    // loops do not spin.
    curl_multi_poll(_multi, nullptr, 0, kPollMilliseconds, nullptr);
}

void HttpClient::Conclude(HttpTransfer& transfer, int code)
{
    if (code != CURLE_OK)
        return End(transfer, HttpOutcome::NetworkFailure, curl_easy_strerror(static_cast<CURLcode>(code)));

    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(transfer._connection->easy, CURLINFO_RESPONSE_CODE, &status);
    // libcurl is not told to follow redirects, so it only reports the target, made absolute. A
    // status such as 304 has none, and the empty address is then refused.
    curl_easy_getinfo(transfer._connection->easy, CURLINFO_REDIRECT_URL, &location);
    if (status / 100 == 3)
        return FollowRedirect(transfer, static_cast<int>(status), location ? location : "");

    transfer._status = static_cast<int>(status);
    if (status >= 400)
        End(transfer, HttpOutcome::ErrorStatus, fmt::format("HTTP status {}", status));
    else
        End(transfer, HttpOutcome::Success, {});
}

void HttpClient::FollowRedirect(HttpTransfer& transfer, int status, const std::string& location)
{
    auto& connection = *transfer._connection;
    // Counted before the comparison: five redirects are followed and the sixth is refused.
    if (++connection.redirects > kMaxRedirects || !MayRedirect(connection.request.url, location))
        return End(transfer, HttpOutcome::NetworkFailure, "The redirect was refused");

    // Taking the handle out and adding it again makes libcurl start a new exchange with the
    // changed options.
    curl_multi_remove_handle(_multi, connection.easy);
    // The redirect's own reply must neither precede the real one nor count towards the size limit.
    transfer._body.clear();
    connection.request.url = location;
    constexpr int kSeeOther = 303;
    // This status asks for a GET of the new address. Other redirects repeat the request with its
    // body.
    if (status == kSeeOther)
        connection.request.body.reset();
    connection.Aim();
    curl_multi_add_handle(_multi, connection.easy);
}

void HttpClient::End(HttpTransfer& transfer, HttpOutcome outcome, std::string failure)
{
    // The handle must leave the multi handle before the connection's destructor frees it.
    curl_multi_remove_handle(_multi, transfer._connection->easy);
    transfer._connection.reset();
    transfer._outcome = outcome;
    transfer._failure = std::move(failure);
    // A partial body is of no use, but the one that comes with an error status is kept.
    if (outcome == HttpOutcome::NetworkFailure)
        transfer._body.clear();
    // Last, as this may be all that keeps the transfer alive.
    std::erase_if(_pending, [ended = &transfer](const auto& pending) { return pending.get() == ended; });
}

Base::Routine Completion(std::shared_ptr<HttpTransfer> transfer)
{
    // The request gets its first turn before the first frame is awaited. The parameter is held by
    // value, so the transfer lives as long as the routine.
    transfer->Poll();
    do
        co_await Base::NextFrame();
    while (!transfer->Poll());
}

std::string EscapeUrl(std::string_view text)
{
    // libcurl takes a length of zero to mean "measure it".
    if (text.empty())
        return {};
    // The escaped text belongs to libcurl's allocator and is freed with `curl_free`; a null result
    // becomes an empty string.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace Engine
