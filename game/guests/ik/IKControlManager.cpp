/*
 * Directs where registered guests look and how strongly the head follows. A request finds the
 * guest's entry, SetIKStateSimple points the gaze and picks a head weight, and SetIKStateInitial
 * then starts routines that ease the IK layer and the head weight over the next frames. The last
 * state, the head weight and the head routine are shared between guests, while each guest has its
 * own layer routine. AnimationStateIK sends in requests as an animator enters or leaves a state.
 */
#include "game/guests/ik/IKControlManager.h"

#include "engine/animation/Gaze.h"
#include "engine/scene/World.h"
#include "game/guests/Npc.h"
#include "game/guests/contact/VisionController.h"

namespace IKControls
{
namespace
{

using Engine::Animator;

constexpr float kLayerBlendSpeed = 1.5f;
constexpr float kBlendTolerance = 0.01f;
constexpr float kLookAtSeconds = 2.5f;
constexpr float kLookAtSpreadSeconds = 1;
constexpr float kCasualHeadWeight = 0.5f;

Base::Routine BlendLayer(Animator* animator, float target)
{
    const int layer = animator->LayerIndex(Animator::kIkLayer);
    if (layer < 0)
        co_return;
    // Each step covers a share of the remaining gap, so the weight nears the target without
    // landing on it; the tolerance ends the loop and the last line sets the exact value. From 0 to
    // 1 at a speed of 1.5, the gap takes about 3 seconds to fall to 0.01.
    while (std::abs(animator->LayerWeight(layer) - target) > kBlendTolerance)
    {
        animator->SetLayerWeight(
            layer, Engine::Lerp(animator->LayerWeight(layer), target, animator->GetTime().Delta() * kLayerBlendSpeed));
        co_await Base::NextFrame();
    }
    animator->SetLayerWeight(layer, target);
}

Base::Routine BlendHead(Engine::Gaze* gaze, float target, float speed)
{
    while (std::abs(gaze->headWeight - target) > kBlendTolerance)
    {
        gaze->headWeight = Engine::Lerp(gaze->headWeight, target, gaze->GetTime().Delta() * speed);
        co_await Base::NextFrame();
    }
    gaze->headWeight = target;
}

} // namespace

void IKControlManager::Register(Guest::Npc& npc)
{
    auto* gaze = npc.Animator().GetEntity().Find<Engine::Gaze>();
    // A second registration keeps the first entry. The key is the guest's address, so the entry
    // has to be removed before the guest goes.
    if (gaze)
        _controllers.try_emplace(&npc, IKData{npc.Animator(), gaze, npc.PlayerVisionController().HeadTransform});
    else
        _world.GetLog().Warning("There is no gaze controller attached to this NPC: " + npc.GetEntity().Name());
}

bool IKControlManager::ListIsAvailable(bool debug) const
{
    if (_controllers.empty() && debug)
        _world.GetLog().Warning("Asked for IKControllers while there are no entries in the IKControllers list.");
    return !_controllers.empty();
}

IKData* IKControlManager::GetIKData(const Guest::Npc& npc)
{
    return ListIsAvailable(true) ? Find(npc) : nullptr;
}

IKData* IKControlManager::Find(const Guest::Npc& npc)
{
    const auto found = _controllers.find(&npc);
    return found == _controllers.end() ? nullptr : &found->second;
}

void IKControlManager::ChangeIKState(const Guest::Npc& npc, IKState ikState, bool overrideTimeLine)
{
    if (IKData* data = GetIKData(npc); data && (overrideTimeLine || !data->isInTimeLine))
        SetIKStateSimple(*data, ikState, true);
}

void IKControlManager::LookAtPoi(const Guest::Npc& npc, Engine::Entity& poi)
{
    // Unlike ChangeIKState, this does not ask isInTimeLine, and it gives no warning when no guest
    // is registered.
    if (IKData* data = Find(npc))
        SetIKStateSimple(*data, IKState::LookPOI, true, &poi);
}

void IKControlManager::GrabObject(const Guest::Npc& npc, const Engine::Entity& targetObject,
                                  Engine::Vec3 positionOffset, Engine::Quat rotationOffset)
{
    const IKData* data = Find(npc);
    if (!data)
        return;
    Engine::IkGoal& hand = data->animator->goals.hands[Engine::Side::Left];
    // The position offset runs along the world's axes, the rotation offset in the object's own
    // frame. The goal's weights are not touched.
    hand.position = targetObject.Position() + positionOffset;
    hand.rotation = targetObject.Rotation() * rotationOffset;
}

void IKControlManager::SetIKStateSimple(IKData& ikData, IKState ikState, bool autoBlend, Engine::Entity* poi)
{
    _currentIkState = ikState;
    Engine::Gaze& gaze = *ikData.gazeController;
    if (ikState == IKState::None)
    {
        gaze.ClearTarget();
    }
    else if (ikState == IKState::LookPlayer || ikState == IKState::OnlyEyesAtPlayer)
    {
        gaze.LookAt(*ikData.playerHead);
        _headWeight = 1;
    }
    else
    {
        // LookPOI without a point falls back to idling. A point is looked at for 2.5 seconds give
        // or take 1, so for 1.5 to 3.5.
        if (ikState == IKState::LookPOI && poi)
            gaze.LookAt(*poi, kLookAtSeconds + _world.GetRandom().Real(-kLookAtSpreadSeconds, kLookAtSpreadSeconds));
        else
            gaze.LookAroundIdly();
        _headWeight = kCasualHeadWeight;
    }
    SetIKStateInitial(ikData, ikState, autoBlend);
}

void IKControlManager::SetIKStateInitial(IKData& ikData, IKState ikState, bool autoBlend)
{
    ikData.gazeController->SetEnabled(ikState != IKState::None);
    if (autoBlend)
        BlendIKLayer(ikData, ikState == IKState::None ? 0 : 1);
    // Eyes only means a head weight of 0, although SetIKStateSimple has stored 1. None stores no
    // weight, so the target is then the one from an earlier request, perhaps another guest's.
    BlendRealisticHead(ikData, ikState == IKState::OnlyEyesAtPlayer ? 0 : _headWeight, kLayerBlendSpeed);
}

void IKControlManager::BlendIKLayer(IKData& ikData, float target)
{
    // Two routines with different targets would pull the same layer against each other, so the old
    // one ends first.
    _world.Routines().Stop(ikData.blendSequence);
    if (ikData.animator && ikData.animator->IsLive())
        ikData.blendSequence = ikData.animator->StartRoutine(BlendLayer(ikData.animator, target));
}

void IKControlManager::BlendRealisticHead(IKData& ikData, float target, float speed)
{
    Engine::Gaze& gaze = *ikData.gazeController;
    if (std::abs(gaze.headWeight - target) <= kBlendTolerance || !gaze.GetEntity().IsActive())
        return;
    _world.Routines().Stop(_blendRealisticHeadSequence);
    _blendRealisticHeadSequence = gaze.StartRoutine(BlendHead(&gaze, target, speed));
}

void IKControlManager::BlendIK(IKData& ikData, float target, bool toAnimation)
{
    const int layer = ikData.animator->LayerIndex(Animator::kIkLayer);
    const float weight = ikData.animator->LayerWeight(layer);
    if (toAnimation ? target < weight : target > weight)
        ikData.animator->SetLayerWeight(layer, target);
}

void AnimationStateIK::OnCreate()
{
    const auto change = [this](const std::string& state, std::optional<IKState> ikState) {
        const auto* npc = GetEntity().Find<Guest::Npc>();
        // No override is passed, so a guest in a timeline keeps its gaze. A missing exit state
        // does nothing.
        if (npc && ikState && state == _state)
            GetWorld().Get<IKControlManager>().ChangeIKState(*npc, *ikState);
    };
    auto& animator = GetEntity().Get<Animator>();
    Listen(animator.StateEntered, [this, change](const std::string& state) { change(state, _enterState); });
    Listen(animator.StateLeft, [this, change](const std::string& state) { change(state, _exitState); });
}

} // namespace IKControls
