#pragma once

#include "base/Event.h"

#include <exception>
#include <string>

namespace Engine
{

enum class LogLevel
{
    Log,
    Warning,
    Error,
    Assert,
    Exception
};

struct LogEntry
{
    LogLevel level = LogLevel::Log;
    std::string text;
    std::string stack; ///< The calls that led here; filled from `Error` upwards.

    [[nodiscard]] bool IsFailure() const { return level >= LogLevel::Error; }
};

/// The engine's log. It keeps and prints nothing itself: whoever cares listens.
class Log
{
public:
    void Write(LogLevel level, std::string text);
    void Info(std::string text) { Write(LogLevel::Log, std::move(text)); }
    void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

    /// Makes a call, and logs an exception that escapes it. Answers whether it ran to its end.
    template <typename Call>
    bool Guard(Call&& call)
    {
        try
        {
            call();
            return true;
        }
        catch (const std::exception& failure)
        {
            Write(LogLevel::Exception, failure.what());
            return false;
        }
    }

    Base::Event<const LogEntry&> Written;

private:
    int _depth = 0;
};

/// The current call stack, a call to a line, as module and offset for addr2line.
[[nodiscard]] std::string StackText();

} // namespace Engine
