#pragma once

#include "base/NamedEnum.h"

#include <string_view>
#include <vector>

namespace Tables
{

enum class Kind
{
    Text,
    Integer,
    Boolean,
    Decimal,
    Enumeration,
};

struct Column
{
    std::string_view name;
    Kind kind = Kind::Text;
    /// An empty cell means absent. Otherwise only a text may be empty.
    bool optional = false;
    /// The C++ type and the members of an enumeration.
    std::string_view enumeration;
    const Base::EnumMembers* members = nullptr;
};

using ColumnNames = std::vector<std::string_view>;

/// The values of `columns` must stand together in some row of `table`, under the same names ignoring case.
struct Reference
{
    ColumnNames columns;
    std::string_view table;
};

/// What one table looks like. Its rows are of the type named `name` + "Row", with the columns as fields, in order.
struct Schema
{
    std::string_view name;
    std::vector<Column> columns;
    /// No two rows may agree in all columns of a key, ignoring case.
    std::vector<ColumnNames> keys;
    std::vector<Reference> references;
    /// A file, or a folder of files, relative to the checkout. Empty for `backend/tables/<name>.tsv`.
    std::string_view path;

    [[nodiscard]] std::string Path() const;
    [[nodiscard]] std::size_t IndexOf(std::string_view column) const;
};

/// All tables, in the order in which the database builds them.
[[nodiscard]] const std::vector<Schema>& Schemas();

} // namespace Tables
