#pragma once

#include "base/Routine.h"
#include "engine/scene/Time.h"

namespace Engine
{

enum class Ease
{
    Linear,
    In,
    Out,
    InOut
};

/// Bends a progress from 0 to 1.
[[nodiscard]] float Eased(float progress, Ease ease);

/// Calls `apply` once a frame with a value that goes from `from` to `to` in so much game time, and ends on `to`.
Base::Routine Tween(const Time& time, float from, float to, float seconds, Ease ease, std::function<void(float)> apply);

} // namespace Engine
