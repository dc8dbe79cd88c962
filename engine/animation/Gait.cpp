/*
 * Plans the steps of a person whose entity is moved from outside. `Follow` cuts each frame into
 * slices, smooths the velocity and calls `Advance`, which runs one cycle shared by both feet. A
 * foot in the air goes through `Swing` towards a landing place ahead of the body, and a planted
 * one through `Roll` from heel to toes. While resting the cycle stands still, until the body
 * travels or a foot is too far from its home.
 */
#include "engine/animation/Gait.h"

#include "engine/animation/Ik.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr float kSwingShare = 0.42f;   ///< Of a cycle, for each foot.
constexpr float kEverydayPace = 1.45f; ///< Leg lengths a second.
constexpr float kToeOutDegrees = 6;
constexpr float kHeelStrikeDegrees = 18;
constexpr float kToeOffDegrees = 52;
constexpr float kWorstTwistDegrees = 65;
/// Steps are planned in slices this long, so that a slow frame misses none.
constexpr float kSliceSeconds = 0.04f;

Side Other(Side side)
{
    return side == Side::Left ? Side::Right : Side::Left;
}

// The feet are half a cycle apart. The left swings from 0 to 0.42 and the right from 0.5 to 0.92,
// which leaves both on the ground for 0.08 in between.
float TakeOffOf(Side side)
{
    return side == Side::Left ? 0 : 0.5f;
}

} // namespace

void Gait::Follow(Vec3 position, float yaw, float seconds)
{
    const Vec3 moved = position - _position;
    const float turned = AngleBetween(_yaw, yaw);
    // A jump too large to be walked places the person afresh. For a frame of 0.02 seconds the
    // limits are 0.38 metres and 44.4 degrees.
    if (!_placed || glm::length(moved) > 0.3f + 4 * seconds || std::abs(turned) > 30 + 720 * seconds)
        StandAt(position, yaw);
    else if (seconds > 0)
    {
        // A frame of 0.1 seconds becomes three slices. The last one has `left` at 0 and so ends
        // exactly at the new position and yaw.
        const int slices = static_cast<int>(std::ceil(seconds / kSliceSeconds));
        const float slice = seconds / static_cast<float>(slices);
        const float share = ShareOfTheWay(slice, 0.06f);
        for (int left = slices - 1; left >= 0; --left)
        {
            const float ahead = static_cast<float>(left) / static_cast<float>(slices);
            _position = position - moved * ahead;
            _yaw = yaw - turned * ahead;
            _velocity = Lerp(_velocity, Flattened(moved) / seconds, share);
            _yawRate = Lerp(_yawRate, turned / seconds, share);
            Advance(slice);
        }
    }
}

// Starting over from the leg length drops velocity, cycle and steps, so nothing of the earlier
// movement carries over the jump.
void Gait::StandAt(Vec3 position, float yaw)
{
    *this = Gait(_legLength);
    _placed = true;
    _position = position;
    _yaw = yaw;
    for (const Side side : kSides)
        _feet[side].now = Home(side, position, yaw);
}

void Gait::Advance(float seconds)
{
    // 1 is an everyday walk: with a leg of 0.9, about 1.3 metres a second.
    const float pace = glm::length(_velocity) / (_legLength * kEverydayPace);
    _stride = Lerp(_stride, std::min(pace, 1.2f), ShareOfTheWay(seconds, 0.18f));
    _stepping = Lerp(_stepping, _resting ? 0.0f : 1.0f, ShareOfTheWay(seconds, 0.15f));

    if (_resting)
    {
        // The foot on the inside of a turn opens it, or the legs would cross.
        const Side worse = Discomfort(Side::Left) > Discomfort(Side::Right) ? Side::Left : Side::Right;
        const Side inside = _yawRate < 0 ? Side::Left : Side::Right;
        if (IsTravelling() || Discomfort(worse) > 1)
            LiftNextFoot(std::abs(_yawRate) > 15 ? inside : worse);
        if (_resting)
        {
            // 0.3 lies after the heel strike has faded out and before the push-off begins, so
            // resting feet settle flat.
            for (const Side side : kSides)
                Roll(side, 0.3f, seconds);
            return;
        }
    }

    const float cycleSeconds = CycleSeconds();
    const float before = _cycle;
    _cycleLag = MoveTowards(_cycleLag, 0, seconds / cycleSeconds);
    _cycle = glm::fract(_cycle + seconds / cycleSeconds);
    // Notices both crossings, at 0.5 and at the wrap to 0. Each is the take-off of one foot.
    if ((before < 0.5f) != (_cycle < 0.5f))
        LiftNextFoot(_cycle < 0.5f ? Side::Left : Side::Right);

    for (const Side side : kSides)
    {
        const float phase = glm::fract(_cycle - TakeOffOf(side));
        if (!_feet[side].now.planted)
            Swing(side, std::min(phase / kSwingShare, 1.0f), cycleSeconds);
        // Asked afresh, because `Swing` may just have planted the foot, which then starts to roll
        // in the same slice.
        if (_feet[side].now.planted)
            Roll(side, InverseLerp(kSwingShare, 1, phase), seconds);
    }
}

// Lifts the foot that is due, or comes to rest if the body is still and both feet are comfortable.
void Gait::LiftNextFoot(Side due)
{
    // The other foot is set down first, so the two are never in the air together.
    if (!_feet[Other(due)].now.planted)
        Swing(Other(due), 1, CycleSeconds());
    const bool moveOn = IsTravelling() || Discomfort(due) > 1 || Discomfort(Other(due)) > 1;
    if (moveOn && _resting)
    {
        // Leaving rest makes `_cycle` jump to the take-off. The lag keeps the difference by the
        // shorter way, and `Advance` wears it down: from 0.9 to a take-off at 0 it is -0.1.
        _cycleLag = glm::fract(Cycle() - TakeOffOf(due) + 0.5f) - 0.5f;
        _cycle = TakeOffOf(due);
    }
    _resting = !moveOn;
    if (!moveOn)
        return;
    _feet[due].takeOff = _feet[due].now;
    _feet[due].now.planted = false;
}

// Moves a foot from its take-off to a landing place that is planned anew on each call, so the step
// follows changes of speed and direction.
void Gait::Swing(Side side, float progress, float cycleSeconds)
{
    // It lands where the body will be some way into the stance, so that the body vaults over it.
    constexpr float kLandsAheadShare = 0.25f;
    const float untilLanding = (1 - progress) * kSwingShare * cycleSeconds;
    // At the start of a swing in a cycle of 1 second, it aims 0.42 + 0.25 = 0.67 seconds ahead.
    const float ahead = untilLanding + kLandsAheadShare * cycleSeconds;
    const float turn = std::clamp(_yawRate * (untilLanding + 0.1f), -40.0f, 40.0f);
    const Footing landing = Home(side, _position + _velocity * ahead, _yaw + turn);

    Stepper& foot = _feet[side];
    const Footing& from = foot.takeOff;
    const float forwardSpeed = glm::dot(_velocity, AxisAngle(kUp, _yaw) * kForward);
    // Negative pitch lifts the toes. Walking backwards gives 0, so the foot lands flat.
    foot.heelStrike = -kHeelStrikeDegrees * Clamp01(forwardSpeed / (_legLength * kEverydayPace));

    const float eased = SmoothStep(progress);
    const float arc = std::sin(kPi * progress);
    // Keeps some of the push-off's pitch early in the swing and is zero at both ends, so it
    // disturbs neither take-off nor landing.
    const float followThrough = 1.2f * from.pitch * progress * (1 - progress) * (1 - progress);
    const float dangle = 10 * arc * Clamp01(1 - 2 * _stride);
    foot.now.ground = Lerp(from.ground, landing.ground, eased);
    foot.now.yaw = from.yaw + AngleBetween(from.yaw, landing.yaw) * eased;
    foot.now.pitch = Lerp(from.pitch, foot.heelStrike, eased) + followThrough + dangle;
    foot.now.lift = 0.028f * arc;
    foot.now.toeBend = from.toeBend * (1 - SmoothStep(progress * 1.5f));
    foot.now.planted = progress >= 1;
}

void Gait::Roll(Side side, float progress, float seconds)
{
    Stepper& foot = _feet[side];
    const float behind = glm::dot(_position - foot.now.ground, AxisAngle(kUp, foot.now.yaw) * kForward);
    // Pushing off takes both a body well ahead of the foot and a late part of the stance. A foot
    // under a standing body stays down.
    const float push = InverseLerp(0.05f, 0.48f, behind / _legLength) * InverseLerp(0.35f, 1, progress);
    const float pitch = foot.heelStrike * (1 - SmoothStep(progress / 0.22f)) + kToeOffDegrees * push;
    // The speed limit of 600 degrees a second keeps the foot from snapping to a new pitch.
    foot.now.pitch = MoveTowards(foot.now.pitch, pitch, 600 * seconds);
    foot.now.toeBend = std::max(foot.now.pitch, 0.0f);

    // A body that spins faster than it can step pivots on the planted foot.
    const float twist = AngleBetween(_yaw, foot.now.yaw);
    // Turns the foot only by what exceeds the limit: a twist of 80 degrees moves it by 15, back to
    // 65.
    foot.now.yaw += std::clamp(twist, -kWorstTwistDegrees, kWorstTwistDegrees) - twist;
}

Footing Gait::Home(Side side, Vec3 position, float yaw) const
{
    // The feet come closer together as the stride grows: with a leg of 0.9, from 0.104 to 0.068
    // off the middle.
    const float halfWidth = _legLength * Lerp(0.115f, 0.075f, _stride);
    return {.ground = position + AxisAngle(kUp, yaw) * Vec3(SignOf(side) * halfWidth, 0, -0.02f),
            .yaw = yaw + SignOf(side) * kToeOutDegrees};
}

// The worse of distance and angle, each against what is bearable; above 1 the foot wants to step.
// At 0.035 metres and 24 degrees it is 1.5.
float Gait::Discomfort(Side side) const
{
    constexpr float kBearableMetres = 0.07f;
    constexpr float kBearableDegrees = 16;
    const Footing home = Home(side, _position, _yaw);
    const Footing& foot = _feet[side].now;
    return std::max(glm::distance(foot.ground, home.ground) / kBearableMetres,
                    std::abs(AngleBetween(foot.yaw, home.yaw)) / kBearableDegrees);
}

bool Gait::IsTravelling() const
{
    return glm::length(_velocity) > 0.12f || std::abs(_yawRate) > 40;
}

float Gait::CycleSeconds() const
{
    const float pace = glm::length(_velocity) / (_legLength * kEverydayPace);
    const float walking = std::max(1.55f, 1.92f * std::sqrt(pace));
    const float turning = std::min(1.9f + std::abs(_yawRate) / 160, 3.4f);
    // Walking and turning on the spot each ask for a rate, and the faster one wins. The turning
    // rate counts for less as the pace grows. At a pace of 1 there are 1.92 steps a second, a
    // cycle of about 1.04 seconds.
    const float stepsPerSecond = std::max(walking, Lerp(turning, 0.0f, pace));
    const float usual = 2 / stepsPerSecond;

    // A body that speeds up would leave the planted foot far behind, so its first steps are quick and short.
    constexpr float kLongestTrail = 0.5f; // Leg lengths.
    const Side next = _cycle < 0.5f ? Side::Right : Side::Left;
    const float trail = glm::dot(_position - _feet[next].now.ground, Normalized(_velocity));
    // The distance the body would cover before the next take-off if a cycle took 1 second. The
    // small addition avoids a division by zero when it stands still.
    const float travel = glm::length(_velocity) * glm::fract(TakeOffOf(next) - _cycle) + 0.001f;
    // Shortens the cycle so that the foot lifts before it trails too far, but never below 62
    // percent of the usual time.
    return std::clamp((kLongestTrail * _legLength - trail) / travel, 0.62f * usual, usual);
}

} // namespace Engine
