/*
 * Builds a person from cooperating components on one entity. The animator works out the pose,
 * `Manner` feeds it parameters drawn from gait, gaze and speech, and `Puppet` copies the result to
 * the skin just before drawing. A person without a model gets all but the visible part, so
 * behaviour runs the same with nothing to see.
 */
#include "game/people/Person.h"

#include "base/Errors.h"
#include "engine/render/PlaceModel.h"
#include "engine/render/Skinning.h"
#include "engine/scene/World.h"

namespace People
{

using namespace Engine;

/// Made by the build, from assets/motions.
extern const char* const kMotionsText;

namespace
{

// Holds one parsed set per world, which the animators share instead of each parsing the text.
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
        // Walking, looking at something or talking each end the ease, and the count then starts
        // again from zero.
        const bool atEase = _animator->GetGait().Stepping() < 0.1f && !_gaze->Target() && !_lips->IsTalking();
        // Time runs at the animator's own speed: at half speed, browsing begins after 2.4 seconds
        // and not 1.2.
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
    Puppet(const Model& model, Entity& shadow) : _shadow(shadow)
    {
        for (const int node : model.skins.at(0).jointNodes)
        {
            // The skin may list its joints in another order than `Bone` does, so each is matched
            // by name once, here. An unknown name throws while the person is being dressed, not
            // later while it is drawn.
            const auto bone = Base::EnumNamed<Bone>(model.nodes.at(node).name);
            if (!bone)
                throw Base::MissingItemError("A person has no bone \"" + model.nodes[node].name + "\".");
            _bones.push_back(*bone);
        }
    }

    void OnCreate() override
    {
        // The pose is fetched on demand, so a skin that isn't drawn costs no copying.
        Listen(GetEntity().Get<SkinPose>().AboutToBeDrawn, [this] { Pull(); });
    }

private:
    void Pull()
    {
        auto& skin = GetEntity().Get<SkinPose>();
        const Appearance appearance = GetEntity().Get<Animator>().Appear();
        // The shadow follows the hips, not the entity's origin, so it stays under a body that a
        // motion shifts sideways.
        _shadow->SetLocalPosition(Flattened(appearance.pose[Bone::Hips].position));
        const std::span<Transform> joints = skin.EditJoints();
        for (std::size_t index = 0; index < joints.size(); ++index)
        {
            const JointPose& joint = appearance.pose[_bones[index]];
            const Transform& bound = skin.BindPoses()[index];
            // The animator's rotation is applied on top of the bind rotation, so an identity
            // leaves the joint as it was bound. The scale is always that of the bind pose.
            joints[index] = {joint.position, joint.rotation * bound.rotation, bound.scale};
        }
        for (const auto& shape : Base::MembersOf<FaceShape>().All())
            skin.SetMorph(shape.name, appearance.face[static_cast<FaceShape>(shape.value)]);
    }

    Handle<Entity> _shadow;
    std::vector<Bone> _bones; ///< In the order of the skin.
};

} // namespace

std::shared_ptr<const Motions> PersonMotions(World& world)
{
    return world.Get<SharedMotions>().motions;
}

Animator& DressAsPerson(Entity& entity, const Model* model)
{
    // Checked before anything is added; `Puppet` also relies on a first skin being there.
    if (model && model->skins.empty())
        throw Base::MissingItemError("The model of a person has no skin.");
    auto& animator =
        entity.Add<Animator>(model ? Skeleton::Of(*model) : Skeleton::Average(), PersonMotions(entity.GetWorld()));
    entity.Add<Gaze>();
    entity.Add<LipSync>();
    entity.Add<Hands>();
    // Comes after the animator, gaze and lips, which it looks up on creation. A property "staff"
    // on the model's first node turns browsing off; a person without a model browses.
    entity.Add<Manner>(!model || !model->nodes.front().properties.contains("staff"));
    if (model)
    {
        PlaceModel(*model, entity);
        Entity& shadow = entity.AddChild("Shadow");
        shadow.Add<BlobShadow>(0.42f, 0.42f);
        // Comes after `PlaceModel`, because it looks for a `SkinPose` on the entity as soon as it
        // is created.
        entity.Add<Puppet>(*model, shadow);
    }
    return animator;
}

} // namespace People
