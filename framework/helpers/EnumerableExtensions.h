#pragma once

#include <concepts>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kiv::Framework
{

/// Lookups that raise `InvalidOperationError` with the caller's message, which names the calling place.
namespace EnumerableExtensions
{

[[noreturn]] void FailNoItems(std::string_view message);
[[noreturn]] void FailSeveralItems(std::string_view message, const std::vector<std::string>& contents);

/// How an element is listed in an error. Errors are logged and uploaded, so a record shows only what its own
/// `ToString` chooses to tell.
template <typename Item>
[[nodiscard]] std::string TextOf(const Item& item)
{
    if constexpr (requires { item.ToString(); })
        return std::string(item.ToString());
    else if constexpr (std::is_convertible_v<Item, std::string_view>)
        return std::string(item);
    else if constexpr (std::is_arithmetic_v<Item>)
        return std::to_string(item);
    else if constexpr (requires { *item; })
        return item ? TextOf(*item) : "";
    else
        return "(record)";
}

[[nodiscard]] auto& First(auto& list, std::string_view message)
{
    if (std::empty(list))
        FailNoItems(message);
    return *std::begin(list);
}

[[nodiscard]] auto& Last(auto& list, std::string_view message)
{
    if (std::empty(list))
        FailNoItems(message);
    return *std::prev(std::end(list));
}

/// The only element that matches, or null when none does.
template <typename List, typename Match>
requires std::predicate<Match, decltype(*std::begin(std::declval<List&>()))>
[[nodiscard]] auto* SingleOrDefault(List&& list, Match matches, std::string_view message, bool logContents = true)
{
    decltype(&*std::begin(list)) found = nullptr;
    for (auto& item : list)
    {
        if (!matches(item) || !std::exchange(found, &item))
            continue;
        std::vector<std::string> contents;
        for (auto& listed : list)
            if (logContents && matches(listed))
                contents.push_back(TextOf(listed));
        FailSeveralItems(message, contents);
    }
    return found;
}

/// The only element that matches.
template <typename List, typename Match>
requires std::predicate<Match, decltype(*std::begin(std::declval<List&>()))>
[[nodiscard]] auto& Single(List&& list, Match matches, std::string_view message, bool logContents = true)
{
    auto* found = SingleOrDefault(list, matches, message, logContents);
    if (!found)
        FailNoItems(message);
    return *found;
}

[[nodiscard]] auto* SingleOrDefault(auto&& list, std::string_view message, bool logContents = true)
{
    return SingleOrDefault(
        list, [](const auto&) { return true; }, message, logContents);
}

[[nodiscard]] auto& Single(auto&& list, std::string_view message, bool logContents = true)
{
    return Single(
        list, [](const auto&) { return true; }, message, logContents);
}

} // namespace EnumerableExtensions

/// Matches the records whose `Id` is `id`.
[[nodiscard]] inline auto HasId(std::string_view id)
{
    return [id](const auto& record) { return record.Id == id; };
}

} // namespace Kiv::Framework
