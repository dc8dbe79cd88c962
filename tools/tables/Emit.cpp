/*
 * Turns the checked tables into C++ source text in which every row is a constant. EmitContent
 * writes functions that return the dialog lines and tags as spans, and EmitBackend writes one Init
 * function for each table under backend/. Both build their arrays through Array and Literal and
 * put the result in the same frame. The cells must have passed Parse, as they are written out
 * without being checked again.
 */
#include "base/Text.h"
#include "tools/tables/Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace Tables
{

namespace
{

// Filled with the header to include and the code. Doubled braces come out as single ones, and the
// using directive is needed for the sv suffix of the text literals.
constexpr std::string_view kSourceFile = R"(// Written by kestrow-tables from the .tsv files. Change those, not this.

#include "{}"

namespace Zel::Trainer::Backend
{{

using namespace std::string_view_literals;
{}
}}
)";

std::string TextLiteral(std::string_view text)
{
    // Starting with the quote means that back() has a character to look at from the first round.
    // Two question marks become ?\?. Line breaks and tabs need no care here, as Parse refuses
    // bytes below the space.
    std::string literal = "\"";
    for (const char c : text)
    {
        // Two question marks could begin a trigraph.
        if (c == '"' || c == '\\' || (c == '?' && literal.back() == '?'))
            literal += '\\';
        literal += c;
    }
    return literal + "\"sv";
}

/// Keeps the decimal places as written: 1.00 has two.
std::string DecimalLiteral(const std::string& text)
{
    const auto point = text.find('.');
    const auto places = point == text.npos ? 0 : text.size() - point - 1;
    // '0.65' becomes Decimal(65, 2) and '7' becomes Decimal(7, 0). Going through a number drops
    // leading zeros, which would make 065 an octal literal. The limit on digits in Parse keeps
    // stoll within range.
    return fmt::format("Base::Decimal({}, {})", std::stoll(Base::ReplaceAll(text, ".", "")), places);
}

std::string Literal(const Column& column, const std::string& cell)
{
    // Only an optional cell becomes nullopt. An empty mandatory text is written as an empty
    // literal.
    if (cell.empty() && column.optional)
        return "std::nullopt";
    switch (column.kind)
    {
    case Kind::Text: return TextLiteral(cell);
    case Kind::Decimal: return DecimalLiteral(cell);
    case Kind::Enumeration: return fmt::format("{}::{}", column.enumeration, cell);
    // An integer column with an enumeration is converted to that type, so 12 in the Label column
    // becomes Label(12).
    case Kind::Integer: return column.enumeration.empty() ? cell : fmt::format("{}({})", column.enumeration, cell);
    case Kind::Boolean: break;
    }
    return cell;
}

/// Defines `rows`. The fields are named, so that the compiler notices when a row type and its columns drift apart.
std::string Array(const Table& table)
{
    const Schema& schema = *table.schema;
    // C++ has no arrays without elements, so an empty table gets an empty span. The code that
    // follows can use it under the same name.
    if (table.rows.empty())
        return fmt::format("    constexpr std::span<const {}Row> rows;\n", schema.name);

    // The array is static because the content functions return a span over it, which must stay
    // valid after the call.
    std::string code = fmt::format("    static constexpr {}Row rows[] = {{\n", schema.name);
    for (const Row& row : table.rows)
    {
        code += "        {";
        for (std::size_t index = 0; index < row.cells.size(); ++index)
            code +=
                fmt::format(".{} = {}, ", schema.columns[index].name, Literal(schema.columns[index], row.cells[index]));
        code += "},\n";
    }
    return code + "    };\n";
}

/// The files hold the lines as conversations, for their writers. The table holds them by family, guest and key.
Table ByFamily(Table lines)
{
    const std::size_t key = lines.schema->IndexOf("DialogAssetId");
    const std::size_t guest = lines.schema->IndexOf("GuestID");
    // Guests are compared as numbers, so 9 comes before 10. The family keeps its underscore:
    // 'intro_10_Welkom' belongs to 'INTRO_'. The upper case matters, because an underscore sorts
    // after capitals but before small letters.
    std::ranges::sort(lines.rows, {}, [&](const Row& row) {
        const std::string upper = Base::ToUpper(row.cells[key]);
        const auto suffix = upper.find('_');
        return std::tuple(suffix == upper.npos ? upper : upper.substr(0, suffix + 1), Base::ParseInt(row.cells[guest]),
                          upper);
    });
    return lines;
}

std::string ContentFunction(const Table& table)
{
    return fmt::format("\nstd::span<const {0}Row> All{0}()\n{{\n{1}    return rows;\n}}\n", table.schema->name,
                       Array(table));
}

} // namespace

std::string EmitContent(const Database& database)
{
    // Only the dialog lines are sorted; the tags keep the order of their file.
    return fmt::format(kSourceFile, "content/Lines.h",
                       ContentFunction(ByFamily(database.at("Dialogs"))) + ContentFunction(database.at("DialogTags")));
}

std::string EmitBackend(const Database& database)
{
    std::string code;
    for (const auto& [name, table] : database)
    {
        // Tables with a path of their own lie under content/ and are left to EmitContent.
        if (!table.schema->Path().starts_with("backend/"))
            continue;
        code += fmt::format(
            "\nvoid ConfigDatabaseBase::Init{0}()\n{{\n{1}    {0}.assign(std::begin(rows), std::end(rows));\n}}\n",
            name, Array(table));
    }
    return fmt::format(kSourceFile, "backend/ConfigDatabaseBase.h", code);
}

} // namespace Tables
