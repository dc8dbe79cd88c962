#pragma once

#include "framework/helpers/EnumerableExtensions.h"

#include <algorithm>
#include <vector>

// The four ways to ask a table, which all read it in its stored order.

namespace Zel::Trainer::Backend
{

using Kiv::Framework::EnumerableExtensions::Single;
using Kiv::Framework::EnumerableExtensions::SingleOrDefault;

/// Matches the rows that have `value` in `column`.
template <class Row, class Cell, class Value>
[[nodiscard]] auto Is(Cell Row::*column, Value value)
{
    return [column, value](const Row& row) { return row.*column == value; };
}

template <class Row, class Match>
[[nodiscard]] const Row* FirstOrDefault(const std::vector<Row>& table, Match matches)
{
    const auto row = std::ranges::find_if(table, matches);
    return row == table.end() ? nullptr : &*row;
}

template <class Row, class Match>
[[nodiscard]] std::vector<Row> Where(const std::vector<Row>& table, Match matches)
{
    std::vector<Row> rows;
    std::ranges::copy_if(table, std::back_inserter(rows), matches);
    return rows;
}

} // namespace Zel::Trainer::Backend
