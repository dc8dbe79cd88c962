/*
 * Assembles guests and navigation obstacles from engine components. A guest's measurements come
 * from its skeleton: the eye joints set the height of the body capsule, which in turn sets the
 * height of the walking agent and of the avoidance capsule. The order of the steps follows from
 * this, and the `Npc` is added once the parts it holds handles to exist. The guest stays idle
 * until `Npc::InitNpc`.
 */
#include "game/guests/GuestTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/place/Place.h"
#include "game/guests/NpcTriggerHandler.h"
#include "game/guests/ai/GuestGraph.h"
#include "game/guests/contact/VisionController.h"
#include "game/guests/walking/AgentAvoidance.h"
#include "game/people/Person.h"
#include "game/player/objects/PersonObjects.h"

namespace Guest
{
namespace
{

using namespace Engine;

constexpr float kRadiusMetres = 0.25f;
/// From the eyes to the top of the body's capsule, whose round end must still enclose them.
constexpr float kCrownMetres = 0.25f;
constexpr float kStrollMetresPerSecond = 1.1f;
constexpr float kTurnDegreesPerSecond = 180;
/// A shopper rounds the end of a shelf without stopping.
constexpr float kFullSpeedBendDegrees = 25;
constexpr float kSharpestBendDegrees = 90;
/// Steering keeps walkers farther apart than two of these, so they yield only when it could not.
constexpr float kAvoidanceRadiusMetres = 0.2f;
constexpr float kBlockerRadiusMetres = 0.15f;

AgentController& AddLocomotion(Entity& root, CapsuleCollider& body)
{
    // The agent copies the capsule's height, so the body must have its final size before this
    // call.
    auto& agent = root.Add<NavAgent>();
    agent.radius = kRadiusMetres;
    agent.height = body.Height();
    agent.speed = kStrollMetresPerSecond;
    agent.angularSpeed = kTurnDegreesPerSecond;
    // Nothing walks yet. `Npc::OnCreate` switches the controller off as well, and `InitNpc` turns
    // that on.
    agent.SetEnabled(false);

    auto& controller = root.Add<AgentController>(&body);
    controller.MinTurnInPlaceAngle = kFullSpeedBendDegrees;
    controller.MaxTurnInPlaceAngle = kSharpestBendDegrees;

    // A child of its own keeps this trigger capsule, its layer and its obstacle apart from the
    // solid body on the root. At 0.2 m it is also narrower than the body's 0.25 m.
    Entity& avoidance = root.AddChild("Avoidance");
    avoidance.SetTag("Npc");
    avoidance.SetLayer(kIgnoreRaysLayer);
    avoidance.Add<CapsuleCollider>(kAvoidanceRadiusMetres, agent.height).SetTrigger(true);
    avoidance.Add<RigidBody>();
    avoidance.Add<NavObstacle>().SetEnabled(false);
    avoidance.Add<AgentAvoidance>(controller);
    return controller;
}

} // namespace

Npc& AssembleGuest(Entity& root, const Model* model)
{
    Animator& animator = People::DressAsPerson(root, model);
    const auto& joints = animator.GetSkeleton().joints;
    // With eyes at 1.60 m the capsule is 1.85 m tall. Its upper round end has a radius of 0.25 m,
    // so that end is centred exactly at eye height.
    const Vec3 eyePoint = (joints[Bone::LeftEye] + joints[Bone::RightEye]) / 2.0f;
    const float height = eyePoint.y + kCrownMetres;

    root.SetTag("Npc");
    root.SetLayer(kBounceLayer);
    // Half the height is the centre, which puts the capsule's lower end at the root's origin.
    auto& body = root.Add<CapsuleCollider>(kRadiusMetres, height, kUp * (height / 2));
    // Kinematic, so that collisions do not push the guest; its movement comes from the locomotion.
    root.Add<RigidBody>().SetKinematic(true);

    // The child's position is relative to the head, so the head joint is subtracted. Voice and
    // sight then follow each turn of the head.
    Entity& eyes = animator.BoneEntity(Bone::Head).AddChild("Eyes", {eyePoint - joints[Bone::Head]});
    // A braced list is evaluated from left to right: voice and vision are in place before
    // `AddLocomotion` runs.
    auto& npc = root.Add<Npc>(Npc::Body{.animator = animator,
                                        .voice = eyes.Add<AudioSource>(),
                                        .vision = eyes.Add<VisionController>(eyes, body),
                                        .locomotion = AddLocomotion(root, body)});
    root.Add<ObjectInteraction::ObjectNPC>(npc);
    root.Add<NpcTriggerHandler>(npc);
    // `Npc::StartAI` initialises this context provider before it lets the graph decide.
    root.Add<GraphClient<NpcContext>>("Guest", kDecisionSeconds, MakeGuestGraph(), root.Add<NpcContextProvider>());
    return npc;
}

void AssembleNavObstacle(Entity& root)
{
    auto& obstacle = root.Add<NavObstacle>();
    obstacle.radius = kBlockerRadiusMetres;
    // A length of one makes the scale read as metres: scaled by 2.5 along its length, the obstacle
    // is 2.5 m long.
    obstacle.length = 1;
}

} // namespace Guest
