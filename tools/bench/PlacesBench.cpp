/*
 * Finds the view of an empty place that costs the most triangles, then times the drawing of it. A
 * census of the surfaces is taken once, and the camera is tried at each standing marker and
 * heading against it, without drawing anything. The winning pose stays on the camera, so the
 * search must come before the window's frames are timed. The counts of that view are reported
 * beside the times, to show how much was drawn.
 */
#include "engine/assets/BakedBundles.h"
#include "engine/place/Place.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "view/Window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace Engine;

namespace
{

// As the trainee's.
constexpr float kEyeHeight = 1.65f;
constexpr float kFieldOfView = 52;

/// The surfaces of a place, with what is needed to tell whether a camera draws them.
class Census
{
public:
    struct Count
    {
        size_t triangles = 0;
        size_t draws = 0;
    };

    explicit Census(const Entity& place)
    {
        // The boxes are worked out here once, in world space, so they hold only as long as the
        // place does not move.
        for (const MeshRenderer* renderer : place.FindAllInChildren<MeshRenderer>())
            for (const Surface& surface : renderer->GetMesh()->surfaces)
            {
                // The box starts inside out, so that the first vertex sets both corners.
                Vec3 low(1e9f), high(-1e9f);
                for (const Vec3 position : surface.positions)
                {
                    low = glm::min(low, renderer->GetEntity().Global().Apply(position));
                    high = glm::max(high, renderer->GetEntity().Global().Apply(position));
                }
                // Corners (0, 0, 0) and (2, 4, 6) give centre (1, 2, 3) and half size (1, 2, 3).
                // Three indices make a triangle.
                _entries.push_back({renderer, (low + high) / 2.0f, (high - low) / 2.0f, surface.indices.size() / 3});
            }
    }

    [[nodiscard]] Count SeenBy(const Camera& camera) const
    {
        const Frustum frustum(camera);
        Count count;
        for (const Entry& entry : _entries)
        {
            // Measured to the entity's own position and not to the centre of the surface's box.
            const float metres = glm::distance(entry.renderer->GetEntity().Position(), camera.GetEntity().Position());
            // The distance is scaled by the reach of the lowest level before the range is asked:
            // with a reach of 0.5, something 10 m away would count as 20 m.
            if (entry.renderer->Range().Holds(metres / QualityLevels()[0].detailReach) &&
                frustum.Touches(entry.centre, entry.halfSize))
                count = {count.triangles + entry.triangles, count.draws + 1};
        }
        return count;
    }

private:
    struct Entry
    {
        const MeshRenderer* renderer;
        Vec3 centre;
        Vec3 halfSize;
        size_t triangles;
    };

    // Entries point at the renderers of the place, so a census may not outlive them.
    std::vector<Entry> _entries;
};

/// Of all spots and headings, the one that shows the most triangles.
Census::Count TakeWorstViewpoint(const Entity& place, Camera& camera)
{
    const Census census(place);
    // Stays a default transform if there are no markers or no view shows a triangle.
    Transform worst;
    Census::Count most;
    for (const Entity* spot : MarkersWith(place, "standing"))
        for (int yaw = 0; yaw < 360; yaw += 15)
        {
            camera.GetEntity().Place(Flattened(spot->Position()) + kUp * kEyeHeight, AxisAngle(kUp, float(yaw)));
            // Strictly more, so the first of equal views wins and the result does not change
            // between runs. Each spot is tried at 24 headings.
            if (const Census::Count count = census.SeenBy(camera); count.triangles > most.triangles)
            {
                most = count;
                worst = camera.GetEntity().Global();
            }
        }
    // A global pose is set as a local one, which is the same only for a camera without a parent,
    // such as the caller creates.
    camera.GetEntity().SetLocal(worst);
    return most;
}

/// At 1280x720 on the lowest level. Budget for the shop, with software rendering: 13 ms.
/// "bestMs" is the quickest frame, which a busy machine spoils least.
void EmptyPlaceFromWorstViewpoint(benchmark::State& state, const char* bundle, const char* name)
try
{
    World world;
    LoadBakedBundle(world, bundle);
    const Entity& place = BuildPlace(world, bundle, name);
    Camera& camera = world.Create("Eye").Add<Camera>(Lens{.fieldOfView = kFieldOfView});
    const Census::Count count = TakeWorstViewpoint(place, camera);

    View::Window window(world, {.takesInput = false});
    window.Frame();
    window.Frame();
    // Higher than a frame can plausibly take, so the first one replaces it.
    double bestMs = 1e9;
    for ([[maybe_unused]] auto frame : state)
    {
        const auto start = std::chrono::steady_clock::now();
        window.Frame();
        bestMs = std::min(bestMs,
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters = {{"bestMs", bestMs}, {"triangles", double(count.triangles)}, {"draws", double(count.draws)}};
}
catch (const Base::Error& failure)
{
    state.SkipWithError(failure.what());
}
BENCHMARK_CAPTURE(EmptyPlaceFromWorstViewpoint, Store, "scene_bundles/store", "Store")
    ->Iterations(200)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EmptyPlaceFromWorstViewpoint, Backstage, "scene_bundles/backstage", "Backstage")
    ->Iterations(200)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
