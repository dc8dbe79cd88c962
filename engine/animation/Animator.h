#pragma once

#include "engine/animation/Body.h"
#include "engine/animation/Motions.h"
#include "engine/scene/Entity.h"

namespace Engine
{

/// All that a picture of a person needs.
struct Appearance
{
    Pose pose;
    Face face{};
};

/// Moves a person who stands on this entity: plays motions as its parameters say, steps after the entity wherever that
/// goes, and solves the body. `Gaze`, `LipSync` and `Hands` on the same entity add their share.
///
/// Fingers, eyes and face are worked out only by `Appear`, which changes nothing that the simulation can see.
class Animator final : public Component
{
public:
    /// The layer whose weight scales the IK goals and the chest's part in the gaze.
    static constexpr std::string_view kIkLayer = "IK Layer";

    Animator(const Skeleton& skeleton, std::shared_ptr<const Motions> motions);

    // Parameters. A name that the motions do not declare throws `Base::MissingItemError`.

    void SetFloat(std::string_view name, float value);
    /// Moves it towards `value` for `seconds`, closing in with the time constant `dampSeconds`.
    void SetFloat(std::string_view name, float value, float dampSeconds, float seconds);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Plays the motion that waits for this trigger, once.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    // Layers start at weight 1. The index -1 stands for no layer: it weighs 0 and cannot be changed.

    [[nodiscard]] int LayerIndex(std::string_view name) const;
    [[nodiscard]] float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    [[nodiscard]] float IkWeight() const { return _ikLayer < 0 ? 1 : LayerWeight(_ikLayer); }
    /// Whether a layer's current state plays that clip.
    [[nodiscard]] bool IsPlaying(std::string_view clip) const;

    /// A child of this entity that follows a bone, made when first asked for. At rest it faces as the person does.
    /// Moving it in a late update moves the drawn bone, and those below it, for that frame.
    [[nodiscard]] Entity& BoneEntity(Bone bone);

    [[nodiscard]] const Skeleton& GetSkeleton() const { return _skeleton; }
    [[nodiscard]] const Motions& GetMotions() const { return *_motions; }
    [[nodiscard]] const Gait& GetGait() const { return _gait; }
    /// In model space, without fingers and eyes.
    [[nodiscard]] const Pose& GetPose() const { return _pose; }
    /// How long it has played. This clock follows `speed`.
    [[nodiscard]] double Seconds() const { return _seconds; }

    [[nodiscard]] Appearance Appear() const;

    /// 0 freezes the person.
    float speed = 1;
    /// In world space. They stay as they are set.
    BodyGoals goals;
    LookAtGoal lookAt;
    /// A gesture that wants the right arm while that is busy uses the left.
    PerSide<bool> armIsBusy{};

    /// Each carries the name of the state's clip.
    Base::Event<const std::string&> StateEntered;
    Base::Event<const std::string&> StateLeft;
    /// Each frame after the motions: the moment to set `goals` and `lookAt`.
    Base::Event<> IkPass;
    /// Then, the moment to add to the controls. Carries the seconds that the frame plays.
    Base::Event<Controls&, float> Adjusting;
    /// During `Appear`: the moment to aim the eyes and add to the face.
    Base::Event<Appearance&> Appearing;

    void OnCreate() override;

private:
    struct Playback
    {
        float seconds = 0;
        float fade = 0; ///< Runs evenly from 0 to 1; the weight eases.
        bool mirrored = false;
    };
    struct LayerPlayback
    {
        std::vector<Playback> states;
        int current = -1;
        float weight = 1;
    };
    struct BoneFollower
    {
        Bone bone;
        Handle<Entity> entity;
    };

    [[nodiscard]] std::size_t ParameterIndex(std::string_view name) const;
    void Animate();
    void AdvanceLayer(const MotionLayer& layer, LayerPlayback& playback, float seconds);
    [[nodiscard]] int ChooseState(const MotionLayer& layer, LayerPlayback& playback);
    template <typename Visit>
    void ForEachSample(const Visit& visit) const;
    void StepFeet(float seconds);
    void Solve();
    void AddLookAt();
    void ApplyMovedBones(Pose& pose) const;

    Skeleton _skeleton;
    std::shared_ptr<const Motions> _motions;
    std::vector<float> _parameters;
    std::vector<LayerPlayback> _layers;
    int _ikLayer;
    std::vector<BoneFollower> _followers;
    Gait _gait;
    Controls _controls;
    Pose _pose;
    Vec2 _lookAtAngles{0};
    double _seconds = 0;
};

} // namespace Engine
