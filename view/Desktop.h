#pragma once

#include "engine/render/Display.h"

namespace View
{

/// Starts Qt, once for the process, and describes the graphics. Throws `UnavailableError`.
[[nodiscard]] Engine::GraphicsInfo ConnectToDesktop();

/// Gives the system back the pages that freed blocks leave whole in the heap, as after a scene has gone.
void ReturnFreedMemory();

} // namespace View
