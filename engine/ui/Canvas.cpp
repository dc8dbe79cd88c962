/*
 * Decides whether a person can reach a canvas, and converts between the units of a world panel and
 * points in space. Enabled canvases list themselves in `Ui`, and the search for modal ones goes
 * through that list, so a disabled modal canvas blocks nothing. `PointAt` and `ToWorld` undo each
 * other, and both flip y because canvas units run downwards.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace Engine
{

bool Canvas::IsWithinReach() const
{
    // A panel yields to any other modal canvas, a window canvas only to one of higher order; an
    // equal order does not block.
    for (const Canvas* other : GetWorld().Get<Ui>().Canvases())
        if (other != this && other->_modal && (_panel || other->_order > _order))
            return false;
    if (!_panel)
        return true;

    const Camera* camera = Camera::Main(GetWorld());
    if (!camera)
        return false;
    const Vec3 sight = GetEntity().Position() - camera->GetEntity().Position();
    // The radius is half the panel's diagonal, so a panel that is only partly in view still
    // counts.
    return glm::length(sight) <= _panel->reachMetres && glm::dot(sight, GetEntity().Forward()) > 0 &&
           Frustum(*camera).Touches(GetEntity().Position(), glm::distance(ToWorld(Vec2(0)), GetEntity().Position()));
}

std::optional<Vec2> Canvas::PointAt(const Ray& ray) const
{
    const Transform& place = GetEntity().Global();
    const Vec3 origin = place.Undo(ray.origin);
    const Vec3 direction = place.Undo(ray.origin + ray.direction) - origin;
    // This also keeps a zero `direction.z` out of the division below.
    if (!_panel || origin.z >= 0 || direction.z <= 0)
        return std::nullopt;
    const Vec3 hit = origin - direction * (origin.z / direction.z);
    // On a panel of 2 m by 1 m and 200 by 100 units, a hit at (0.5, -0.25) gives (150, 75). Points
    // beyond the edges are returned as well.
    return (Vec2(hit.x, -hit.y) / _panel->Metres() + 0.5f) * _panel->units;
}

Vec3 Canvas::ToWorld(Vec2 point) const
{
    const Vec2 metres = (point / _panel.value().units - 0.5f) * _panel->Metres();
    return GetEntity().Global().Apply({metres.x, -metres.y, 0});
}

void Canvas::OnEnable()
{
    GetWorld().Get<Ui>()._canvases.push_back(this);
    Widget::OnEnable();
}

void Canvas::OnDisable()
{
    std::erase(GetWorld().Get<Ui>()._canvases, this);
    Widget::OnDisable();
}

} // namespace Engine
