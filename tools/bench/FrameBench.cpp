/*
 * Times a headless frame with six dressed people who walk about and cast rays among randomly
 * scattered objects. The setup bakes a square floor, scatters the objects and adds the walkers,
 * all from the world's own random numbers. Each round then renews goals, casts rays and steps the
 * world once, so the figure covers all three.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/people/Person.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Engine;

/// One frame with so many still objects, six animated walkers and 30 rays.
void HeadlessFrameWithPeople(benchmark::State& state)
{
    constexpr float kHalfSide = 20;
    World world(1);
    Random& random = world.GetRandom();
    const auto anywhere = [&] {
        return Vec3(random.Real(-kHalfSide, kHalfSide), 0, random.Real(-kHalfSide, kHalfSide));
    };

    const std::vector<Vec3> floor = {
        {-kHalfSide, 0, -kHalfSide}, {kHalfSide, 0, -kHalfSide}, {kHalfSide, 0, kHalfSide}, {-kHalfSide, 0, kHalfSide}};
    // Two triangles share the diagonal from corner 0 to corner 2 and together cover the square of
    // 40 by 40.
    const std::vector<std::uint32_t> triangles = {0, 1, 2, 0, 2, 3};
    world.Create("Floor").Add<NavSurface>(std::make_shared<NavMesh>(BakeNavMesh(floor, triangles, {.cellSize = 0.2f})));
    for (int i = 0; i < state.range(0); ++i)
    {
        Entity& thing = world.Create("Thing", {anywhere() + kUp * random.Real(0, 2)});
        thing.Add<BoxCollider>(Vec3(0.3f));
        thing.Add<MeshRenderer>();
    }
    std::vector<NavAgent*> walkers;
    for (int i = 0; i < 6; ++i)
    {
        Entity& person = world.Create("Walker", {anywhere()});
        // People are dressed before they get a collider, a kinematic body and an agent, so their
        // animation is part of the frame's cost.
        People::DressAsPerson(person, nullptr);
        person.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
        person.Add<RigidBody>().SetKinematic(true);
        walkers.push_back(&person.Add<NavAgent>());
    }

    auto& physics = world.Get<Physics>();
    for ([[maybe_unused]] auto frame : state)
    {
        for (NavAgent* walker : walkers)
        {
            if (walker->RemainingDistance() < 1)
                walker->SetDestination(anywhere());
            // Six walkers with five rays each make the 30. The second part of a ray is its
            // direction, and `anywhere` has height 0, so the rays run level at 1.6 above the
            // walker's position.
            for (int ray = 0; ray < 5; ++ray)
                benchmark::DoNotOptimize(
                    physics.CastRay({walker->GetEntity().Position() + kUp * 1.6f, anywhere()}, 10));
        }
        world.Step();
    }
}
BENCHMARK(HeadlessFrameWithPeople)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
