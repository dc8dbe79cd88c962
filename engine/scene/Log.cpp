#include "engine/scene/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace Engine
{

void Log::Write(LogLevel level, std::string text)
{
    // A listener may log in its turn, or fail, but must not feed itself for ever.
    constexpr int kDeepestEcho = 3;
    if (_depth >= kDeepestEcho)
        return;

    LogEntry entry{level, std::move(text)};
    if (entry.IsFailure())
        entry.stack = StackText();
    ++_depth;
    Guard([&] { Written.Raise(entry); });
    --_depth;
}

std::string StackText()
{
    std::array<void*, 24> calls{};
    const int count = backtrace(calls.data(), static_cast<int>(calls.size()));
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(calls.data(), count), &std::free);

    std::string text;
    for (int i = 1; names && i < count; ++i)
    {
        // The text goes into error reports, and a folder can hold the user's name.
        const std::string_view name = names.get()[i];
        text.append(name.substr(name.rfind('/') + 1)).push_back('\n');
    }
    return text;
}

} // namespace Engine
