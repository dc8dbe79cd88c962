#pragma once

#include "engine/render/Display.h"

namespace View
{

/// Starts Qt, once for the process, and describes the graphics. Throws `UnavailableError`.
[[nodiscard]] Engine::GraphicsInfo ConnectToDesktop();

} // namespace View
