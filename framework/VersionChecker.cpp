#include "framework/VersionChecker.h"

#include "base/Errors.h"
#include "base/Text.h"

#include <algorithm>
#include <limits>

namespace Kiv::Framework
{
namespace
{

constexpr int kPartLimit = 100'000;

std::size_t CountParts(std::string_view version)
{
    return std::ranges::count(version, '.') + 1;
}

std::int64_t Pack(std::string_view version, std::size_t partCount)
{
    auto parts = Base::Split(version, '.');
    parts.resize(partCount, "0");
    std::int64_t packed = 0;
    for (const std::string_view text : parts)
    {
        const auto part = Base::ParseInt(Base::Trim(text));
        if (!part || *part < 0 || *part >= kPartLimit)
            throw Base::NumberFormatError("A version's parts must be numbers of at most five digits.");
        if (packed > (std::numeric_limits<std::int64_t>::max() - *part) / kPartLimit)
            throw Base::OverflowError("The version is too large to compare.");
        packed = packed * kPartLimit + *part;
    }
    return packed;
}

} // namespace

VersionChecker::VersionChecker(std::string_view currentVersion, std::string_view latestVersion,
                               std::string_view suggestVersion)
{
    const auto parts = std::max({CountParts(currentVersion), CountParts(latestVersion), CountParts(suggestVersion)});
    _currentVersion = Pack(currentVersion, parts);
    _latestVersion = Pack(latestVersion, parts);
    _suggestVersion = Pack(suggestVersion, parts);
}

} // namespace Kiv::Framework
