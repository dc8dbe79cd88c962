#pragma once

#include "tools/bake/sounds/Track.h"

/// Seamless loops. The two ears, 0 and 1, hear the same events in different noise, which makes a place sound wide.
/// Most of their power lies below that of speech.
namespace Bake::Ambience
{

[[nodiscard]] Track Shop(std::uint32_t ear);
[[nodiscard]] Track StaffRoom(std::uint32_t ear);
[[nodiscard]] Track Street(std::uint32_t ear);

} // namespace Bake::Ambience
