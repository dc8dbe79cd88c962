#pragma once

#include <cstdint>
#include <string_view>

namespace Kiv::Framework
{

/// Compares dotted versions by packing each into one number, five digits to a part.
class VersionChecker
{
public:
    /// Raises `NumberFormatError` unless every part is a number up to 99999, and `OverflowError` beyond 63 bits.
    VersionChecker(std::string_view currentVersion, std::string_view latestVersion, std::string_view suggestVersion);

    [[nodiscard]] bool CurrentHigherThanLatest() const { return _currentVersion > _latestVersion; }
    [[nodiscard]] bool CurrentIsLatest() const { return _currentVersion == _latestVersion; }
    [[nodiscard]] bool CurrentBetweenSuggestAndLatest() const
    {
        return _suggestVersion <= _currentVersion && _currentVersion < _latestVersion;
    }
    [[nodiscard]] bool CurrentLowerThanSuggest() const { return _currentVersion < _suggestVersion; }

private:
    std::int64_t _currentVersion;
    std::int64_t _latestVersion;
    std::int64_t _suggestVersion;
};

} // namespace Kiv::Framework
