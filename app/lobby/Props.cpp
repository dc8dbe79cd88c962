/*
 * Brings a place to life by looking up its named children and adding sounds, gadgets and screens
 * to them. Clicks reach the props through MakeClickable, while the SteppedInside and
 * SteppedOutside events switch the ambience, the alley's effects and the security camera. The
 * click and event handlers hold references to the components they drive, so those components must
 * stay in place for as long as the handlers can be called.
 */
#include "app/lobby/Props.h"

#include "app/lobby/Fixtures.h"
#include "app/lobby/SuggestionBox.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/lobby/props/Ambience.h"
#include "game/lobby/props/Gadgets.h"
#include "game/lobby/props/PlanningBoard.h"
#include "game/lobby/props/SecurityCam.h"
#include "game/lobby/props/VRButton.h"
#include "stage/Sounds.h"

using namespace Area;
using namespace Engine;
using namespace StageFramework;

namespace App
{
namespace
{

constexpr float kShortestAlleyQuietSeconds = 4;
constexpr float kLongestAlleyQuietSeconds = 12;
constexpr float kRotaUnitsWide = 520;
const ParticleSettings kExtinguisherSmoke{.count = 90, .emitSeconds = 1.2f, .speed = 2.5f};

// Sets up the ambience from two sources, one in the alley and one in the room, and adds a player
// of separate effects that sits on the alley alone.
void AddSoundscape(Entity& place)
{
    World& world = place.GetWorld();
    Entity& alley = place.Child("AlleySound");
    auto& ambience = place.Add<BackstageAudioManager>(AddSound(alley, Sound::StreetAmbience),
                                                      AddSound(place.Child("RoomSound"), Sound::StaffRoomAmbience));
    // The source is made with the first entry and the whole list goes along as clips, so
    // kAlleySounds must not be empty.
    auto& effects = alley.Add<SoundEffectsPlayer>(AddSound(alley, kAlleySounds[0]), ClipsOf(world, kAlleySounds),
                                                  kShortestAlleyQuietSeconds, kLongestAlleyQuietSeconds);
    // Each event has two responses, one for the ambience and one for the effects. Stepping inside
    // switches the alley's effects off, and stepping outside switches them on again.
    place.Add<GameEventListener>()
        .Respond(world.Get<SteppedInside>(), [&ambience] { ambience.OnInside(false); })
        .Respond(world.Get<SteppedInside>(), [&effects] { effects.OnToggleActive(false); })
        .Respond(world.Get<SteppedOutside>(), [&ambience] { ambience.OnOutside(false); })
        .Respond(world.Get<SteppedOutside>(), [&effects] { effects.OnToggleActive(true); });

    Entity& puddle = MakeZone(place.Child("Puddle"));
    puddle.Add<CollisionSoundPlayer>(AddSound(puddle, Sound::Splash).Clip(), "Npc");
}

void AddSecurityCamera(Entity& place)
{
    World& world = place.GetWorld();
    Entity& housing = place.Child("SecurityCamera");
    auto& camera = housing.Add<SecurityCam>(housing.Child("SecurityCameraLamp"), AddSound(housing, Sound::CameraTurn),
                                            ClipOf(world, Sound::CameraTurn), ClipOf(world, Sound::CameraStop));
    // The camera is disabled while the trainee is inside and activated again when they step out.
    housing.Add<GameEventListener>()
        .Respond(world.Get<SteppedInside>(), [&camera] { camera.OnDisableCam(); })
        .Respond(world.Get<SteppedOutside>(), [&camera] { camera.OnActivateCam(); });
    // The lens carries a camera of its own, whose picture goes to a plate laid over the monitor
    // marker.
    housing.Child("SecurityCameraLens").Add<Camera>().ShowOn(AddPlate(place.Child("MonitorScreen"), AlphaMode::Opaque));
}

void AddRadio(Entity& set)
{
    auto& radio = set.Add<Radio>(AddSound(set, kRadioSongs[0]), ClipsOf(set.GetWorld(), kRadioSongs));
    // Both indicators are assigned before the click is wired up, so that the first toggle finds
    // them in place.
    radio.OnIndicator = set.Child("RadioOn");
    radio.OffIndicator = set.Child("RadioOff");
    MakeClickable(set, [&radio] { radio.ToggleAudio(); });
}

void AddDoorbell(Entity& push)
{
    AudioSource& sound = AddSound(push, Sound::Doorbell);
    // The bell rings with the clip its source already holds; the barks are handed over as a
    // separate set.
    auto& bell = push.Add<Doorbell>(sound, sound.Clip(), ClipsOf(push.GetWorld(), kBarks));
    MakeClickable(push, [&bell] { bell.OnClicked(); });
}

void AddExtinguisher(Entity& bottle)
{
    auto& extinguisher =
        bottle.Add<FireExtinguisher>(bottle.Child("ExtinguisherNozzle").Add<ParticleEffect>(kExtinguisherSmoke),
                                     AddSound(bottle, Sound::Extinguisher));
    MakeClickable(bottle, [&extinguisher] { extinguisher.OnClicked(); });
}

void AddPushButton(Entity& cap)
{
    // As a rigid body the cap would fall if gravity acted on it.
    cap.Add<RigidBody>().SetUsesGravity(false);
    auto& button = cap.Add<VRButton>();
    AudioSource& sound = AddSound(cap, Sound::ButtonPush);
    // The click plays the sound itself, next to the push, so a push made from elsewhere would not
    // bring this sound with it.
    MakeClickable(cap, [&button, &sound] {
        button.Push();
        sound.Play();
    });
}

} // namespace

void AddLobbyProps(Entity& place)
{
    AddSoundscape(place);
    AddSecurityCamera(place);
    AddRadio(place.Child("Radio"));
    AddDoorbell(place.Child("Doorbell"));
    AddExtinguisher(place.Child("FireExtinguisher"));
    AddPushButton(place.Child("PushButton"));
    // The time is read once, when the props are added.
    place.Add<PlanningBoard>(AddScreen(place.Child("RotaScreen"), "Rota", kRotaUnitsWide), Base::DateTime::Now());

    auto& suggestions = place.Child("SuggestionBox").Add<SuggestionBox>();
    MakeClickable(suggestions.GetEntity(), [&suggestions] { suggestions.OnSuggestionBoxClicked(); });
}

} // namespace App
