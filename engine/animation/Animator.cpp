/*
 * Turns playing motions into the pose of a character, in two passes. One chooses and fades the
 * states of each layer and blends their clips into body controls. The other lets listeners and the
 * look-at adjust those controls, moves the feet with the gait, and solves trunk, legs and arms
 * into `_pose`. The gait writes its results into the motion parameters, where later blends read
 * them. Fingers, eyes, face and bones moved from outside go only into the copy that `Appear`
 * returns.
 */
#include "engine/animation/Animator.h"

#include "base/Errors.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// A quick motion can be cut off with the arms anywhere, and they need time to come back.
constexpr float kQuickestFadeOutSeconds = 0.45f;

/// The first of `Motions::parameters`, which let motions follow the feet.
enum GaitParameter
{
    // `StepFeet` writes these by position, so `Motions::parameters` must begin with the same six
    // in this order. A value given to one of them from outside lasts only until the next step.
    kCycle,
    kStride,
    kStepping,
    kStanding,
    kLeftPlanted,
    kRightPlanted
};

IkGoal InModelSpace(IkGoal goal, const Transform& root, float weight)
{
    if (goal.positionWeight + goal.rotationWeight + goal.hintWeight == 0)
        return {};
    // Goals arrive in world space, while the solver works relative to the root. Weights are scaled
    // before they are clamped, so 1.5 at a weight of 0.5 counts as 0.75.
    return {root.Undo(goal.position),
            glm::conjugate(root.rotation) * goal.rotation,
            root.Undo(goal.hint),
            Clamp01(goal.positionWeight * weight),
            Clamp01(goal.rotationWeight * weight),
            Clamp01(goal.hintWeight * weight)};
}

} // namespace

Animator::Animator(const Skeleton& skeleton, std::shared_ptr<const Motions> motions)
    : _skeleton(skeleton), _motions(std::move(motions)), _parameters(_motions->parameters.size()),
      _ikLayer(LayerIndex(kIkLayer)), _gait(skeleton.LegLength())
{
    for (const MotionLayer& layer : _motions->layers)
        _layers.push_back({.states = std::vector<Playback>(layer.states.size())});
    for (const Bone bone : Base::ValuesOf<Bone>())
        _pose[bone].position = skeleton.joints[bone];
}

void Animator::OnCreate()
{
    // Starts the states that always run fully faded in and at a random moment, so characters that
    // share motions do not move in step.
    Random random(GetRandom().Bits());
    for (std::size_t layer = 0; layer < _layers.size(); ++layer)
        for (std::size_t index = 0; index < _layers[layer].states.size(); ++index)
            if (const MotionState& state = _motions->layers[layer].states[index];
                state.start == MotionState::Start::Always)
                _layers[layer].states[index] = {random.Real(0, _motions->clips[state.clip].length), 1};

    StepFeet(0);
    Solve();
    Listen(GetWorld().At(Phase::Animation), [this] {
        if (IsLive())
            Animate();
    });
    Listen(GetWorld().At(Phase::IkAndGaze), [this] {
        if (!IsLive())
            return;
        // The order matters: listeners come first and can still change the controls, the look-at
        // works on the result, the feet follow the step that the controls ask for, and solving
        // uses all of it.
        IkPass.Raise();
        Adjusting.Raise(_controls, GetTime().Delta() * speed);
        AddLookAt();
        StepFeet(GetTime().Delta() * speed);
        Solve();
    });
}

std::size_t Animator::ParameterIndex(std::string_view name) const
{
    const auto found = std::ranges::find(_motions->parameters, name);
    if (found == _motions->parameters.end())
        throw Base::MissingItemError("The animator has no parameter \"" + std::string(name) + "\".");
    return found - _motions->parameters.begin();
}

void Animator::SetFloat(std::string_view name, float value)
{
    _parameters[ParameterIndex(name)] = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds, float seconds)
{
    float& parameter = _parameters[ParameterIndex(name)];
    parameter = Lerp(parameter, value, dampSeconds > 0 ? ShareOfTheWay(seconds, dampSeconds) : 1);
}

float Animator::GetFloat(std::string_view name) const
{
    return _parameters[ParameterIndex(name)];
}

int Animator::LayerIndex(std::string_view name) const
{
    const auto found = std::ranges::find(_motions->layers, name, &MotionLayer::name);
    // `LayerWeight` reads -1 as 0 and `SetLayerWeight` ignores it, so a caller need not check for
    // a missing layer, whereas a missing parameter throws.
    return found == _motions->layers.end() ? -1 : static_cast<int>(found - _motions->layers.begin());
}

float Animator::LayerWeight(int layer) const
{
    return layer < 0 ? 0 : _layers.at(layer).weight;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (layer >= 0)
        _layers.at(layer).weight = Clamp01(weight);
}

bool Animator::IsPlaying(std::string_view clip) const
{
    // Looks only at the chosen state of each layer; a clip that is still fading out does not
    // count.
    for (std::size_t layer = 0; layer < _layers.size(); ++layer)
        if (const int current = _layers[layer].current;
            current >= 0 && _motions->clips[_motions->layers[layer].states[current].clip].name == clip)
            return true;
    return false;
}

Entity& Animator::BoneEntity(Bone bone)
{
    std::erase_if(_followers, [](const BoneFollower& follower) { return !follower.entity; });
    const auto found = std::ranges::find(_followers, bone, &BoneFollower::bone);
    if (found != _followers.end())
        return *found->entity;
    Entity& entity = GetEntity().AddChild(Base::NameOf(bone), {_pose[bone].position, _pose[bone].rotation});
    _followers.push_back({bone, entity});
    return entity;
}

template <typename Visit>
void Animator::ForEachSample(const Visit& visit) const
{
    for (std::size_t layer = 0; layer < _layers.size(); ++layer)
        for (std::size_t index = 0; index < _layers[layer].states.size(); ++index)
        {
            const Playback& playback = _layers[layer].states[index];
            if (playback.fade == 0)
                continue;
            const MotionState& state = _motions->layers[layer].states[index];
            // The factors multiply: a state fully faded in, on a layer of 0.5 and with a weight
            // parameter of 0.4, counts for 0.2.
            const float weight = SmoothStep(playback.fade) * _layers[layer].weight *
                                 (state.weightParameter < 0 ? 1 : _parameters[state.weightParameter]);
            const float time = state.start == MotionState::Start::By ? _parameters[state.parameter] : playback.seconds;
            if (weight > 0.0001f)
                visit(_motions->clips[state.clip], ClipSample{time, weight, playback.mirrored});
        }
}

void Animator::Animate()
{
    const float seconds = GetTime().Delta() * speed;
    _seconds += seconds;
    for (std::size_t layer = 0; layer < _layers.size(); ++layer)
        AdvanceLayer(_motions->layers[layer], _layers[layer], seconds);
    // Clears what the look-at and the listeners added in the last frame, so it cannot pile up.
    _controls = {};
    ForEachSample([this](const Clip& clip, const ClipSample& sample) { BlendBody(clip, sample, _controls); });
}

int Animator::ChooseState(const MotionLayer& layer, LayerPlayback& playback)
{
    using enum MotionState::Start;
    int chosen = -1;
    int triggered = -1;
    // Walks backwards so that the state listed first wins. Every trigger is set back to 0 on the
    // way, so when two are set at once the later one is used up without playing.
    for (int index = static_cast<int>(layer.states.size()) - 1; index >= 0; --index)
    {
        const MotionState& state = layer.states[index];
        if (state.start != On)
            chosen = state.start != While || _parameters[state.parameter] != 0 ? index : chosen;
        else if (std::exchange(_parameters[state.parameter], 0.0f) != 0)
            triggered = index;
    }
    if (triggered >= 0)
        return triggered;

    // A triggered state plays on until it is time to fade out.
    if (playback.current < 0 || layer.states[playback.current].start != On)
        return chosen;
    const MotionState& state = layer.states[playback.current];
    // With a clip of 2 seconds and a fade of 0.3, the state holds until 1.7 and then gives way, so
    // it fades out while the clip still moves.
    const float end = _motions->clips[state.clip].length - state.fadeSeconds;
    return playback.states[playback.current].seconds < end ? playback.current : chosen;
}

void Animator::AdvanceLayer(const MotionLayer& layer, LayerPlayback& playback, float seconds)
{
    const int chosen = ChooseState(layer, playback);
    // `current` is changed before the events, so a listener that calls `IsPlaying` already gets
    // the new state.
    if (const int left = std::exchange(playback.current, chosen); left != chosen)
    {
        if (left >= 0)
            StateLeft.Raise(_motions->clips[layer.states[left].clip].name);
        if (chosen >= 0)
            StateEntered.Raise(_motions->clips[layer.states[chosen].clip].name);
    }

    for (std::size_t index = 0; index < layer.states.size(); ++index)
    {
        Playback& state = playback.states[index];
        const bool isChosen = static_cast<int>(index) == chosen;
        if (!isChosen && state.fade == 0)
            continue;
        // Mirroring is decided once, when a state starts from a fade of 0, and kept until it has
        // faded out. It applies to a clip that takes the right arm, when that arm is busy and the
        // left is free.
        const Clip& clip = _motions->clips[layer.states[index].clip];
        // A state that is still fading out carries on from where it is, since starting over would make it jump.
        if (state.fade == 0)
            state = {.mirrored = clip.takesArm[Side::Right] && armIsBusy[Side::Right] && !armIsBusy[Side::Left]};
        state.seconds = clip.TimeAfter(state.seconds + seconds);
        // A state with a fade of 0.2 comes in over 0.2 seconds but goes out over 0.45.
        const float fadeSeconds = std::max(layer.states[index].fadeSeconds, isChosen ? 0 : kQuickestFadeOutSeconds);
        state.fade = MoveTowards(state.fade, isChosen ? 1.0f : 0.0f, seconds / fadeSeconds);
    }
}

void Animator::AddLookAt()
{
    using enum TrunkControl;
    _lookAtAngles = {0, 0};
    if (lookAt.weight <= 0)
        return;
    const float limit = 180 * (1 - Clamp01(lookAt.clampWeight));
    const Vec3 direction = GetEntity().Global().Undo(lookAt.position) - _pose[Bone::Head].position;
    const Vec2 angles = glm::clamp(AnglesOf(direction), -limit, limit);
    const float weight = Clamp01(lookAt.weight) * IkWeight();
    TrunkControls& trunk = _controls.trunk;
    trunk[ChestPitch] += angles.x * weight * lookAt.bodyWeight / 2;
    trunk[ChestYaw] += angles.y * weight * lookAt.bodyWeight / 2;
    trunk[HeadPitch] = Lerp(trunk[HeadPitch], angles.x, weight * lookAt.headWeight);
    trunk[HeadYaw] = Lerp(trunk[HeadYaw], angles.y, weight * lookAt.headWeight);
    // The eyes take what the head left over. With a target at yaw 40, full weight and a head
    // weight of 0.75, a head at 0 turns to 30 and the eyes get 10 times their weight.
    _lookAtAngles = (angles - Vec2(trunk[HeadPitch], trunk[HeadYaw])) * weight * lookAt.eyesWeight;
}

void Animator::StepFeet(float seconds)
{
    const Transform& root = GetEntity().Global();
    const Vec3 step{_controls.trunk[TrunkControl::StepX], 0, _controls.trunk[TrunkControl::StepZ]};
    // The gait works in world space, so the step is converted from the root's space here and
    // `Solve` converts the feet back.
    _gait.Follow(root.Apply(step), YawOf(root.rotation * kForward), seconds);
    _parameters[kCycle] = _gait.Cycle();
    _parameters[kStride] = _gait.Stride();
    _parameters[kStepping] = _gait.Stepping();
    _parameters[kStanding] = 1 - _gait.Stepping();
    _parameters[kLeftPlanted] = _gait.Foot(Side::Left).planted ? 1 : 0;
    _parameters[kRightPlanted] = _gait.Foot(Side::Right).planted ? 1 : 0;
}

void Animator::Solve()
{
    const Transform root = GetEntity().Global();
    const float yaw = YawOf(root.rotation * kForward);
    PerSide<Footing> feet;
    for (const Side side : kSides)
    {
        feet[side] = _gait.Foot(side);
        feet[side].ground = root.Undo(feet[side].ground);
        feet[side].yaw -= yaw;
    }

    PoseTrunk(_skeleton, _controls.trunk, feet, _pose);
    for (const Side side : kSides)
    {
        PoseLeg(_skeleton, side, feet[side], InModelSpace(goals.feet[side], root, IkWeight()), _pose);
        PoseArm(_skeleton, side, _controls, InModelSpace(goals.hands[side], root, IkWeight()), _pose);
    }
    // Puts followers back on their bones, so a difference found in `ApplyMovedBones` was made
    // after this solve.
    for (const BoneFollower& follower : _followers)
        if (Entity* entity = follower.entity)
            entity->SetLocal({_pose[follower.bone].position, _pose[follower.bone].rotation});
}

Appearance Animator::Appear() const
{
    Appearance appearance{_pose};
    ForEachSample([&](const Clip& clip, const ClipSample& sample) { BlendFace(clip, sample, appearance.face); });
    const Vec2 eyes{_controls.trunk[TrunkControl::EyesPitch], _controls.trunk[TrunkControl::EyesYaw]};
    for (const Side side : kSides)
    {
        PoseFingers(_skeleton, side, _controls.arms[side], appearance.pose);
        PoseEye(_skeleton, side, eyes + _lookAtAngles, appearance.pose);
    }
    Appearing.Raise(appearance);
    ApplyMovedBones(appearance.pose);
    for (float& weight : appearance.face)
        weight = Clamp01(weight);
    return appearance;
}

void Animator::ApplyMovedBones(Pose& pose) const
{
    for (const BoneFollower& follower : _followers)
    {
        const JointPose& solved = _pose[follower.bone];
        const Entity* entity = follower.entity;
        // An exact comparison works here because `Solve` set the entity to these very values.
        if (!entity || (entity->Local().position == solved.position && entity->Local().rotation == solved.rotation))
            continue;
        const Quat turn = entity->Local().rotation * glm::conjugate(solved.rotation);
        PerBone<bool> moved{};
        for (const Bone bone : Base::ValuesOf<Bone>())
        {
            // Relies on the bones being listed with parents before children; a child met earlier
            // would be left behind.
            moved[bone] = bone == follower.bone || moved[ParentOf(bone)];
            // Bones below keep their place relative to the moved one. If it goes from height 1 to
            // 1.2 without turning, a child at 1.5 goes to 1.7.
            if (moved[bone])
                pose[bone] = {entity->Local().position + turn * (pose[bone].position - solved.position),
                              turn * pose[bone].rotation};
        }
    }
}

} // namespace Engine
