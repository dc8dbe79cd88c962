#pragma once

#include "model/DialogRows.h"

#include <span>

// The build makes these two from the .tsv files beside this header.

namespace Zel::Trainer::Backend
{

/// Every line that can be spoken: the trainee's, the guests' and the tutorial's.
[[nodiscard]] std::span<const DialogsRow> AllDialogs();

[[nodiscard]] std::span<const DialogTagsRow> AllDialogTags();

} // namespace Zel::Trainer::Backend
