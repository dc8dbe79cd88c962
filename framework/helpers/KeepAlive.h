#pragma once

#include "base/Routine.h"

#include <memory>

namespace Kiv::Framework
{

/// Runs a routine that is a member of `owner`, which then cannot die before the routine does.
inline Base::Routine KeepAlive([[maybe_unused]] std::shared_ptr<const void> owner, Base::Routine routine)
{
    // Locals go before parameters, so a routine that is dropped halfway still has its owner.
    const Base::Routine running = std::move(routine);
    co_await running;
}

} // namespace Kiv::Framework
