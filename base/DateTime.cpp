/*
 * Reads the system clock as microseconds since 1970 in UTC plus a zone offset in minutes, and
 * formats that pair as text. The offset is applied only when formatting.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace Base
{

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

DateTime DateTime::Now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count(),
            static_cast<int>(local.tm_gmtoff / 60)};
}

std::string DateTime::ToString(const char* format) const
{
    // The offset is added first, so that gmtime_r, which applies no zone of its own, yields local
    // fields.
    const std::time_t seconds = unixMicroseconds / kMicrosecondsPerSecond + std::int64_t{utcOffsetMinutes} * 60;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[128];
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

std::string DateTime::ToIso8601() const
{
    std::string fraction = fmt::format(".{:06}", unixMicroseconds % kMicrosecondsPerSecond);
    // Turns .250000 into .25. For .000000 nothing is found, npos + 1 wraps to 0, and the whole
    // fraction goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const int offset = std::abs(utcOffsetMinutes);
    return fmt::format("{}{}{}{:02}:{:02}", ToString("%Y-%m-%dT%H:%M:%S"), fraction, utcOffsetMinutes < 0 ? '-' : '+',
                       offset / 60, offset % 60);
}

} // namespace Base
