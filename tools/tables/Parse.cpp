/*
 * Reads the .tsv files and turns them into tables whose cells fit their columns. ReadSources
 * collects the texts by their path within the checkout, and Parse hands each to the schema with
 * that path. ParseFile checks the header and splits the lines, and ParseRow checks every cell
 * through Expected. The first error is thrown as a ContentError with file and line. Links between
 * rows are left for CheckLinks.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "tools/tables/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <filesystem>

namespace Tables
{

namespace
{

/// What a 64-bit coefficient always holds.
constexpr std::size_t kMostDecimalDigits = 18;

/// Catches a file that a spreadsheet saved in another encoding.
bool IsPrintableUtf8(std::string_view text)
{
    // Counts the continuation bytes still to come. The number of leading ones tells the kind of
    // byte: none for ASCII, one for a continuation, two to four for the start of a longer
    // character. So C3 A9 is accepted, while a lone E9, as an older encoding writes the same
    // letter, asks for two more bytes and fails.
    int pending = 0;
    for (const unsigned char byte : text)
    {
        const int leadingOnes = std::countl_one(byte);
        if (byte < ' ' || leadingOnes > 4 || (leadingOnes == 1) != (pending > 0))
            return false;
        pending = leadingOnes == 1 ? pending - 1 : std::max(leadingOnes - 1, 0);
    }
    // A character that is cut off at the end of the cell leaves bytes pending.
    return pending == 0;
}

bool IsDecimal(std::string_view text)
{
    const auto isDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == part.npos;
    };
    const auto parts = Base::Split(text, '.');
    // The point counts towards the 18 characters. Both parts need digits, so '.5', '1.' and '-1'
    // are refused.
    return text.size() <= kMostDecimalDigits && parts.size() <= 2 && std::ranges::all_of(parts, isDigits);
}

/// What the cell should have been, or nothing when it is in order.
std::optional<std::string> Expected(const Column& column, std::string_view cell)
{
    const auto unless = [](bool sound, std::string expected) {
        return sound ? std::nullopt : std::optional(std::move(expected));
    };

    // Comes before the kinds, so an absent value is fine for all of them. An empty mandatory text
    // also passes below, but an empty number does not.
    if (cell.empty() && column.optional)
        return std::nullopt;
    switch (column.kind)
    {
    case Kind::Text: return unless(IsPrintableUtf8(cell), "printable UTF-8");
    case Kind::Integer:
    {
        // Keys are compared as text, so a number has one spelling.
        const auto number = Base::ParseInt(cell);
        // Writing the number back and comparing refuses '007', which would otherwise be another
        // key than '7'.
        return unless(number && std::to_string(*number) == cell, "a whole number");
    }
    case Kind::Boolean: return unless(cell == "true" || cell == "false", "true or false");
    case Kind::Decimal: return unless(IsDecimal(cell), "a number such as 0.65");
    case Kind::Enumeration:
        return unless(column.members->ValueOf(cell).has_value(), fmt::format("a member of {}", column.enumeration));
    }
    return std::nullopt;
}

Row ParseRow(const Schema& schema, std::string_view line, const std::string& place)
{
    const auto cells = Base::Split(line, '\t');
    // Must come first, since the loop below uses one index for both cells and columns.
    if (cells.size() != schema.columns.size())
        throw ContentError(place,
                           fmt::format("{} cells, but there are {} columns", cells.size(), schema.columns.size()));

    for (std::size_t index = 0; index < cells.size(); ++index)
    {
        const Column& column = schema.columns[index];
        if (const auto expected = Expected(column, cells[index]))
            throw ContentError(place, fmt::format("{} must be {}, not '{}'", column.name, *expected, cells[index]));
    }
    return {place, {cells.begin(), cells.end()}};
}

void ParseFile(const std::string& path, std::string_view text, Table& table)
{
    ColumnNames header;
    for (const Column& column : table.schema->columns)
        header.push_back(column.name);

    int number = 0;
    for (std::string_view line : Base::Split(Base::WithoutByteOrderMark(text), '\n'))
    {
        // Blank lines are counted too, so the place agrees with the line number in an editor.
        const std::string place = fmt::format("{}:{}", path, ++number);
        // Files with Windows line ends leave a carriage return, which would otherwise become part
        // of the last cell.
        if (line.ends_with('\r'))
            line.remove_suffix(1);

        // Names, case and order must match the schema exactly, because cells are found by position
        // from here on.
        if (number == 1 && Base::Split(line, '\t') != header)
            throw ContentError(place, fmt::format("the header must be: {}", fmt::join(header, ", ")));
        // Rows are added to what the table already holds, so several files can fill one table.
        if (number > 1 && !line.empty())
            table.rows.push_back(ParseRow(*table.schema, line, place));
    }
}

} // namespace

Sources ReadSources(const std::string& checkout)
{
    Sources sources;
    // The iterator does not go into subfolders, so content/lines is listed by itself.
    for (const char* folder : {"backend/tables", "content", "content/lines"})
    {
        for (const auto& file : std::filesystem::directory_iterator(checkout + "/" + folder))
        {
            if (file.path().extension() != ".tsv")
                continue;
            // The path is relative to the checkout, in the form that Schema::Path gives and that
            // messages show.
            const std::string path = fmt::format("{}/{}", folder, file.path().filename().string());
            const auto text = Base::ReadFile(file.path().string());
            if (!text)
                throw ContentError(path + ":1", "the file cannot be read");
            sources[path] = *text;
        }
    }
    return sources;
}

Database Parse(const Sources& sources)
{
    Database database;
    for (const Schema& schema : Schemas())
    {
        const std::string path = schema.Path();
        for (const auto& [file, text] : sources)
        {
            // A schema path can be a file or a folder. The slash keeps 'content/lines' from
            // matching a file such as 'content/lines2.tsv'. The first match creates the table and
            // later ones find it.
            if (file == path || file.starts_with(path + "/"))
                ParseFile(file, text, database.try_emplace(schema.name, Table{&schema}).first->second);
        }
        // A file with just its header does create the table, so being empty is allowed and being
        // absent is not.
        if (!database.contains(schema.name))
            throw ContentError(path + ":1", "the table is missing");
    }
    return database;
}

} // namespace Tables
