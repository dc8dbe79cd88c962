/*
 * Brings the baked room to life in a world: a walker steered by keys and mouse, an agent that can
 * be called to the till, a trigger that counts its arrivals, and two canvases. Loading waits for
 * the manifest, then for the bundle, and only then swaps in the scene, because the set-up fetches
 * its models at once. The `Scene` object is kept by the world; the button and the trigger write to
 * it, and tests read it.
 */
#include "tools/testscene/Scene.h"

#include "base/Errors.h"
#include "engine/assets/Bundles.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/PlaceModel.h"
#include "engine/render/Skinning.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "tools/testscene/Room.h"

namespace TestScene
{
namespace
{

using namespace Engine;

constexpr double kPatienceSeconds = 5;

class Walker final : public Component
{
public:
    // A free cursor ends the update before the mouse axis or W is read. With a captured one the
    // turn comes first, so a step already follows the new heading.
    void OnUpdate() override
    {
        constexpr float kMetresPerSecond = 3;
        auto& input = GetWorld().Get<Input>();
        if (input.WentDown(Key::Escape))
        {
            input.SetCursorCaptured(!input.IsCursorCaptured());
            // The keys now walk, and would otherwise also be typed into the field last clicked.
            if (input.IsCursorCaptured())
                GetWorld().Get<Ui>().Select(nullptr);
        }
        if (!input.IsCursorCaptured())
            return;
        Entity& body = GetEntity();
        body.SetRotation(AxisAngle(kUp, input.Axis("Mouse X")) * body.Rotation());
        if (input.IsHeld(Key::W))
            body.Get<CharacterController>().Move(body.Forward() * kMetresPerSecond * GetTime().Delta());
    }
};

class Till final : public Component
{
public:
    // Adds 1 for a collider tagged "Agent" and 0 for any other. Entering again counts again.
    void OnTriggerEnter(Collider& other) override { GetWorld().Get<Scene>().arrivals += other.HasTag("Agent"); }
};

void BuildAgent(Entity& agent)
{
    World& world = agent.GetWorld();
    // This must come first: the skin pose fetched below comes with the figure's model.
    PlaceModel(*world.Get<Bundles>().Get<Model>(kBundle, "Figure"), agent);
    agent.SetTag("Agent");
    agent.AddChild("Shadow").Add<BlobShadow>();
    // The centre lies at half the height of 1.7, so the capsule stands on the agent's origin as
    // the figure does.
    agent.Add<CapsuleCollider>(0.3f, 1.7f, Vec3(0, 0.85f, 0));
    agent.Add<RigidBody>().SetKinematic(true);
    // Drawn from the world's own generator, so a seed fixes the agent's pace.
    agent.Add<NavAgent>().speed = world.GetRandom().Real(1.0f, 1.5f);

    auto& pose = agent.Get<SkinPose>();
    pose.Listen(pose.AboutToBeDrawn, [&pose] {
        // Joint 1 is the waist. It sways up to 40 degrees to either side, once in about 2.1
        // seconds of game time.
        pose.EditJoints()[1].rotation = AxisAngle(kForward, 40 * float(std::sin(3 * pose.GetTime().GameSeconds())));
    });
}

void SetUp(World& world)
{
    const auto& bundles = world.Get<Bundles>();
    // Clears the counters and handles of an earlier load in place. The button's handler below
    // keeps this reference.
    Scene& scene = world.Get<Scene>() = {};
    Entity& room = world.Create("Room");
    PlaceModel(*bundles.Get<Model>(kBundle, "Room"), room);
    room.Add<NavSurface>(bundles.Get<NavMesh>(kBundle, "Room"));
    // The same size as the shelf's mesh in Room.cpp; change both together.
    room.Child("Shelf").Add<BoxCollider>(Vec3(3, 1, 0.6f));
    Entity& till = room.Child("Till");
    till.Add<BoxCollider>(Vec3(1.5f)).SetTrigger(true);
    till.Add<Till>();

    scene.walker = world.Create("Walker", room.Child("Start").Global());
    scene.walker->Add<CharacterController>(0.3f, 1.8f);
    scene.walker->Add<Walker>();
    scene.walker->AddChild("Eye", {{0, 1.6f, 0}}).Add<Camera>();

    Entity& agent = world.Create("Agent", room.Child("Entrance").Global());
    BuildAgent(agent);
    scene.agent = agent.Get<NavAgent>();

    scene.name = world.Create("NamePlate").Add<Canvas>("NamePlate").Add<InputField>("name", "Your name");
    auto& panel = room.Child("Panel").Add<Canvas>("WallPanel", WorldPanel{{400, 240}, 2, 20});
    panel.Listen(panel.Add<Button>("call", "Call").Clicked, [&scene, &till] {
        ++scene.calls;
        scene.agent->SetDestination(till.Position());
    });
}

// Redefines the one scene "Test" and steps the world until it has loaded, so the same path serves
// both the room and the empty scene. Throws when the patience runs out.
void Replace(World& world, Scenes::SetUp setUp)
{
    world.Get<Scenes>().Define("Test", std::move(setUp));
    const auto state = world.Get<Scenes>().Load("Test");
    if (!world.StepUntil([&] { return *state == SceneLoadState::Loaded; }, kPatienceSeconds))
        throw Base::Error("The test scene did not load.");
    world.Step();
}

} // namespace

Scene& LoadRoom(World& world, const std::string& folder)
{
    auto& bundles = world.Get<Bundles>();
    bundles.SetSource(folder + "/bundles");
    world.Routines().Start(bundles.LoadManifest());
    world.StepUntil([&] { return bundles.HasManifest(); }, kPatienceSeconds);
    bundles.Request(kBundle);
    world.StepUntil([&] { return bundles.StateOf(kBundle) == BundleState::Loaded; }, kPatienceSeconds);
    Replace(world, SetUp);
    return world.Get<Scene>();
}

void UnloadRoom(World& world)
{
    // The empty scene comes first, so that the room's entities are gone before the bundles they
    // draw from.
    Replace(world, [](World&) {});
    world.Get<Bundles>().UnloadAll();
}

} // namespace TestScene
