/*
 * Describes a state by its id and reaction, for error messages.
 */
#include "dialog/runtime/DialogState.h"

#include <fmt/core.h>

namespace Kiv::Framework
{

std::string DialogState::ToString() const
{
    return fmt::format("Id: {}, DialogReaction: {}", Id, DialogReaction);
}

} // namespace Kiv::Framework
