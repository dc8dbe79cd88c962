#pragma once

#include "base/DateTime.h"
#include "engine/scene/Random.h"

#include <string>
#include <string_view>
#include <utility>

namespace Engine
{
class World;
}

namespace StageFramework
{

struct CultureInfo
{
    /// A whole number in the culture's own digits.
    [[nodiscard]] std::string InNativeDigits(int number) const;

    std::string Name; ///< Such as "en-US".
    bool IsRightToLeft = false;
    char16_t NativeZero = u'0';
};

namespace Utilities
{

/// Takes a code such as "en_US". Throws `Base::InvalidArgumentError` for a language that it does not know.
[[nodiscard]] CultureInfo GetCultureInfo(std::string_view locale);
[[nodiscard]] bool IsRightToLeft(std::string_view locale);

/// Give it the world's own random numbers, not a lesson's.
template <typename List>
void Shuffle(List& list, Engine::Random& random)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[random.Integer(i, count)]);
}

/// Reads `probeUri`, or without one the manifest at the bundle source, and blocks for a few seconds at most.
/// With bundles from a folder the game needs no connection, so that counts as connected.
[[nodiscard]] bool IsInternetConnected(Engine::World& world, const std::string& probeUri);

/// By ISO 8601.
[[nodiscard]] int GetWeekOfYear(const Base::DateTime& time);

[[nodiscard]] std::string BuildFullName(std::string_view firstName, std::string_view prefix, std::string_view lastName);

} // namespace Utilities

} // namespace StageFramework
