/*
 * Turns log calls into text for a callback, the engine's log or a file in the temporary folder.
 * DovLogger shows an entry through its callback, then passes the bare message on to an optional
 * second logger, which applies its own layout. The line-based loggers get the level as a word and
 * differ in where their Log method writes it.
 */
#include "stage/logging/Loggers.h"

#include "base/DateTime.h"
#include "base/Errors.h"
#include "engine/assets/Manifest.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace StageFramework
{
namespace
{

std::string TimeOfDay()
{
    // The division drops the microseconds and the remainder drops whole seconds: 1,234,567 becomes
    // 1234, then 234. Padding to three digits prints 5 ms as ".005".
    const auto now = Base::DateTime::Now();
    return fmt::format("{}.{:03}", now.ToString("%H:%M:%S"), now.unixMicroseconds / 1000 % 1000);
}

/// Anybody can write to the temporary folder, so a link that waits there under our name is not followed.
std::FILE* CreateOwnFile(const std::string& path)
{
    // A link makes the open fail, which reaches FileLogger's constructor as null and ends in its
    // exception.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    return descriptor < 0 ? nullptr : fdopen(descriptor, "w");
}

} // namespace

void DovLogger::LogInfo(std::string_view message, std::string_view category)
{
    Show(Engine::LogLevel::Log, message, category);
    if (_fileLogger)
        _fileLogger->LogInfo(message, category);
}

void DovLogger::LogWarning(std::string_view message, std::string_view category)
{
    Show(Engine::LogLevel::Warning, message, category);
    if (_fileLogger)
        _fileLogger->LogWarning(message, category);
}

void DovLogger::LogError(std::string_view message, std::string_view category)
{
    Show(Engine::LogLevel::Error, message, category);
    if (_fileLogger)
        _fileLogger->LogError(message, category);
}

void DovLogger::LogFatal(std::string_view message, std::string_view category)
{
    // The callback sees a fatal entry as a plain error. The second logger is the one that is told
    // the difference.
    Show(Engine::LogLevel::Error, message, category);
    if (_fileLogger)
        _fileLogger->LogFatal(message, category);
}

std::string DovLogger::Message(std::string_view message, std::string_view category)
{
    return fmt::format("{}: {} ({})", category, message, Base::DateTime::Now().ToString());
}

void DovLogger::Show(Engine::LogLevel level, std::string_view message, std::string_view category) const
{
    // Plain entries carry no stack text. If _doLogAction is set, _logAction must hold a callable,
    // since calling an empty std::function throws.
    if (_doLogAction)
        _logAction({level, Message(message, category), level == Engine::LogLevel::Log ? "" : Engine::StackText()});
}

void DebugLogLogger::Log(std::string_view type, std::string_view message, std::string_view category)
{
    if (std::ranges::find(CategoryFilter, category) != CategoryFilter.end())
        _log.Info(fmt::format("{} - {:<8} - {:<16} - {}", TimeOfDay(), type, category, message));
}

// The path is declared before the stream, so it is ready when the stream's initializer reads it.
FileLogger::FileLogger(const std::string& filename)
    : _path(std::filesystem::temp_directory_path() / (filename + ".log")),
      _streamWriter(Engine::IsSafeName(filename) ? CreateOwnFile(_path) : nullptr, std::fclose)
{
    if (!_streamWriter)
        throw Base::Error(fmt::format("Cannot create the log file {}.", _path));
}

void FileLogger::Log(std::string_view type, std::string_view message, std::string_view category)
{
    // The constructor throws on a null stream, so this is null only after Dispose.
    if (!_streamWriter)
        return;
    const std::string line = fmt::format("{} {:<4} {} - {:<4}\n", TimeOfDay(), type, message, category);
    std::fputs(line.c_str(), _streamWriter.get());
    // Flushed per line, so that entries already written are not lost in the stream's buffer if the
    // process crashes.
    std::fflush(_streamWriter.get());
}

} // namespace StageFramework
