#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

// Optional aids that bend a character's pose. All but `OverrideBone` go on the entity that has the `Animator`.
namespace IKControls
{

/// Plants each foot on what is under it, as far as the floats "IK_FootLeft" and "IK_FootRight" say.
class IKFootController final : public Engine::Component
{
public:
    Engine::LayerMask layerMask = Engine::kDefaultRayLayers;
    /// From the ground to the ankle.
    float feetOffset = 0.15f;

    void OnCreate() override;

private:
    void PlaceFoot(Engine::Side side);

    Engine::Handle<Engine::Animator> _animator;
};

/// Sends feet, hands and gaze to targets.
class IKHandling final : public Engine::Component
{
public:
    struct Limb
    {
        Engine::Handle<Engine::Entity> target;
        float weight = 1;
    };

    bool isMasterActive = false;
    /// The feet follow the ground under them instead of their targets.
    bool useRayCastFootPlacement = false;
    float offsetY = 0.1f;
    Engine::PerSide<Limb> feet;
    Engine::PerSide<Limb> hands;
    Engine::Handle<Engine::Entity> lookTarget;
    /// Its position is taken from `lookTarget`.
    Engine::LookAtGoal look{.weight = 1, .bodyWeight = 0.6f, .headWeight = 0.8f, .eyesWeight = 1, .clampWeight = 1};

    /// Moves the targets to where the feet and hands are.
    void ResetTargetsToBone();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetGoals();

    Engine::Handle<Engine::Animator> _animator;
    Engine::PerSide<Engine::JointPose> _footPoses;
};

/// Holds both hands in a fixed pose before the body.
class IKProduct final : public Engine::Component
{
public:
    enum class IKGesture
    {
        BAG,
        IFI
    };

    /// In the character's space.
    struct GestureValues
    {
        Engine::JointPose handPoint;
        Engine::Vec3 elbowLocation{0};
    };

    struct Arm
    {
        /// These carry the worked-out poses. A side without them is left alone.
        Engine::Handle<Engine::Entity> handTracker;
        Engine::Handle<Engine::Entity> elbowTracker;
        float positionWeight = 1;
        float rotationWeight = 1;
    };

    Engine::PerSide<Arm> arms;
    /// Leaves the trackers for others to move.
    bool updateTrackers = false;

    void ChangeGesture(IKGesture gesture, Engine::Side side);
    [[nodiscard]] const GestureValues& Gesture(Engine::Side side) const { return _gestures[side]; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void MoveTrackers(Engine::Side side);
    void SetGoal(Engine::Side side);

    Engine::Handle<Engine::Animator> _animator;
    Engine::PerSide<GestureValues> _gestures;
    Engine::PerSide<Engine::JointPose> _animatedHands;
};

/// Turns or shifts the bone that it is on, late in each frame. A zero vector leaves that aspect alone.
class OverrideBone final : public Engine::Component
{
public:
    /// Euler degrees.
    Engine::Vec3 rotation{0};
    bool addRotation = false;
    Engine::Vec3 position{0};
    bool addPosition = false;

    void OnLateUpdate() override;
};

} // namespace IKControls
