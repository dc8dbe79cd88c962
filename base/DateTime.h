#pragma once

#include <cstdint>
#include <string>

namespace Base
{

/// A moment, and the time zone in which it is told.
struct DateTime
{
    std::int64_t unixMicroseconds = 0;
    int utcOffsetMinutes = 0;

    /// The device's local date and time.
    [[nodiscard]] static DateTime Now();

    /// Formatted as by `strftime`.
    [[nodiscard]] std::string ToString(const char* format = "%Y-%m-%d %H:%M:%S") const;
    /// As in 2024-03-09T14:05:00.25+01:00.
    [[nodiscard]] std::string ToIso8601() const;

    bool operator==(const DateTime&) const = default;
};

} // namespace Base
