#pragma once

#include <memory>
#include <string_view>

namespace Kiv::Framework
{

/// The name of the engine layer that the app runs on, which error reports give with its version.
inline constexpr std::string_view kEngineName = "Kestrow Engine";
/// Most of the app logs under the engine layer's name.
inline constexpr std::string_view kDefaultLogCategory = kEngineName;

class IDovLogger
{
public:
    virtual ~IDovLogger() = default;

    virtual void LogInfo(std::string_view message, std::string_view category = kDefaultLogCategory) = 0;
    virtual void LogWarning(std::string_view message, std::string_view category = kDefaultLogCategory) = 0;
    virtual void LogError(std::string_view message, std::string_view category = kDefaultLogCategory) = 0;
    virtual void LogFatal(std::string_view message, std::string_view category = kDefaultLogCategory) = 0;
};

/// Writes each message, without level or category, as one line of the standard output.
class ConsoleLogger : public IDovLogger
{
public:
    void LogInfo(std::string_view message, std::string_view category) override;
    void LogWarning(std::string_view message, std::string_view category) override { LogInfo(message, category); }
    void LogError(std::string_view message, std::string_view category) override { LogInfo(message, category); }
    void LogFatal(std::string_view message, std::string_view category) override { LogInfo(message, category); }
};

class NullLogger : public IDovLogger
{
public:
    void LogInfo(std::string_view, std::string_view) override {}
    void LogWarning(std::string_view, std::string_view) override {}
    void LogError(std::string_view, std::string_view) override {}
    void LogFatal(std::string_view, std::string_view) override {}
};

/// The logger of the game that runs on this thread: `LogService::Instance()->LogInfo("...")`.
///
/// It only borrows the logger. When that dies with its game, the console takes over again.
namespace LogService
{
[[nodiscard]] std::shared_ptr<IDovLogger> Instance();
void Init(const std::shared_ptr<IDovLogger>& logger);
} // namespace LogService

} // namespace Kiv::Framework
