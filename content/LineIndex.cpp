/*
 * Groups the dialog lines and tags by lower-case id once, in the constructor, and answers lookups
 * from those two tables. Both public line lookups end in the private `Find`. The line table points
 * into the caller's rows, so these must not move either, while tags are stored by value.
 */
#include "content/LineIndex.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace Zel::Trainer::Backend
{

LineIndex::LineIndex(std::span<const DialogsRow> lines, std::span<const DialogTagsRow> tags)
{
    _lines.reserve(lines.size());
    for (const auto& line : lines)
        _lines[Base::ToLower(line.DialogAssetId)].push_back(&line);
    for (const auto& row : tags)
        _tags[Base::ToLower(row.Dialog)].push_back(row.Tag);
}

const DialogsRow* LineIndex::Find(std::string_view key) const
{
    return Find(key, std::nullopt);
}

const DialogsRow* LineIndex::FindOfGuest(int guestId, std::string_view key) const
{
    return Find(key, guestId);
}

std::vector<Tag> LineIndex::TagsOf(std::string_view dialogId) const
{
    const auto tags = _tags.find(Base::ToLower(dialogId));
    return tags == _tags.end() ? std::vector<Tag>() : tags->second;
}

const DialogsRow* LineIndex::Find(std::string_view key, std::optional<int> guestId) const
{
    const auto lines = _lines.find(Base::ToLower(key));
    if (lines == _lines.end())
        return nullptr;

    const DialogsRow* found = nullptr;
    for (const DialogsRow* line : lines->second)
    {
        // Lines of other guests are skipped before duplicates are counted, so two guests may share
        // a key.
        if (guestId && line->GuestID != guestId)
            continue;
        // The search goes on after a hit just to notice a second one.
        if (found)
            throw Base::InvalidOperationError("Several dialog lines have the key " + std::string(key));
        found = line;
    }
    return found;
}

} // namespace Zel::Trainer::Backend
