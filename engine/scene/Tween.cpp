/*
 * Moves a value over game time from within a routine, bending its progress with an easing curve.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/Math.h"

namespace Engine
{

float Eased(float progress, Ease ease)
{
    const float t = Clamp01(progress);
    switch (ease)
    {
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return SmoothStep(t);
    case Ease::Linear: break;
    }
    return t;
}

Base::Routine Tween(const Time& time, float from, float to, float seconds, Ease ease, std::function<void(float)> apply)
{
    // With a duration of zero or less the loop is skipped, so nothing is divided by zero and `to`
    // is applied at once.
    for (float elapsed = 0; elapsed < seconds; elapsed += time.Delta())
    {
        apply(Lerp(from, to, Eased(elapsed / seconds, ease)));
        co_await Base::NextFrame();
    }
    apply(to);
}

} // namespace Engine
