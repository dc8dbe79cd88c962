/*
 * Photographs each cast member who is not staff and puts the picture in the backstage bundle as a
 * JPEG. The recipe waits for the guests' own recipes, reads each model from its bundle and stages
 * it in a small world of its own, so that guests can be handled in parallel.
 */
#include "tools/bake/pictures/Portraits.h"

#include "engine/assets/Gltf.h"
#include "engine/assets/Images.h"
#include "engine/scene/World.h"
#include "game/people/Person.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/people/PeopleRecipes.h"
#include "tools/bake/pictures/Photograph.h"

namespace Bake
{
namespace
{

using namespace Engine;

constexpr int kPixels = 384;

/// Head and shoulders, a little turned away. The smile is slight, since the feedback may be good or bad.
Pixels PortraitOf(const Model& model)
{
    World world;
    Entity& person = world.Create("Person", {.rotation = AxisAngle(kUp, 12)});
    Animator& animator = People::DressAsPerson(person, &model);
    Entity& eye = world.Create("Camera", {{0, animator.GetSkeleton().joints[Bone::LeftEye].y, 1.3f}});
    Camera& camera = eye.Add<Camera>(Lens{.fieldOfView = 20});
    camera.background = Color::Hex(0xc3d6c8);
    person.Get<Gaze>().LookAt(eye);
    // Time must pass before the picture, so that the gaze can turn to the camera. Then the world
    // runs on until the eyes are less than 5% shut, or the picture might catch a blink.
    world.StepFor(1);
    world.StepUntil([&] { return animator.Appear().face[FaceShape::Blink] < 0.05f; }, 1);

    // The subscription must outlive the photograph, as it sets the smile each time `Appearing` is
    // raised.
    const auto smile = animator.Appearing.Subscribe([](Appearance& look) { look.face[FaceShape::Smile] = 0.45f; });
    eye.LookAt(animator.BoneEntity(Bone::Head).Position());
    return Photograph(camera, kPixels, kPixels);
}

} // namespace

void AddPortraitRecipe(Recipes& recipes)
{
    std::vector<CastMember> guests = ListCast();
    std::erase_if(guests, [](const CastMember& person) { return person.isStaff; });

    Recipe recipe{.name = "portraits", .sources = {"tools/bake/pictures", "engine/animation", "assets/motions"}};
    for (const CastMember& guest : guests)
        recipe.needs.push_back(guest.recipe);
    recipe.run = [guests](IJob& job) {
        ParallelFor(guests.size(), [&](std::size_t index) {
            const CastMember& guest = guests[index];
            const Model model = ReadGlb(job.Get(guest.bundle, guest.name + "_Prefab.glb"));
            job.Put("backstage_bundles/backstage", "portrait_" + guest.name + ".jpg", EncodeJpeg(PortraitOf(model)));
        });
    };
    recipes.push_back(std::move(recipe));
}

} // namespace Bake
