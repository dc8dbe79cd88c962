#include "game/people/Person.h"

#include "base/Errors.h"
#include "engine/render/PlaceModel.h"
#include "engine/render/Skinning.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace People
{

using namespace Engine;

/// Made by the build, from assets/motions.
extern const char* const kMotionsText;

namespace
{

struct SharedMotions
{
    std::shared_ptr<const Motions> motions = std::make_shared<Motions>(Motions::Parse(kMotionsText));
};

/// Sets the parameters for what people do unasked: they talk with their hands, and browse when left alone.
class Manner final : public Component
{
public:
    explicit Manner(bool browses) : _browses(browses) {}

    void OnCreate() override
    {
        _animator = GetEntity().Get<Animator>();
        _gaze = GetEntity().Get<Gaze>();
        _lips = GetEntity().Get<LipSync>();
    }

    void OnUpdate() override
    {
        constexpr float kBrowseAfterSeconds = 1.2f;
        const bool atEase = _animator->GetGait().Stepping() < 0.1f && !_gaze->Target() && !_lips->IsTalking();
        _secondsAtEase = atEase ? _secondsAtEase + GetTime().Delta() * _animator->speed : 0;
        _animator->SetBool("IsTalking", _lips->IsTalking());
        _animator->SetBool("IsBrowsing", _browses && _secondsAtEase > kBrowseAfterSeconds);
    }

private:
    Handle<Animator> _animator;
    Handle<Gaze> _gaze;
    Handle<LipSync> _lips;
    bool _browses;
    float _secondsAtEase = 0;
};

/// Hands the animator's pose to the skin whenever that is drawn.
class Puppet final : public Component
{
public:
    explicit Puppet(const Model& model)
    {
        for (const int node : model.skins.at(0).jointNodes)
        {
            const auto bone = Base::EnumNamed<Bone>(model.nodes.at(node).name);
            if (!bone)
                throw Base::MissingItemError("A person has no bone \"" + model.nodes[node].name + "\".");
            _bones.push_back(*bone);
        }
    }

    void OnCreate() override
    {
        Listen(GetEntity().Get<SkinPose>().AboutToBeDrawn, [this] { Pull(); });
    }

private:
    void Pull()
    {
        auto& skin = GetEntity().Get<SkinPose>();
        const Appearance appearance = GetEntity().Get<Animator>().Appear();
        const std::span<Transform> joints = skin.EditJoints();
        for (std::size_t index = 0; index < joints.size(); ++index)
        {
            const JointPose& joint = appearance.pose[_bones[index]];
            const Transform& bound = skin.BindPoses()[index];
            joints[index] = {joint.position, joint.rotation * bound.rotation, bound.scale};
        }
        for (const auto& shape : Base::MembersOf<FaceShape>().All())
            skin.SetMorph(shape.name, appearance.face[static_cast<FaceShape>(shape.value)]);
    }

    std::vector<Bone> _bones; ///< In the order of the skin.
};

Transform PlaceOf(const Model& model, const ModelNode& node)
{
    return node.parent < 0 ? node.local : PlaceOf(model, model.nodes[node.parent]) * node.local;
}

} // namespace

std::shared_ptr<const Motions> PersonMotions(World& world)
{
    return world.Get<SharedMotions>().motions;
}

Animator& DressAsPerson(Entity& entity, const Model* model)
{
    if (model && model->skins.empty())
        throw Base::MissingItemError("The model of a person has no skin.");
    auto& animator =
        entity.Add<Animator>(model ? Skeleton::Of(*model) : Skeleton::Average(), PersonMotions(entity.GetWorld()));
    entity.Add<Gaze>();
    entity.Add<LipSync>();
    entity.Add<Hands>();
    entity.Add<Manner>(!model || !model->nodes.front().properties.contains("staff"));
    if (model)
    {
        PlaceModel(*model, entity);
        entity.Add<Puppet>(*model);
        entity.AddChild("Shadow").Add<BlobShadow>(0.42f, 0.42f);
    }
    return animator;
}

Grip GripFor(const Model& model)
{
    constexpr float kFitsTheFingersMetres = 0.11f;
    constexpr float kSmallMetres = 0.36f;
    constexpr float kHangsClearMetres = 0.68f;
    constexpr float kHighestGripMetres = 0.85f;

    Vec3 low(INFINITY);
    Vec3 high(-INFINITY);
    for (const ModelNode& node : model.nodes)
        if (const Transform place = PlaceOf(model, node); node.mesh)
            for (const Surface& surface : node.mesh->surfaces)
                for (const Vec3 position : surface.positions)
                {
                    low = glm::min(low, place.Apply(position));
                    high = glm::max(high, place.Apply(position));
                }
    if (low.x > high.x)
        return {};

    // From here on, x runs through the thing's thinnest side, which is turned towards the palm.
    Grip grip;
    if (high.z - low.z < 0.9f * (high.x - low.x))
        grip.rotation = AxisAngle(kUp, 90);
    const Vec3 size = glm::abs(grip.rotation * (high - low));
    Vec3 fromCentre{size.x / 2, 0, -std::max(size.z / 2 - 0.05f, 0.0f)};
    if (size.y > kHangsClearMetres)
    {
        grip.pose = "HoldTall";
        fromCentre = {std::min(size.x / 2, 0.03f), std::min(size.y * 0.8f, kHighestGripMetres) - size.y / 2,
                      fromCentre.z};
    }
    else if (std::max(size.y, size.z) > kSmallMetres)
    {
        grip.pose = "HoldAtSide";
        fromCentre = {0, size.y / 2, 0};
    }
    else if (size.x > kFitsTheFingersMetres)
    {
        grip.pose = "HoldOnPalm";
        fromCentre = {0, -size.y / 2, fromCentre.z / 2};
    }
    grip.point = (low + high) / 2.0f + glm::conjugate(grip.rotation) * fromCentre;

    if (const auto node = std::ranges::find(model.nodes, "Grip", &ModelNode::name); node != model.nodes.end())
    {
        grip.point = PlaceOf(model, *node).position;
        if (const auto pose = node->properties.find("pose"); pose != node->properties.end())
            grip.pose = pose->second;
        else if (high.y - grip.point.y < 0.05f && size.y > 0.2f && size.y < kHangsClearMetres)
            grip.pose = "HoldAtSide";
    }
    grip.swings = grip.pose == "HoldAtSide";
    grip.clearance = grip.swings ? std::min(size.x / 2, 0.2f) : 0;
    return grip;
}

} // namespace People
