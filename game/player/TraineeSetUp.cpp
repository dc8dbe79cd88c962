/*
 * Assembles the trainee: a HUD, and a root entity with two bodies under it, one worked by touch
 * and one by keyboard and mouse. Both bodies are built alike and switched off, share the state in
 * one PlayerBase, and are handed together to ControllerActivator. The HUD comes first because the
 * touch controls wire their menu button to it. Those controls also look up parts by name and type
 * that AddRig has put on the body, so they can only follow it.
 */
#include "game/player/TraineeSetUp.h"

#include "engine/navigation/NavAgent.h"
#include "engine/place/Place.h"
#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"
#include "game/guests/contact/VisionController.h"
#include "game/player/dialog/PlayerInteraction.h"
#include "game/player/objects/UsableObjects.h"
#include "game/player/rig/FPSLookController.h"
#include "game/player/rig/Walking.h"
#include "stage/Sounds.h"

using namespace Engine;

namespace Player
{
namespace
{

constexpr float kBodyRadiusMetres = 0.3f;
constexpr float kBodyHeightMetres = 1.9f;
constexpr float kPersonalSpaceMetres = 0.55f;
constexpr float kFieldOfViewDegrees = 52;
constexpr int kTouchCanvasOrder = 1;

/// The walking step multiplies its velocity by the stick's axes every frame, which left alone would crawl at any
/// tilt but the full one, and slower the faster the game runs. This gives the axes that settle at a speed
/// in proportion to the tilt.
Vec2 StickAxes(Vec2 tilt, const MovementInputController& walking)
{
    constexpr float kDeadZone = 0.15f;
    // Solves v = a * (v + gain) for the axis a. With a top speed of 2 m/s, a gain of 0.2 and half
    // tilt, v is 1 and a is 1 / 1.2, about 0.83; the step then gives 0.83 * 1.2, which is 1 again.
    const float gain = walking.acceleration * walking.GetTime().Delta();
    Vec2 axes{0};
    for (int axis = 0; axis < 2; ++axis)
        if (const float speed = tilt[axis] * walking.speed.Value(); std::abs(tilt[axis]) > kDeadZone)
            axes[axis] = speed / (std::abs(speed) + gain);
    return axes;
}

void BuildContactIcon(Entity& icon)
{
    const Material paint{.glow = Color::Hex(0x1d5c36)};
    Entity& cone = icon.AddChild("Cone", {{0, 0.13f, 0}, FromEuler({180, 0, 0})});
    // PlayerInteraction recolours the icon through this component, so it has to sit on the icon's
    // root.
    icon.Add<ObjectInteraction::MaterialColorChanger>().Renderers = {
        cone.Add<MeshRenderer>(MeshOf(Cone(0.055f, 0.12f), paint))};
}

/// Returns the body, switched off.
Entity& AddRig(Entity& parent, std::string name, PlayerBase& rig)
{
    Entity& body = parent.AddChild(std::move(name));
    // Off before the first component is added, so a half-built rig is at no time active.
    body.SetActive(false);
    body.SetTag("Player");
    auto& capsule = body.Add<CharacterController>(kBodyRadiusMetres, kBodyHeightMetres);
    body.Add<NavObstacle>().radius = kBodyRadiusMetres;

    Entity& head = body.AddChild("PlayerHead", {kUp * rig.PlayerHeadHeight.CurrentValue});
    head.Add<Camera>(Lens{.fieldOfView = kFieldOfViewDegrees});
    head.Add<AudioListener>();
    head.Add<AudioSource>().isPositional = false;
    head.Add<Guest::VisionController>(head, capsule);
    head.Add<FPSLookController>(rig.PlayerHeadLock);

    auto& walking = body.Add<MovementInputController>(head, rig.PlayerUIActive);
    walking.bounceMasks = MaskOf(kBounceLayer);
    walking.bounceRadius = kPersonalSpaceMetres;

    // After the look, so that one click can both focus a guest and address it.
    auto& interaction = body.AddChild("Interaction").Add<PlayerInteraction>();
    interaction.iconTemplate = BuildContactIcon;
    interaction.inContactColor = Color::Hex(0x5fd68b);

    Entity& feet = body.AddChild("Feet");
    AddSound(feet, StageFramework::Sound::Footstep);
    feet.Add<PlayerFootsteps>();
    return body;
}

void AddTouchControls(Entity& body, UI::PlayerUIManager& hud)
{
    Entity& controls = body.AddChild("TouchControls");
    auto& look = body.Child("PlayerHead").Get<FPSLookController>();
    auto& stick = controls.Add<TouchStick>();
    look.moveController = stick;
    look.lookController = controls.Add<TouchPad>();
    look.lookController->target = look.GetEntity();

    auto& walking = body.Get<MovementInputController>();
    walking.Listen(stick.Moved, [&walking](Vec2 tilt) { walking.OnMove(StickAxes(tilt, walking)); });
    walking.Listen(stick.MoveEnded, [&walking] { walking.OnMoveEnd(); });

    auto& canvas = controls.AddChild("Canvas").Add<Canvas>("MenuButton", kTouchCanvasOrder);
    // MenuManager is looked up at the click, since AddHud does not set it. Until it is set, the
    // button does nothing.
    hud.Listen(canvas.Add<Button>("menu").Clicked, [&hud] {
        if (hud.MenuManager)
            hud.MenuManager->ToggelMenu();
    });
}

// The manager sits on the panel and the canvas on a child of it, so fitting can turn and scale the
// canvas without moving the point that the view is turned to. The panel is 3.125 * 720 / 1600, or
// about 1.41 m high. At the 1.5 m where PlayerInteraction hangs it, that spans some 50 degrees,
// against a field of view of 52.
Dialog::DialogUIManager& AddDialogPanel(Entity& parent)
{
    // From where the trainee stands it fills the view, also that of a phone, like a canvas on the screen.
    constexpr WorldPanel kPanel{.units = {1600, 720}, .widthMetres = 3.125f, .onTop = true};
    Entity& panel = parent.AddChild("DialogPanel");
    Widget& root = panel.AddChild("Canvas").Add<Canvas>("Dialog", kPanel).Add("panel");
    auto& options = root.Add<UI::ListPanel>("options");
    return panel.Add<Dialog::DialogUIManager>(root, options, root.Add<Button>("cancel"));
}

UI::PlayerUIManager& AddHud(World& world)
{
    Entity& root = world.Create("PlayerUI");
    auto& hud = root.Add<UI::PlayerUIManager>();
    auto& canvas = root.AddChild("Hud").Add<Canvas>("Hud");
    auto& mark = canvas.Add<Picture>("crosshair");
    hud.Crosshair = mark.GetEntity().Add<UI::Crosshair>(mark);
    hud.LockHeadPanel = canvas.Add("lockHead");
    hud.DialogPanel = AddDialogPanel(root);
    return hud;
}

} // namespace

// `place` applies to the trainee's root only, as the HUD is an entity of its own. The result holds
// references, which last no longer than the two components.
Trainee AddTrainee(World& world, const Transform& place)
{
    UI::PlayerUIManager& hud = AddHud(world);
    Entity& root = world.Create("Trainee", place);
    auto& rig = root.Add<PlayerBase>();
    Entity& touch = AddRig(root, "TouchController", rig);
    AddTouchControls(touch, hud);
    root.Add<ControllerActivator>(touch, AddRig(root, "KeyboardController", rig));
    return {rig, hud};
}

} // namespace Player
