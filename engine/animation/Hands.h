#pragma once

#include "engine/animation/Animator.h"

namespace Engine
{

class Hands;

/// How a thing sits in the right hand. The left mirrors it.
struct Grip
{
    std::string pose = "HoldInFront"; ///< The clip that poses the arm.
    Vec3 point{0};                    ///< The point of the thing that lies on the palm.
    Quat rotation{1, 0, 0, 0};        ///< Of the thing, relative to the way the holder faces.
    float clearance = 0;              ///< How much further from the body the hand must stay.
    bool swings = false;              ///< It hangs, and sways with the arm.
};

/// Something that `Hands` can pick up.
class Holdable final : public Component
{
public:
    explicit Holdable(Grip itsGrip = {}) : grip(std::move(itsGrip)) {}

    /// The hands that last went for it. Their entity carries the `Animator`.
    [[nodiscard]] Hands* LastUser() const { return _lastUser; }
    /// Lets go of it, or calls off the reach. It stays where it is. Deactivating or destroying it does the same.
    void Release();

    Grip grip;
    /// How far the hold pose applies once it is picked up. The arm eases to a new weight on the animator's clock.
    float holdWeight = 1;
    /// The hand has arrived, and this is now its child.
    Base::Event<> PickedUp;

private:
    friend class Hands;

    Handle<Hands> _lastUser;
};

/// Reaches for things with the whole body, picks them up and carries them. Needs an `Animator` on its entity.
class Hands final : public Component
{
public:
    /// Steps in, bends and reaches as far as it takes, and interrupts what that hand was doing.
    /// A thing that lies at the person's own feet, as one just made there does, is in the hand by the next frame.
    void PickUp(Side side, Holdable& thing);
    /// Reaches out to a point in the world with whatever the hand holds, calls `arrived` there, and draws back.
    void ReachTo(Side side, Vec3 point, std::function<void()> arrived = {});

    [[nodiscard]] Holdable* Held(Side side) const;
    [[nodiscard]] bool IsReaching(Side side) const { return _hands[side].reaching; }
    /// Reaching, or not yet back from a reach.
    [[nodiscard]] bool IsOutstretched(Side side) const { return _hands[side].reaching || _hands[side].extension > 0; }
    /// In the world.
    [[nodiscard]] Vec3 PalmPosition(Side side) const;

    void OnCreate() override;

private:
    friend class Holdable;

    struct Hand
    {
        Handle<Holdable> thing;
        bool holding = false;
        bool reaching = false;
        std::function<void()> arrived;
        Vec3 worldPoint{0};
        Vec3 point{0};       ///< In model space. It follows `worldPoint` until the hand arrives.
        float extension = 0; ///< From 0 to 1 on the way out, and back.
        const Clip* pose = nullptr;
        float clearance = 0;
        float poseFade = 0;
        Transform pickedFrom; ///< Where the thing lay, in model space.
        float settling = 0;   ///< From 1 to 0 as the thing slips from there into the grip.
    };

    void Adjust(Side side, Controls& controls, float seconds);
    void Grasp(Side side, bool atOnce);
    void AddHoldPose(Side side, Controls& controls, float seconds);
    void AddReach(Side side, Controls& controls) const;
    void Carry(Side side) const;

    Handle<Animator> _animator;
    PerSide<Hand> _hands;
};

} // namespace Engine
