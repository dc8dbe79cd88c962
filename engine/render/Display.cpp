/*
 * Keeps the fixed table of quality levels, holds the chosen level within it, and describes the
 * machine from `uname`, `sysconf` and two Linux system files.
 */
#include "engine/render/Display.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Engine
{
namespace
{

constexpr QualityLevel kLevels[] = {
    {"Fastest", 1080, 1, 0.75f, false, false}, {"Fast", 1080, 1, 1, true, true}, {"Modest", 1080, 2, 1.25f, true, true},
    {"Balanced", 1080, 4, 1.5f, true, true},   {"Fine", 1440, 4, 2, true, true}, {"Finer", 2160, 4, 3, true, true},
    {"Finest", 4320, 8, 5, true, true},
};

/// What follows `key` and its separator on the first line of a file that starts with it.
std::string ReadValue(const char* path, std::string_view key)
{
    std::ifstream file(path);
    // The search starts behind the key, so "model name", a tab and ": X" give "X"; an empty key
    // takes the first line that is not blank. An unreadable file yields no lines and ends at
    // "Unknown".
    for (std::string line; std::getline(file, line);)
        if (const auto start = line.find_first_not_of(" \t:", key.size()); line.starts_with(key) && start != line.npos)
            return line.substr(start);
    return "Unknown";
}

} // namespace

std::span<const QualityLevel> QualityLevels()
{
    return kLevels;
}

DeviceInfo ReadDeviceInfo()
{
    utsname system{};
    uname(&system);
    // The product is formed before the shift: 4194304 pages of 4096 bytes are 2^34 bytes, which
    // gives 16384 megabytes.
    return {.operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine,
            .model = ReadValue("/sys/class/dmi/id/product_name", ""),
            .processor = ReadValue("/proc/cpuinfo", "model name"),
            .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
}

void Display::SetQuality(int level)
{
    // With seven levels, 9 becomes 6 and -1 becomes 0.
    _quality = std::clamp(level, 0, static_cast<int>(std::size(kLevels)) - 1);
}

} // namespace Engine
