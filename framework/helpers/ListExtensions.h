#pragma once

#include "framework/randoms/IRandomProvider.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Kiv::Framework
{

namespace ListExtensions
{

/// A stable sort. `comparison` answers below, at or above zero, as `<=>` does.
void InsertionSort(auto& list, auto comparison)
{
    for (std::size_t i = 1; i < list.size(); ++i)
    {
        auto item = std::move(list[i]);
        std::size_t j = i;
        for (; j > 0 && comparison(list[j - 1], item) > 0; --j) // NOLINT(modernize-use-nullptr): orderings compare to 0
            list[j] = std::move(list[j - 1]);
        list[j] = std::move(item);
    }
}

/// Seeded runs depend on exactly these draws, so this cannot be `std::shuffle`.
void Shuffle(auto& list, IRandomProvider& rng)
{
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[rng.GetNext(n)], list[n - 1]);
}

/// Equality as sets: order and repetitions do not matter.
[[nodiscard]] bool ListEquals(const auto& firstList, const auto& secondList)
{
    const auto covers = [](const auto& list, const auto& items) {
        return std::all_of(items.begin(), items.end(),
                           [&](const auto& item) { return std::find(list.begin(), list.end(), item) != list.end(); });
    };
    return covers(firstList, secondList) && covers(secondList, firstList);
}

} // namespace ListExtensions

/// Equality as multisets: order does not matter, repetitions do.
template <typename Item>
struct MultiSetComparer
{
    using List = std::vector<Item>;

    [[nodiscard]] static bool Equals(const List& first, const List& second)
    {
        return std::is_permutation(first.begin(), first.end(), second.begin(), second.end());
    }
    [[nodiscard]] static bool Equals(const std::optional<List>& first, const std::optional<List>& second)
    {
        return first && second ? Equals(*first, *second) : !first && !second;
    }
    [[nodiscard]] static int GetHashCode(const List&) { return 0; }
};

} // namespace Kiv::Framework
