/*
 * Checks the parsed tables against each other and throws a ContentError with the place of the
 * first row that does not fit. CheckLinks goes through the keys and references that the schemas
 * declare, then through the parents in the menu, and last through the rules for dialog lines. Keys
 * are compared without regard to case, references exactly. The database must hold every table
 * named here, which Parse sees to.
 */
#include "base/Text.h"
#include "tools/tables/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Tables
{

namespace
{

/// The cells of these columns, as a message shows them.
std::string Values(const Table& table, const Row& row, const ColumnNames& columns)
{
    std::vector<std::string_view> cells;
    for (const auto column : columns)
        cells.emplace_back(table.Cell(row, column));
    // Quotes each value, so that a pair reads as '7', 'Shoes'. CheckKey and CheckReference also
    // compare these strings, so the quotes keep the parts of a key apart.
    return fmt::format("'{}'", fmt::join(cells, "', '"));
}

// An empty cell counts as absent only in an optional column, and a single filled or mandatory
// column makes the whole set present. A dialog line without a GuestID therefore still has its key
// checked.
bool AllAbsent(const Table& table, const Row& row, const ColumnNames& columns)
{
    return std::ranges::all_of(columns, [&](std::string_view column) {
        const std::size_t index = table.schema->IndexOf(column);
        return table.schema->columns[index].optional && row.cells[index].empty();
    });
}

void CheckKey(const Table& table, const ColumnNames& key)
{
    // Holds the first row for each key, to name its place in the message. The pointers stay valid
    // because the rows are not changed meanwhile.
    std::map<std::string, const Row*> seen;
    for (const Row& row : table.rows)
    {
        if (AllAbsent(table, row, key))
            continue;
        // Only a key of one column must be filled. In a longer key an empty part is a value like
        // any other.
        if (key.size() == 1 && table.Cell(row, key.front()).empty())
            throw ContentError(row.place, fmt::format("{} is empty", key.front()));

        const std::string values = Values(table, row, key);
        // With lower case as the key of the map, 'Intro' and 'intro' count as duplicates, while
        // the message shows the cell as written.
        const auto [first, isNew] = seen.try_emplace(Base::ToLower(values), &row);
        if (!isNew)
            throw ContentError(row.place,
                               fmt::format("{} {} is also at {}", fmt::join(key, ", "), values, first->second->place));
    }
}

void CheckReference(const Table& table, const ColumnNames& columns, const Table& other, const ColumnNames& otherColumns)
{
    // The columns are compared together: a ScoreRule and an Objective must stand in the same row
    // of the other table, not just somewhere in it.
    std::set<std::string> known;
    for (const Row& row : other.rows)
        known.insert(Values(other, row, otherColumns));

    for (const Row& row : table.rows)
    {
        const std::string values = Values(table, row, columns);
        if (!AllAbsent(table, row, columns) && !known.contains(values))
            throw ContentError(
                row.place, fmt::format("{} has no {} {}", other.schema->name, fmt::join(otherColumns, ", "), values));
    }
}

std::string Stem(std::string_view key)
{
    // Takes what comes before the first underscore: 'intro_10_Welkom' gives 'intro'. Without an
    // underscore the whole key is the stem.
    return Base::ToLower(key.substr(0, key.find('_')));
}

/// What the schemas cannot say: how tags and casting find their lines.
void CheckLines(const Database& database)
{
    const Table& lines = database.at("Dialogs");
    std::set<std::string> playerKeys;
    std::set<std::string> keys;
    std::set<std::string> stems;
    std::set<std::pair<std::string, std::string>> guestKeys;
    for (const Row& row : lines.rows)
    {
        const std::string key = Base::ToLower(lines.Cell(row, "DialogAssetId"));
        if (key.empty())
            throw ContentError(row.place, "DialogAssetId is empty");
        keys.insert(key);
        stems.insert(Stem(key));
        // A line without a GuestID belongs to the player. The others are kept per guest, as guests
        // may share a key.
        if (const auto& guest = lines.Cell(row, "GuestID"); guest.empty())
            playerKeys.insert(key);
        else
            guestKeys.emplace(guest, key);
    }

    // An option is looked up among the lines of all speakers.
    for (const Row& row : lines.rows)
    {
        const auto& key = lines.Cell(row, "DialogAssetId");
        if (!lines.Cell(row, "GuestID").empty() && playerKeys.contains(Base::ToLower(key)))
            throw ContentError(row.place, fmt::format("'{}' is also the key of a line of the player", key));
    }

    const Table& tags = database.at("DialogTags");
    for (const Row& row : tags.rows)
    {
        if (const auto& dialog = tags.Cell(row, "Dialog"); !stems.contains(Stem(dialog)))
            throw ContentError(row.place, fmt::format("Dialogs has no line for '{}'", dialog));
    }

    std::set<std::string> productStems;
    const Table& products = database.at("PoiTargets");
    for (const Row& row : products.rows)
    {
        // The underscore is part of the suffix, so the target 'Shoes' matches 'intro_shoes' but
        // not 'introshoes'.
        const std::string suffix = "_" + Base::ToLower(products.Cell(row, "Target"));
        for (const auto& key : keys)
        {
            if (key.ends_with(suffix))
                productStems.insert(Stem(key));
        }
    }

    // A guest can come only for a product whose whole story was written, and written for that guest.
    const Table& casting = database.at("CastingGuests");
    for (const Row& row : casting.rows)
    {
        const auto& guest = casting.Cell(row, "GuestID");
        const auto& target = casting.Cell(row, "Target");
        for (const auto& stem : productStems)
        {
            // For a target 'Shoes' and the stems 'intro' and 'price', both 'intro_shoes' and
            // 'price_shoes' must exist, from the player or from this very guest. A line of another
            // guest does not help.
            const std::string key = fmt::format("{}_{}", stem, Base::ToLower(target));
            if (!playerKeys.contains(key) && !guestKeys.contains({guest, key}))
                throw ContentError(row.place,
                                   fmt::format("guest {} is cast with {}, but lacks '{}'", guest, target, key));
        }
    }
}

} // namespace

void CheckLinks(const Database& database)
{
    for (const auto& [name, table] : database)
    {
        for (const auto& key : table.schema->keys)
            CheckKey(table, key);
        for (const auto& reference : table.schema->references)
            CheckReference(table, reference.columns, database.at(reference.table), reference.columns);
    }
    const Table& menu = database.at("Menu");
    // The parent has another column name than the item it points to, which a reference in a schema
    // cannot express. Items without a parent pass, since that column is optional.
    CheckReference(menu, {"ParentMenuItemId"}, menu, {"MenuItemId"});
    CheckLines(database);
}

} // namespace Tables
