/*
 * Builds a conversation line from a table row and compares lines by guest, dialog id and clip
 * name.
 */
#include "model/DialogOptionPm.h"

#include <algorithm>

namespace Zel::Trainer::Backend
{

DialogOptionPm::DialogOptionPm(int guestId, const DialogsRow& row, std::vector<Tag> tags, std::string_view dialogId)
    : GuestId(guestId), DialogId(dialogId), DialogAssetId(row.ClipName()), OptionText(row.OptionText),
      DialogText(row.DialogText), Tags(std::move(tags)), Emotion(row.Emotion), Gesture(row.Gesture)
{
}

bool DialogOptionPm::HasTag(Tag tag) const
{
    return std::ranges::find(Tags, tag) != Tags.end();
}

bool DialogOptionPm::operator==(const DialogOptionPm& other) const
{
    return GuestId == other.GuestId && DialogId == other.DialogId && DialogAssetId == other.DialogAssetId;
}

std::size_t DialogOptionPm::GetHashCode() const
{
    // Equal lines have equal ids and so hash alike; the same id for two guests collides, and
    // operator== tells them apart.
    return std::hash<std::string>()(DialogId);
}

} // namespace Zel::Trainer::Backend
