#pragma once

#include "base/Errors.h"
#include "tools/tables/Schema.h"

#include <map>
#include <string>

namespace Tables
{

/// The text of each data file, by its path in the checkout.
using Sources = std::map<std::string, std::string>;

/// A fault in a data file. The message begins with "file:line: ", which editors can jump to.
struct ContentError : Base::Error
{
    ContentError(const std::string& place, const std::string& fault) : Error(place + ": error: " + fault) {}
};

struct Row
{
    /// "file:line".
    std::string place;
    std::vector<std::string> cells;
};

struct Table
{
    const Schema* schema = nullptr;
    std::vector<Row> rows;

    [[nodiscard]] const std::string& Cell(const Row& row, std::string_view column) const
    {
        return row.cells[schema->IndexOf(column)];
    }
};

using Database = std::map<std::string_view, Table>;

[[nodiscard]] Sources ReadSources(const std::string& checkout);

/// Reads every table and checks every cell. Raises `ContentError` at the first fault.
[[nodiscard]] Database Parse(const Sources& sources);

/// Checks what rows have to do with each other: keys and references. Raises `ContentError` at the first fault.
void CheckLinks(const Database& database);

/// The source file that holds the tables of `content/` or of `backend/`.
[[nodiscard]] std::string EmitContent(const Database& database);
[[nodiscard]] std::string EmitBackend(const Database& database);

} // namespace Tables
