/*
 * Puts together the coach and wires her up. The body is dressed first, because that yields the
 * animator whose head bone carries the voice; locomotion, voice and a separate target entity then
 * go to the manager, and the hover and select events on her body are routed to it.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/place/Place.h"
#include "game/guests/walking/AgentController.h"
#include "game/people/Person.h"
#include "game/player/objects/PersonObjects.h"
#include "game/tutorial/coach/CoachManager.h"

using namespace Engine;

namespace Tutorial
{
namespace
{

constexpr float kRadiusMetres = 0.3f;
/// Well over her head, because the trainee's view is turned to her eyes and the crosshair must find her there.
constexpr float kHeightMetres = 2;
constexpr float kWalkMetresPerSecond = 1.3f;
constexpr float kTurnDegreesPerSecond = 180;
/// She calls the trainee in from the street.
constexpr float kVoiceCarriesMetres = 10;

Guest::AgentController& AddLocomotion(Entity& root)
{
    root.SetTag("Npc");
    root.SetLayer(kBounceLayer);
    // The centre is raised by half the height, 2 / 2 = 1 m, so that the capsule stands on the
    // entity's origin instead of being centred on it.
    auto& body = root.Add<CapsuleCollider>(kRadiusMetres, kHeightMetres, kUp * (kHeightMetres / 2));
    // Kinematic, so that gravity and collisions do not push her about while the agent moves her.
    root.Add<RigidBody>().SetKinematic(true);

    auto& agent = root.Add<NavAgent>();
    agent.radius = kRadiusMetres;
    agent.speed = kWalkMetresPerSecond;
    agent.angularSpeed = kTurnDegreesPerSecond;
    return root.Add<Guest::AgentController>(&body);
}

} // namespace

CoachManager& AddCoach(World& world, const Model* model, const Transform& start)
{
    Entity& body = world.Create("Coach", start);
    Animator& animator = People::DressAsPerson(body, model);
    auto& voice = animator.BoneEntity(Bone::Head).AddChild("Voice").Add<AudioSource>();
    voice.fullVolumeMetres = kVoiceCarriesMetres;

    // An entity of its own, not a child of the body, so that it does not move along as she walks.
    Entity& target = world.Create("CoachTarget", start);
    target.AddChild("LookAt", {5.0f * kForward});

    auto& coach = body.Add<CoachManager>(AddLocomotion(body), voice, target);
    auto& handling = body.Add<ObjectInteraction::ObjectCoach>();
    coach.Listen(handling.hoverEvents.OnActivated, [&coach] { coach.OnCoachHovered(); });
    coach.Listen(handling.hoverEvents.OnDeactivated, [&coach] { coach.OnCoachUnHovered(); });
    coach.Listen(handling.selectEvents.OnActivated, [&coach] { coach.OnCoachSelected(); });
    return coach;
}

} // namespace Tutorial
