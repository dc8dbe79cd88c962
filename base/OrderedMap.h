#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace Base
{

/// A small map that iterates in the order of insertion. Lookups are linear, and insertion moves the entries.
template <typename Key, typename Value>
class OrderedMap
{
public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& entry : entries)
            (*this)[entry.first] = entry.second;
    }

    [[nodiscard]] const Value* Find(const auto& key) const
    {
        for (const auto& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    [[nodiscard]] Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The key's value, added at the end if it is new.
    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    [[nodiscard]] bool contains(const auto& key) const { return Find(key) != nullptr; }
    [[nodiscard]] bool empty() const { return _entries.empty(); }
    [[nodiscard]] std::size_t size() const { return _entries.size(); }
    void clear() { _entries.clear(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    [[nodiscard]] const_iterator begin() const { return _entries.begin(); }
    [[nodiscard]] const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace Base
