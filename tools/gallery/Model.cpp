/*
 * Photographs one .glb model in six views on a single sheet. The model is placed in the studio's
 * world, its vertices give a box in world space, and that box sets the camera's distance and
 * clipping planes for all the views. Each view then turns the model, aims the camera and grabs a
 * picture. A file that cannot be read or has no vertices ends in a MissingItemError.
 */
#include "base/Files.h"
#include "engine/assets/Gltf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PlaceModel.h"
#include "tools/gallery/Subjects.h"

#include <cmath>

namespace Gallery
{

void ShowModel(Studio& studio, const std::string& file)
{
    using Engine::Vec3;
    constexpr float kFieldOfView = 30;

    const std::optional<std::string> bytes = Base::ReadFile(file);
    if (!bytes)
        throw Base::MissingItemError(file + " cannot be read.");
    Engine::Entity& root = studio.GetWorld().Create("Model");
    Engine::PlaceModel(Engine::ReadGlb(*bytes), root);

    // The box starts inside out, so the first vertex sets both corners; with no vertices low.x
    // stays above high.x, which the check after the loop catches.
    Vec3 low(INFINITY);
    Vec3 high(-INFINITY);
    for (Engine::MeshRenderer* renderer : root.FindAllInChildren<Engine::MeshRenderer>())
    {
        // Only the finest level, from any distance.
        renderer->SetEnabled(renderer->Range().fromMetres == 0);
        renderer->SetRange({});
        for (const Engine::Surface& surface : renderer->GetMesh()->surfaces)
        {
            for (const Vec3& position : surface.positions)
            {
                low = glm::min(low, renderer->GetEntity().Global().Apply(position));
                high = glm::max(high, renderer->GetEntity().Global().Apply(position));
            }
        }
    }
    if (low.x > high.x)
        throw Base::MissingItemError(file + " holds nothing to draw.");

    const Vec3 centre = (low + high) / 2.0f;
    // Half the diagonal is the radius of a sphere round the box, and dividing by the sine of half
    // the angle fits it in view: a radius of 1 m at 30 degrees gives 3.86 m.
    const float distance = glm::distance(low, high) / 2 / std::sin(kFieldOfView / 2 * Engine::kRadiansPerDegree);
    studio.GetCamera().lens = {.nearest = distance / 100, .farthest = distance * 3};
    studio.GetCamera().background = Engine::Color::Hex(0x8d949b);
    studio.GetWindow().Resize(640, 720);

    // The camera stays where the neutral light suits it, and the model turns its front (+z) to it.
    const struct
    {
        float yaw, pitch, zoom, rise;
    } views[] = {{180, 5, 1, 0}, {140, 15, 1, 0}, {90, 5, 1, 0}, {0, 5, 1, 0}, {180, 80, 1, 0}, {165, 0, 0.2f, 0.42f}};
    std::vector<Engine::Pixels> pictures;
    for (const auto& view : views)
    {
        root.SetRotation(Engine::AxisAngle(Engine::kUp, view.yaw));
        // The model turns about its origin, so its centre swings round and the target must follow.
        const Vec3 target = root.Rotation() * centre + Engine::kUp * (high.y - low.y) * view.rise;
        const Vec3 back = Engine::AxisAngle(Engine::kRight, view.pitch) * -Engine::kForward;
        studio.Aim(target + back * distance * view.zoom, target, kFieldOfView);
        pictures.push_back(studio.GetWindow().Grab());
    }
    const std::string name = file.substr(file.find_last_of('/') + 1);
    studio.SaveSheet(name.substr(0, name.find_last_of('.')), pictures, 3);
}

} // namespace Gallery
