/*
 * Measures what people add to a world, first drawn in a window and then stepped with nothing to
 * draw them. Both benchmarks build the world and dress the people before the timed loop, so bundle
 * loading and set-up stay out of the figures. The loop then only changes an animator's flag or
 * moves the entities, and lets the frame or step do the rest.
 */
#include "base/Text.h"
#include "engine/assets/BakedBundles.h"
#include "engine/assets/Bundles.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/people/Person.h"
#include "view/Window.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace
{

/// So many people in view at 1280x720 on the lowest level, the first of them a metre away with a changing face.
/// Budget: six add 20 ms to the frame with none.
void WindowFrameWithPeople(benchmark::State& state)
try
{
    const std::pair<std::string, Vec3> guests[] = {{"Bastiaan", {0, 0, 1}},     {"Sami", {-1.6f, 0, 3}},
                                                   {"Tamara", {1.8f, 0, 3.5f}}, {"Hendrik", {-1.7f, 0, 5}},
                                                   {"Hind", {2, 0, 6}},         {"Jeffrey", {-5, 0, 7}}};
    World world;
    world.Create("Eye", {kUp * 1.65f}).Add<Camera>();
    std::vector<Animator*> people;
    // The argument takes that many guests from the front of the table, so it may not exceed its
    // six rows. With 0 the world holds only the camera, which is the baseline the others are
    // compared with.
    for (const auto& [name, place] : std::span(guests, state.range(0)))
    {
        const std::string bundle = "guests/" + Base::ToLower(name) + "_model";
        LoadBakedBundle(world, bundle);
        const auto model = world.Get<Bundles>().Get<Model>(bundle, name + "_Prefab");
        people.push_back(&People::DressAsPerson(world.Create(name, {place, AxisAngle(kUp, 180)}), model.get()));
    }

    View::Window window(world, {.takesInput = false});
    // Two untimed frames keep the work of the first drawing out of the result.
    window.Frame();
    window.Frame();
    for ([[maybe_unused]] auto frame : state)
    {
        // Frames 0 to 19 of each 40 are happy and 20 to 39 are not, so the face keeps changing.
        // The empty baseline has no front person to ask.
        if (!people.empty())
            people.front()->SetBool("IsHappy", world.GetTime().Frame() % 40 < 20);
        window.Frame();
    }
}
catch (const Base::Error& failure)
{
    state.SkipWithError(failure.what());
}
BENCHMARK(WindowFrameWithPeople)
    ->Arg(0)
    ->Arg(1)
    ->Arg(6)

    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Six people who walk in circles, unseen. Budget: 100 microseconds.
void AnimatingSixPeople(benchmark::State& state)
{
    World world;
    std::vector<Entity*> people;
    for (int i = 0; i < 6; ++i)
    {
        people.push_back(&world.Create("Person"));
        benchmark::DoNotOptimize(&People::DressAsPerson(*people.back(), nullptr).BoneEntity(Bone::Head));
    }
    const Quat turn = AxisAngle(kUp, 0.3f);
    for ([[maybe_unused]] auto frame : state)
    {
        // At 0.3 degrees and 2 cm a step, a circle takes 1200 steps and 24 m, a radius of about
        // 3.8 m. Normalising stops rounding errors from building up in the rotation over a long
        // run.
        for (Entity* person : people)
            person->Place(person->Position() + person->Forward() * 0.02f, glm::normalize(turn * person->Rotation()));
        world.Step();
    }
}
BENCHMARK(AnimatingSixPeople)->Unit(benchmark::kMicrosecond);

} // namespace
