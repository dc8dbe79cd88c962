/*
 * Turns a look target into motion of head, chest, eyes and lids, on two events of the animator.
 * While the controls are adjusted, the look's time runs down, its point is worked out in model
 * space, and springs carry head and chest towards it. When the appearance is made, the eyes aim at
 * the smoothed point `_focus`, relative to however the head is turned by then. Blinks and eye hops
 * follow from the clock and a seed, not from stored progress.
 */
#include "engine/animation/Gaze.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr float kMaxHeadYaw = 80;
constexpr float kMaxHeadPitch = 35;
constexpr float kMaxEyePitch = 24;
/// Nobody cranes after something further round than this.
constexpr float kOutOfSightYaw = 135;
constexpr float kGlanceMetres = 2.5f;

/// Dice that depend on nothing but the time slot, so that drawing needs no state.
Random DiceFor(std::uint64_t seed, double seconds, double slotSeconds)
{
    // Truncation gives each moment of a slot the same dice: with slots of 3.6 s, both 8.0 s and
    // 10.7 s fall in slot 2.
    return Random(Random(seed + static_cast<std::uint64_t>(seconds / slotSeconds)).Bits());
}

} // namespace

void Gaze::OnCreate()
{
    _animator = GetEntity().Get<Animator>();
    _random = Random(GetRandom().Bits());
    _blinkSeed = _random.Bits();
    Listen(_animator->Adjusting, [this](Controls& controls, float seconds) { TurnHead(controls, seconds); });
    Listen(_animator->Appearing, [this](Appearance& appearance) { AimEyes(appearance); });
}

void Gaze::LookAt(Entity& target, float seconds, float headLatency)
{
    // Compared before `_target` changes. Repeated calls for the same entity renew the time but let
    // the head's wait run on.
    const bool isNew = Target() != &target;
    _target = target;
    Begin(Mode::AtEntity, seconds, isNew ? headLatency : _headWait);
}

void Gaze::LookAt(Vec3 point, float seconds, float headLatency)
{
    _point = point;
    Begin(Mode::AtPoint, seconds, headLatency);
}

void Gaze::LookAroundIdly()
{
    if (_mode != Mode::Idle)
        ChooseGlance();
}

void Gaze::ClearTarget()
{
    Begin(Mode::Ahead, -1, 0);
}

void Gaze::Begin(Mode mode, float seconds, float headLatency)
{
    _mode = mode;
    // Infinity stays infinite whatever is subtracted, so such a look does not time out.
    _secondsLeft = seconds < 0 ? INFINITY : seconds;
    _headWait = headLatency;
}

void Gaze::ChooseGlance()
{
    _glance = {_random.Real(-2, 20), _random.Real(-38, 38)};
    Begin(Mode::Idle, _random.Real(1.2f, 3.2f), kUsualHeadLatency);
}

Vec3 Gaze::Focus() const
{
    const Vec3 head = _animator->GetPose()[Bone::Head].position;
    const Vec3 ahead = head + kForward * kGlanceMetres;
    if (!IsEnabled() || _mode == Mode::Ahead)
        return ahead;
    // A walker mostly looks where he is going.
    if (_mode == Mode::Idle)
        return head + FromEuler({_glance * Lerp(1.0f, 0.5f, _animator->GetGait().Stride()), 0}) * (ahead - head);
    // This dereferences the target, so `TurnHead` must first swap a lost one for a glance.
    const Vec3 point = GetEntity().Global().Undo(_mode == Mode::AtEntity ? _target->Position() : _point);
    return std::abs(YawOf(point - head)) > kOutOfSightYaw ? ahead : point;
}

void Gaze::TurnHead(Controls& controls, float seconds)
{
    _secondsLeft -= seconds;
    if (_secondsLeft < 0 || (_mode == Mode::AtEntity && !_target))
        ChooseGlance();

    const Vec3 head = _animator->GetPose()[Bone::Head].position;
    const Vec3 focus = Focus();
    _focus = Lerp(_focus, focus, ShareOfTheWay(seconds, 0.025f));
    _headWait -= seconds;
    // Until the wait is over the springs keep to the old goal while `_focus` moves on, so the eyes
    // lead.
    if (_headWait <= 0)
    {
        const Vec2 limit{kMaxHeadPitch, kMaxHeadYaw};
        // A focus 60 degrees down asks 42 of the head at full weight, which the limit cuts to 35.
        _headGoal = glm::clamp(AnglesOf(focus - head) * Vec2(0.7f, 1) * Clamp01(headWeight), -limit, limit);
    }
    _headPitch.Follow(_headGoal.x, seconds, 0.24f);
    _headYaw.Follow(_headGoal.y, seconds, 0.2f);
    // The chest's share grows with the turn: 9 degrees for a head goal of 40, but 28 for 80.
    _chestYaw.Follow(_headGoal.y * Lerp(0.1f, 0.35f, std::abs(_headGoal.y) / kMaxHeadYaw), seconds, 0.4f);

    controls.trunk[TrunkControl::HeadPitch] += _headPitch.value;
    controls.trunk[TrunkControl::HeadYaw] += _headYaw.value;
    controls.trunk[TrunkControl::ChestYaw] += _chestYaw.value * _animator->IkWeight();
}

void Gaze::AimEyes(Appearance& appearance) const
{
    // Eyes never rest: they hop between the features of what they look at.
    Random dice = DiceFor(~_blinkSeed, _animator->Seconds(), 0.7);
    const Vec2 hop{dice.Real(-0.7f, 0.9f), dice.Real(-1.1f, 1.1f)};

    const Quat intoHead = glm::conjugate(appearance.pose[Bone::Head].rotation);
    Vec2 angles{0};
    for (const Side side : kSides)
    {
        const JointPose& eye = appearance.pose[OnSide(Bone::LeftEye, side)];
        angles = AnglesOf(intoHead * (_focus - eye.position)) + AnglesOf(intoHead * eye.rotation * kForward) + hop;
        angles.x = std::clamp(angles.x, -kMaxEyePitch, kMaxEyePitch);
        // The sign mirrors the range, so one pair of limits serves both eyes, with the negative
        // end towards the nose.
        angles.y = SignOf(side) * std::clamp(SignOf(side) * angles.y, -maxEyeYawTowardsNose, maxEyeYaw);
        PoseEye(_animator->GetSkeleton(), side, angles, appearance.pose);
    }

    // The lids ride on the eyes.
    Face& face = appearance.face;
    const float blink = BlinkAt(_animator->Seconds());
    // `angles` still holds the last eye of the loop. Looking down lowers the lids by up to 0.4,
    // and a full blink shuts them from any start.
    face[FaceShape::Blink] = Lerp(face[FaceShape::Blink] + 0.4f * Clamp01(angles.x / kMaxEyePitch), 1.0f, blink);
    face[FaceShape::EyesWide] += 0.4f * Clamp01(-angles.x / kMaxEyePitch);
    for (const FaceShape shape : {FaceShape::EyesWide, FaceShape::Squint})
        face[shape] *= 1 - Clamp01(face[FaceShape::Blink]);
}

float Gaze::BlinkAt(double seconds) const
{
    constexpr float kSlotSeconds = 3.6f;
    constexpr float kClosingSeconds = 0.07f;
    constexpr float kOpeningSeconds = 0.15f;
    // The margin of 0.4 s is longer than either lid movement, so the end of a slot cannot cut a
    // blink short.
    const float shut = DiceFor(_blinkSeed, seconds, kSlotSeconds).Real(0.4f, kSlotSeconds - 0.4f);
    const float since = static_cast<float>(std::fmod(seconds, kSlotSeconds)) - shut;
    // Fully shut at 0, and half shut 0.035 s before or 0.075 s after.
    return SmoothStep(1 - std::abs(since) / (since < 0 ? kClosingSeconds : kOpeningSeconds));
}

} // namespace Engine
