/*
 * Evaluates motions: finds where a clip stands in time, reads its curves there and adds them,
 * weighted, to the controls or the face. A curve works out its slopes once, when built, and `At`
 * then reads them without changing anything. `BlendBody` changes controls that earlier clips have
 * filled, so the order of calls matters wherever a clip takes an arm.
 */
#include "engine/animation/Clip.h"

#include <cmath>

namespace Engine
{
namespace
{

// Neighbouring keys need different times, or this divides by zero.
float SlopeBetween(const KeyCurve::Key& from, const KeyCurve::Key& to)
{
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean is flat at a peak and never steep enough to overshoot.
float SharedSlope(float before, float after)
{
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

// The controls that change sign when a motion is mirrored. The rest act the same on both sides.
bool IsSideways(TrunkControl control)
{
    using enum TrunkControl;
    return control == StepX || control == HipsX || control == HipsYaw || control == HipsRoll || control == ChestYaw ||
           control == ChestRoll || control == HeadYaw || control == HeadRoll || control == EyesYaw;
}

} // namespace

KeyCurve::KeyCurve(std::vector<Key> keys, bool cyclic) : _keys(std::move(keys))
{
    const std::size_t last = _keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        _keys[i].slope = SharedSlope(SlopeBetween(_keys[i - 1], _keys[i]), SlopeBetween(_keys[i], _keys[i + 1]));
    // First and last key share one slope, so the loop has no kink at its seam. Otherwise the end
    // keys keep the slopes they came with.
    if (cyclic && last > 0)
        _keys[0].slope = _keys[last].slope =
            SharedSlope(SlopeBetween(_keys[last - 1], _keys[last]), SlopeBetween(_keys[0], _keys[1]));
}

float KeyCurve::At(float time) const
{
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;

    std::size_t next = 1;
    // Stops in time, because the last key is known to lie after `time`.
    while (_keys[next].time < time)
        ++next;
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The first part eases between the values. The second bends the line to the slopes at both
    // keys and vanishes at either end.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}

float Clip::TimeAfter(float seconds) const
{
    if (seconds <= length)
        return seconds;
    // With a length of 3 that loops from 1, 6 seconds give 1 + fmod(3, 2) = 2. The loop must start
    // before the end of the clip. Without a loop, the clip holds its last moment.
    return loopsFrom ? *loopsFrom + std::fmod(seconds - length, length - *loopsFrom) : length;
}

void BlendBody(const Clip& clip, const ClipSample& sample, Controls& controls)
{
    for (const auto& track : clip.trunk)
    {
        const float sign = sample.mirrored && IsSideways(track.control) ? -1 : 1;
        controls.trunk[track.control] += sign * sample.weight * track.curve.At(sample.time);
    }
    for (const Side side : kSides)
    {
        // Mirroring sends the tracks of one arm to the other.
        ArmControls& arm = controls.arms[(side == Side::Left) != sample.mirrored ? Side::Left : Side::Right];
        // Fades out what earlier clips gave this arm before adding its own. At weight 1 nothing of
        // theirs is left.
        if (clip.takesArm[side])
            for (float& value : arm)
                value *= 1 - sample.weight;
        for (const auto& track : clip.arms[side])
            arm[track.control] += sample.weight * track.curve.At(sample.time);
    }
}

void BlendFace(const Clip& clip, const ClipSample& sample, Face& face)
{
    for (const auto& track : clip.face)
        face[track.control] += sample.weight * track.curve.At(sample.time);
}

} // namespace Engine
