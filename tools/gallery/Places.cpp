#include "engine/place/Place.h"
#include "engine/render/MeshRenderer.h"
#include "tools/gallery/Subjects.h"

namespace Gallery
{
namespace
{

using namespace Engine;

/// Takes in a department from its plinth to its sign.
constexpr float kWideDegrees = 68;

void ShowPlace(Studio& studio, const std::string& bundle, const std::string& name, Vec3 middle, float metresHigh)
{
    studio.Load(bundle);
    Entity& place = BuildPlace(studio.GetWorld(), bundle, name);
    Camera& camera = studio.GetCamera();
    for (const Entity* view : MarkersWith(place, "view"))
    {
        studio.Aim(view->Position(), view->Position() + view->Forward(), kWideDegrees);
        studio.Shoot(name + "-" + PropertyOf(*view, "view"));
    }

    // The doors once more, open and from close by, since their light was baked with them shut.
    for (Entity* door : MarkersWith(place, "openYaw"))
        if (door->Local().rotation == kNoRotation)
        {
            door->SetLocalRotation(AxisAngle(kUp, NumbersOf(*door, "openYaw").x));
            studio.Aim(door->Position() + Vec3(0.9f, 1.65f, -2.2f), door->Position() + Vec3(0.4f, 1.1f, 0));
            studio.Shoot(name + "-" + door->Name());
        }

    // From just below the ceiling, with every level of detail held to the nearest.
    for (MeshRenderer* renderer : place.FindAllInChildren<MeshRenderer>())
        renderer->SetRange(renderer->Range().fromMetres > 0 ? DetailRange{0, 0} : DetailRange{});
    camera.GetEntity().Place(middle, FromEuler({90, 0, 0}));
    camera.lens.parallelHeight = metresHigh;
    studio.Shoot(name + "-Plan");
    camera.lens.parallelHeight = 0;
    place.SetActive(false);
}

} // namespace

void ShowPlaces(Studio& studio)
{
    ShowPlace(studio, "scene_bundles/store", "Store", {0, 2.45f, 7}, 18.5f);
    ShowPlace(studio, "scene_bundles/backstage", "Backstage", {0.5f, 2.3f, 1.2f}, 12);
    ShowProducts(studio);
}

} // namespace Gallery
