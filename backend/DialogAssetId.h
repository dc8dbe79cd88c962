#pragma once

#include "model/INpcState.h"

#include <string>
#include <string_view>

namespace Kiv::Framework
{
class IRandomProvider;
}

namespace Zel::Trainer::Backend
{

/// Fills in a dialog id's placeholder for one guest: "GroetPassend_[title]" becomes "GroetPassend_mr". A closing
/// "[random:1-4]" becomes a number within those bounds; bounds that are not two numbers raise `NumberFormatError`.
[[nodiscard]] std::string ExpandDialogId(std::string_view dialogId, const INpcState& npcState,
                                         Kiv::Framework::IRandomProvider& random);

/// The id whose line is spoken for `dialogId`. That is the id itself, except for four ids of the complaint
/// conversation, which have no lines of their own.
[[nodiscard]] std::string_view SpokenAs(std::string_view dialogId);

} // namespace Zel::Trainer::Backend
