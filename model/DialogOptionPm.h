#pragma once

#include "model/DialogRows.h"

#include <string>
#include <vector>

namespace Zel::Trainer::Backend
{

/// One line of a conversation with one guest: an option of the player or a reaction of the guest.
struct DialogOptionPm
{
    /// The placeholder that stands for the player's last choice before there is one.
    DialogOptionPm() = default;
    DialogOptionPm(int guestId, const DialogsRow& row, std::vector<Tag> tags, std::string_view dialogId);

    int GuestId = 0;
    /// The id as the dialog machine knows it, placeholder and all.
    std::string DialogId = "dummyDialog";
    /// The line's key in lower case, which names the voice clip.
    std::string DialogAssetId;
    std::string OptionText;
    std::string DialogText;
    std::vector<Tag> Tags;
    std::optional<Backend::Emotion> Emotion;
    std::optional<Backend::Gesture> Gesture;

    [[nodiscard]] bool HasTag(Tag tag) const;

    /// The same line for the same guest, whatever its texts and tags.
    [[nodiscard]] bool operator==(const DialogOptionPm& other) const;
    [[nodiscard]] std::size_t GetHashCode() const;
};

} // namespace Zel::Trainer::Backend
