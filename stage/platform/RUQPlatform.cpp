/*
 * Connects the framework to the engine. Requests go out through the engine's HTTP client, JSON and
 * stored data go through the platform data manager, and shipped texts are read from disk.
 * InitRuqPlatform must run before requests, serialization or stored data are used, since they need
 * the run-mode callback and the data manager that it hands over. Failures of JSON work end here as
 * errors in the engine's log, so the caller gets no exception.
 */
#include "stage/platform/RUQPlatform.h"

#include "base/Checkout.h"
#include "base/Files.h"
#include "engine/assets/Manifest.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "framework/randoms/RandomProviders.h"
#include "stage/logging/Loggers.h"

#include <fmt/format.h>

#include <limits>

namespace StageFramework
{

using namespace Kiv::Framework;

namespace
{

/// A trainee's whole progress is some 100 kB. Parsed, an absurd reply takes fifty times its size in memory.
constexpr std::size_t kMaxReplyBytes = std::size_t{8} << 20;

// A request that is prepared first and sent later. Until Send runs there is no transfer, so the
// status is 0 and there is no reply.
class HttpRequest final : public IHttpRequest
{
public:
    HttpRequest(Engine::HttpClient& client, Engine::HttpRequestSpec request)
        : _client(client), _request(std::move(request))
    {
    }

    std::int64_t StatusCode() const override { return _www ? _www->Status() : 0; }
    std::optional<std::string> Response() const override
    {
        // Only a transfer that succeeded gives its body: a 401 with the text "go away" yields the
        // status and no reply.
        return _www && _www->Succeeded() ? std::optional(_www->Body()) : std::nullopt;
    }
    Base::Routine Send() override
    {
        // The transfer is kept as a member because StatusCode and Response read it after the
        // routine has ended.
        _www = _client.Start(_request);
        return Engine::Completion(_www);
    }

private:
    Engine::HttpClient& _client;
    Engine::HttpRequestSpec _request;
    std::shared_ptr<Engine::HttpTransfer> _www;
};

// Takes the place of a request in a demo mode. Send still lasts a frame, so code that awaits it
// resumes later, as with a real transfer.
class DummyHttpRequest final : public IHttpRequest
{
public:
    std::int64_t StatusCode() const override { return kNotSent; }
    std::optional<std::string> Response() const override { return std::nullopt; }
    Base::Routine Send() override { co_await Base::NextFrame(); }
};

} // namespace

RUQPlatform::RUQPlatform(Engine::World& world)
    : _world(world),
      _random(std::make_shared<PseudoRandomProvider>(world.GetRandom().Integer(0, std::numeric_limits<int>::max())))
{
}

void RUQPlatform::InitRuqPlatform(std::function<Modus()> activeModus, std::shared_ptr<IDovLogger> logger,
                                  PlatformAddresses addresses, std::string appVersion,
                                  std::shared_ptr<IPlatformDataManager> platformDataManager)
{
    _addresses = std::move(addresses);
    _appVersion = std::move(appVersion);
    _logger = std::move(logger);
    // The member is passed on, since the parameter is empty after the move.
    _world.Get<FELogService>().InitFeLogService(_logger);
    _activeModus = std::move(activeModus);
    _platformDataManager = std::move(platformDataManager);
}

std::unique_ptr<IHttpRequest> RUQPlatform::HttpRequest(const std::string& uri, std::string data,
                                                       const std::string& contentType, const Header& requestHeader)
{
    // A request keeps the kind it was made with, even if the mode changes before it is sent.
    if (_activeModus().DemoActivated)
        return std::make_unique<DummyHttpRequest>();
    // Inside this method the plain name means the method itself, so the class needs its namespace.
    // An empty body becomes one space, which is sent with a Content-Length of 1.
    return std::make_unique<StageFramework::HttpRequest>(
        _world.Get<Engine::HttpClient>(),
        Engine::HttpRequestSpec{.url = uri,
                                .body = data.empty() ? " " : std::move(data),
                                .headers = {{"Content-Type", contentType}, requestHeader},
                                .maxReplyBytes = kMaxReplyBytes});
}

std::shared_ptr<IDovLogger> RUQPlatform::Logger() const
{
    return _world.Get<FELogService>().Instance;
}

void RUQPlatform::Deserialize(std::string_view text, std::string_view typeName, const RecordReader& read)
{
    // The text may hold passwords, and the log goes into the error report. So neither the text is quoted, nor a
    // message that might quote it.
    const auto report = [&](const char* kind) {
        _world.GetLog().Error(fmt::format("Error: {} - Unable to deserialize to type: {}", kind, typeName));
    };
    // Handlers are tried in order, so the general one has to stay last, or malformed JSON would be
    // reported as an invalid value.
    try
    {
        _platformDataManager->Deserialize(text, typeName, read);
    }
    catch (const Base::JsonError&)
    {
        report("Malformed JSON");
    }
    catch (const std::exception&)
    {
        report("Invalid value");
    }
}

std::string RUQPlatform::Serialize(const Base::Json& value, std::string_view typeName)
{
    try
    {
        return _platformDataManager->Serialize(value, typeName);
    }
    catch (const std::exception& failure)
    {
        _world.GetLog().Error(fmt::format("Error: {} - Unable to serialize: {}", failure.what(), typeName));
        // Valid JSON is never empty, so an empty text can only mean a failure.
        return {};
    }
}

std::optional<std::string> RUQPlatform::OpenReader(std::string resourceId) const
{
    // "missing.txt" and "/missing.txt" name the same file, and the folder name never runs into the
    // resource's.
    if (!resourceId.starts_with('/'))
        resourceId.insert(0, "/");
    const std::string name = "assets/resources/RUQ" + resourceId;
    // A name that the check refuses is not read, and is reported just like a missing file.
    auto text = Engine::IsSafeName(name) ? Base::ReadFile(Base::SourceFolder() + "/" + name) : std::nullopt;
    if (!text)
        _world.GetLog().Error(fmt::format("Resource: Assets/Resources/RUQ{} not found", resourceId));
    return text;
}

void RUQPlatform::CloseFileLogger() const
{
    // For another kind of logger, and before InitRuqPlatform, the cast gives null and nothing
    // happens.
    if (auto* fileLogger = dynamic_cast<FileLogger*>(_logger.get()))
        fileLogger->Dispose();
}

} // namespace StageFramework
