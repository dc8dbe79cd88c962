#pragma once

#include "engine/animation/Animator.h"

namespace Engine
{

/// Points a person's eyes and head: the eyes jump to a target and the head follows. It also blinks.
/// When disabled, both ease back to straight ahead. Needs an `Animator` on its entity.
class Gaze final : public Component
{
public:
    static constexpr float kUsualHeadLatency = 0.075f;

    // After `seconds` the person looks around idly again; a negative time has no limit.
    void LookAt(Entity& target, float seconds = -1, float headLatency = kUsualHeadLatency);
    void LookAt(Vec3 point, float seconds = -1, float headLatency = kUsualHeadLatency);
    /// This is how a person starts.
    void LookAroundIdly();
    /// Looks straight ahead.
    void ClearTarget();

    /// The entity that is being looked at, if any.
    [[nodiscard]] Entity* Target() const { return _mode == Mode::AtEntity ? _target.Get() : nullptr; }

    /// The head's share of a turn. At 1 it faces the target squarely, and at 0 only the eyes move.
    float headWeight = 1;
    /// How far the eyes turn sideways within the head, in degrees.
    float maxEyeYaw = 30;
    float maxEyeYawTowardsNose = 30;

    void OnCreate() override;

private:
    enum class Mode
    {
        Ahead,
        Idle,
        AtPoint,
        AtEntity
    };

    void Begin(Mode mode, float seconds, float headLatency);
    void ChooseGlance();
    [[nodiscard]] Vec3 Focus() const;
    void TurnHead(Controls& controls, float seconds);
    void AimEyes(Appearance& appearance) const;
    [[nodiscard]] float BlinkAt(double seconds) const;

    Handle<Animator> _animator;
    Random _random;
    std::uint64_t _blinkSeed = 0;
    Mode _mode = Mode::Idle;
    Handle<Entity> _target;
    Vec3 _point{0};
    Vec2 _glance{0}; ///< Pitch and yaw of an idle look, relative to the body.
    float _secondsLeft = 0;
    float _headWait = 0;
    Vec3 _focus{0, 1.6f, 3}; ///< In model space. It trails `Focus` by the few frames of a saccade.
    Vec2 _headGoal{0};
    Spring _headPitch;
    Spring _headYaw;
    Spring _chestYaw;
};

} // namespace Engine
