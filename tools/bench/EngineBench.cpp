/*
 * Times whole engine frames, first without a window and then with one, as still objects are added.
 * `AddStillObjects` and `AddWalkers` fill a world before the timing starts. The headless loop
 * gives walkers new goals, casts rays and steps the world, while the window loop turns a camera
 * and draws. The runs with 0 objects are the baseline for those with 2,000.
 */
#include "base/Checkout.h"
#include "base/Files.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/World.h"
#include "view/Window.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace
{

/// Rows of solid boxes, 50 to a row, with aisles between them.
void AddStillObjects(World& world, std::int64_t count)
{
    const auto mesh = MeshOf(Box(Vec3(0.3f)));
    for (int i = 0; i < count; ++i)
    {
        const int row = i / 50;
        // Five rows are stacked at one depth, 0.4 apart in height, and the next stack stands 2.5
        // further back. Box 260 is in row 5, column 10, at (-6, 0, 4.5). All boxes have z of 2 or
        // more, clear of the walkers' goals, which end at 1.
        Entity& box =
            world.Create("Box", {{0.4f * float(i % 50) - 10, 0.4f * float(row % 5), 2 + float(row - row % 5) / 2}});
        box.Add<MeshRenderer>(mesh);
        box.Add<BoxCollider>(Vec3(0.3f));
    }
}

std::vector<NavAgent*> AddWalkers(World& world)
{
    Surface floor;
    Append(floor, Quad(Vec2(24)), {.rotation = AxisAngle(kRight, 90)});
    world.Create("Floor").Add<NavSurface>(
        std::make_shared<NavMesh>(BakeNavMesh(floor.positions, floor.indices, {.cellSize = 0.2f})));
    const auto motions = std::make_shared<Motions>(Motions::Parse(
        Base::ReadFile(Base::SourceFolder() + "/assets/motions/1-standing-and-walking.motions").value()));

    std::vector<NavAgent*> walkers;
    for (int i = 0; i < 6; ++i)
    {
        Entity& walker = world.Create("Walker", {{3 * float(i) - 8, 0, -1}});
        walker.Add<Animator>(Skeleton::Average(), motions);
        walker.Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
        walker.Add<RigidBody>().SetKinematic(true);
        walkers.push_back(&walker.Add<NavAgent>());
    }
    return walkers;
}

/// Six animated agents and so many rays, among so many still objects. Budget: 150 microseconds with 2,000 and 30.
/// Without rays, the still objects should cost nothing.
void HeadlessFrame(benchmark::State& state)
{
    World world;
    AddStillObjects(world, state.range(0));
    const std::vector<NavAgent*> walkers = AddWalkers(world);
    // Whole division: 30 rays give five to each of the six walkers, but fewer than six would give
    // none.
    const auto raysPerWalker = state.range(1) / std::int64_t(walkers.size());
    Random& random = world.GetRandom();
    for ([[maybe_unused]] auto frame : state)
    {
        for (NavAgent* walker : walkers)
        {
            // A walker that has nearly arrived gets a new goal, so that the frames keep timing
            // movement and not standing still.
            if (walker->RemainingDistance() < 0.5f)
                walker->SetDestination({random.Real(-10.0f, 10.0f), 0, random.Real(-10.0f, 1.0f)});
            for (std::int64_t ray = 0; ray < raysPerWalker; ++ray)
                benchmark::DoNotOptimize(world.Get<Physics>().CastRay(
                    {walker->GetEntity().Position() + kUp, FromEuler({0, random.Real(-60.0f, 60.0f), 0}) * kForward},
                    30));
        }
        world.Step();
    }
}
// The product makes four runs. Comparing 0 and 2,000 objects without rays shows what the objects
// cost by themselves.
BENCHMARK(HeadlessFrame)->ArgsProduct({{0, 2000}, {0, 30}})->Unit(benchmark::kMicrosecond);

/// A turning camera with so many still objects behind it, in a window too small for pixels to count.
void WindowFrameAmongStillObjects(benchmark::State& state)
try
{
    World world;
    AddStillObjects(world, state.range(0));
    Entity& eye = world.Create("Eye").Add<Camera>().GetEntity();
    View::Window window(world, {.width = 64, .height = 64, .takesInput = false});
    // Two frames go by untimed, so that work done only at the start does not count.
    window.Frame();
    window.Frame();
    for ([[maybe_unused]] auto frame : state)
    {
        // The angle runs from 180 to 189 degrees with the frame number, so the view changes while
        // the boxes stay behind the camera.
        eye.SetRotation(AxisAngle(kUp, 180 + float(world.GetTime().Frame() % 10)));
        window.Frame();
    }
}
catch (const View::UnavailableError& failure)
{
    // Where no window can be had, this marks the run as skipped and the other benchmarks go on.
    // The world and the window are already gone here, but `state` is a parameter and still usable.
    state.SkipWithError(failure.what());
}
BENCHMARK(WindowFrameAmongStillObjects)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
