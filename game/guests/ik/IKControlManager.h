#pragma once

#include "base/NamedEnum.h"
#include "game/guests/Vocabulary.h"

#include <map>

namespace Engine
{
class Animator;
class Gaze;
} // namespace Engine

namespace Guest
{
class Npc;
}

namespace IKControls
{

KESTROW_NAMED_ENUM(IKState, LookIdly, LookPlayer, OnlyEyesAtPlayer, LookPOI, None)

/// What the manager drives of one guest.
struct IKData
{
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::Gaze> gazeController;
    Engine::Handle<Engine::Entity> playerHead;
    Engine::RoutineId blendSequence{};
    /// While set, only a request that overrides it changes the gaze.
    bool isInTimeLine = false;
};

/// Switches the guests' gaze, and eases their head weight and their "IK Layer" after it. A world service.
/// Requests for a guest that is not registered are ignored.
class IKControlManager
{
public:
    explicit IKControlManager(Engine::World& world) : _world(world) {}

    /// The state set last, for whichever guest.
    [[nodiscard]] IKState CurrentIkState() const { return _currentIkState; }

    void Register(Guest::Npc& npc);
    void UnRegister(const Guest::Npc& npc) { _controllers.erase(&npc); }
    bool ListIsAvailable(bool debug) const;
    [[nodiscard]] IKData* GetIKData(const Guest::Npc& npc);

    void ChangeIKState(const Guest::Npc& npc, IKState ikState, bool overrideTimeLine = false);
    /// The look lasts about two and a half seconds.
    void LookAtPoi(const Guest::Npc& npc, Engine::Entity& poi);
    /// Sends the left hand to an object.
    void GrabObject(const Guest::Npc& npc, const Engine::Entity& targetObject, Engine::Vec3 positionOffset,
                    Engine::Quat rotationOffset);

    void SetIKStateSimple(IKData& ikData, IKState ikState, bool autoBlend, Engine::Entity* poi = nullptr);
    void SetIKStateInitial(IKData& ikData, IKState ikState, bool autoBlend);
    void BlendIKLayer(IKData& ikData, float target);
    /// There is one such blend at a time, so it ends another guest's.
    void BlendRealisticHead(IKData& ikData, float target, float speed);
    /// Sets the layer's weight at once, but only downwards when `toAnimation` and only upwards otherwise.
    static void BlendIK(IKData& ikData, float target, bool toAnimation);

private:
    [[nodiscard]] IKData* Find(const Guest::Npc& npc);

    Engine::World& _world;
    std::map<const Guest::Npc*, IKData> _controllers;
    IKState _currentIkState = IKState::LookIdly;
    float _headWeight = 0.5f;
    Engine::RoutineId _blendRealisticHeadSequence{};
};

/// Switches a guest's gaze as its animator enters, and perhaps leaves, the state that plays a clip.
class AnimationStateIK final : public Engine::Component
{
public:
    AnimationStateIK(std::string clip, IKState enterState, std::optional<IKState> exitState = std::nullopt)
        : _state(std::move(clip)), _enterState(enterState), _exitState(exitState)
    {
    }

    void OnCreate() override;

private:
    std::string _state;
    IKState _enterState;
    std::optional<IKState> _exitState;
};

} // namespace IKControls
