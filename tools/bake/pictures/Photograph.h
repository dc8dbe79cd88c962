#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Model.h"

namespace Bake
{

/// What a camera sees of its world, traced ray by ray, since the baker has no window to draw in.
/// Everything is at its finest level of detail, and people cast real shadows on themselves. Canvases are left out.
[[nodiscard]] Engine::Pixels Photograph(const Engine::Camera& camera, int width, int height);

} // namespace Bake
