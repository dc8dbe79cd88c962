#pragma once

#include "model/Enums.h"

#include <optional>
#include <string_view>

namespace Zel::Trainer::Backend
{

/// One line that can be spoken. Its texts are constants of the program.
struct DialogsRow
{
    std::string_view Locale;
    /// The line's key, matched ignoring case.
    std::string_view DialogAssetId;
    /// Who speaks it. Absent on the trainee's and the tutorial's lines.
    std::optional<int> GuestID;
    /// The button text of an option, or the goal that a tutorial stage shows.
    std::string_view OptionText;
    /// Empty when the reaction is a silent one.
    std::string_view DialogText;
    std::optional<Backend::Gesture> Gesture;
    std::optional<Backend::Emotion> Emotion;

    /// The name of the line's clip in its speaker's voice bundle: the key in lower case.
    [[nodiscard]] std::string ClipName() const;
};

/// One tag of a dialog id.
struct DialogTagsRow
{
    /// The id with its placeholder still in it, matched ignoring case.
    std::string_view Dialog;
    Backend::Tag Tag{};
};

} // namespace Zel::Trainer::Backend
