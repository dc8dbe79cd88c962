#pragma once

#include "model/DialogRows.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zel::Trainer::Backend
{

/// Finds lines by key and tags by dialog id, ignoring case. The lines must outlive it.
class LineIndex
{
public:
    LineIndex(std::span<const DialogsRow> lines, std::span<const DialogTagsRow> tags);

    /// The line of any speaker with this key, or null. Raises `InvalidOperationError` when there are several.
    [[nodiscard]] const DialogsRow* Find(std::string_view key) const;

    /// The same among the lines of one guest.
    [[nodiscard]] const DialogsRow* FindOfGuest(int guestId, std::string_view key) const;

    /// The tags of a dialog id with its placeholder still in it, in table order.
    [[nodiscard]] std::vector<Tag> TagsOf(std::string_view dialogId) const;

private:
    [[nodiscard]] const DialogsRow* Find(std::string_view key, std::optional<int> guestId) const;

    // Both by lower-case key.
    std::unordered_map<std::string, std::vector<const DialogsRow*>> _lines;
    std::unordered_map<std::string, std::vector<Tag>> _tags;
};

} // namespace Zel::Trainer::Backend
