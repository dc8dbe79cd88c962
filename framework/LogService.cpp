#include "framework/LogService.h"

#include <fmt/core.h>

namespace Kiv::Framework
{
namespace
{

thread_local std::weak_ptr<IDovLogger> installedLogger;

} // namespace

void ConsoleLogger::LogInfo(std::string_view message, std::string_view)
{
    // Not `fmt::print`, which raises when the output is closed.
    const std::string line = fmt::format("{}\n", message);
    std::fwrite(line.data(), 1, line.size(), stdout);
}

std::shared_ptr<IDovLogger> LogService::Instance()
{
    if (auto logger = installedLogger.lock())
        return logger;
    return std::make_shared<ConsoleLogger>();
}

void LogService::Init(const std::shared_ptr<IDovLogger>& logger)
{
    installedLogger = logger;
}

} // namespace Kiv::Framework
