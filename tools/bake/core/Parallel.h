#pragma once

#include <cstddef>
#include <functional>

namespace Bake
{

/// Calls `body` once for each index below `count`, on the cores that are free, and returns when all calls have ended.
/// Calls may nest. After an exception no further call begins, and the first one is thrown from here.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

} // namespace Bake
