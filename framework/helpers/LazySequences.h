#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kiv::Framework
{

/// A sequence whose elements are made as a loop asks for them. Every walk starts afresh.
template <typename Item>
class LazySequence
{
public:
    /// Answers the next element of one walk, or none at its end.
    using Walk = std::function<std::optional<Item>()>;

    struct Iterator
    {
        const Item& operator*() const { return *current; }
        void operator++() { current = next(); }
        bool operator==(std::default_sentinel_t) const { return !current; }

        Walk next;
        std::optional<Item> current = next();
    };

    /// Each walk runs on its own copy of `walk`.
    explicit LazySequence(Walk walk) : _walk(std::move(walk)) {}

    [[nodiscard]] Iterator begin() const { return {_walk}; }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    Walk _walk;
};

namespace EnumerableExtensions
{

/// The elements whose key has not come before.
template <typename Item, typename KeySelector>
[[nodiscard]] LazySequence<Item> DistinctBy(std::vector<Item> source, KeySelector keySelector)
{
    std::vector<std::decay_t<std::invoke_result_t<KeySelector, Item&>>> seen;
    return LazySequence<Item>([source = std::move(source), keySelector, seen, next = std::size_t{0}]() mutable {
        while (next < source.size())
        {
            auto key = keySelector(source[next++]);
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                continue;
            seen.push_back(std::move(key));
            return std::optional(source[next - 1]);
        }
        return std::optional<Item>();
    });
}

/// Depth first, from the last item to the first. Children are asked for only when the walk moves past their parent.
template <typename Item, typename ChildSelector>
[[nodiscard]] LazySequence<Item> Traverse(std::vector<Item> items, ChildSelector childSelector)
{
    return LazySequence<Item>([stack = std::move(items), childSelector, current = std::optional<Item>()]() mutable {
        if (current)
            for (const auto& child : childSelector(*current))
                stack.push_back(child);
        current.reset();
        if (!stack.empty())
        {
            current = std::move(stack.back());
            stack.pop_back();
        }
        return current;
    });
}

} // namespace EnumerableExtensions

} // namespace Kiv::Framework
