/*
 * Converts between screen points and world rays and picks the camera that counts as the main one.
 * Projection goes through HalfExtent, half the view's size, taken at distance 1 for a perspective
 * lens and the same at every distance for a parallel one. Frustum builds its side planes from the
 * corner rays of ViewportRay, so its tests follow the same lens.
 */
#include "engine/render/Camera.h"

#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <cmath>

namespace Engine
{
namespace
{

struct LiveCameras
{
    std::vector<Camera*> oldestFirst;
};

} // namespace

Camera* Camera::Main(World& world)
{
    Camera* main = nullptr;
    // The camera enabled last wins; null comes back when no live camera is without a monitor.
    for (Camera* camera : world.Get<LiveCameras>().oldestFirst)
        if (!camera->_hasMonitor)
            main = camera;
    return main;
}

float Camera::Aspect() const
{
    const Vec2 size = _hasMonitor ? Vec2(kMonitorWidth, kMonitorHeight) : GetWorld().Get<Display>().size;
    return size.x / size.y;
}

Ray Camera::ViewportRay(Vec2 point) const
{
    // Points run from (0, 0) at the top left to (1, 1) at the bottom right, so y is flipped; (0.5,
    // 0.5) is straight ahead.
    const Vec3 aside(HalfExtent() * Vec2(2 * point.x - 1, 1 - 2 * point.y), 0);
    const Entity& eye = GetEntity();
    if (lens.parallelHeight > 0)
        return {eye.Position() + eye.Rotation() * aside, eye.Forward()};
    return {eye.Position(), eye.Rotation() * glm::normalize(aside + kForward)};
}

Ray Camera::ScreenRay(Vec2 point) const
{
    return ViewportRay(point / GetWorld().Get<Display>().size);
}

std::optional<Vec2> Camera::ToScreen(Vec3 position) const
{
    const Vec3 seen = glm::conjugate(GetEntity().Rotation()) * (position - GetEntity().Position());
    if (seen.z <= 0)
        return std::nullopt;
    const Vec2 flat = Vec2(seen) / HalfExtent() / (lens.parallelHeight > 0 ? 1 : seen.z);
    // Undoes the mapping of ViewportRay: on an 800 by 600 display, flat (0.5, 0.5) becomes (600,
    // 150).
    return Vec2(1 + flat.x, 1 - flat.y) / 2.0f * GetWorld().Get<Display>().size;
}

void Camera::ShowOn(MeshRenderer& monitor)
{
    _monitor = monitor;
    _hasMonitor = true;
    Report();
}

MeshRenderer* Camera::Monitor() const
{
    return _monitor;
}

void Camera::OnEnable()
{
    GetWorld().Get<LiveCameras>().oldestFirst.push_back(this);
    Drawable::OnEnable();
}

void Camera::OnDisable()
{
    std::erase(GetWorld().Get<LiveCameras>().oldestFirst, this);
    Drawable::OnDisable();
}

Vec2 Camera::HalfExtent() const
{
    const float halfHeight =
        lens.parallelHeight > 0 ? lens.parallelHeight / 2 : std::tan(lens.fieldOfView / 2 * kRadiansPerDegree);
    return {halfHeight * Aspect(), halfHeight};
}

Frustum::Frustum(const Camera& camera)
{
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (std::size_t i = 0; i < _sides.size(); ++i)
    {
        const Ray from = camera.ViewportRay(corners[i]);
        const Ray to = camera.ViewportRay(corners[(i + 1) % _sides.size()]);
        // Spans the plane through two neighbouring corner rays. With a perspective lens the
        // origins cancel out; with a parallel one they make the difference.
        const Vec3 inward = glm::normalize(glm::cross(to.origin + to.direction - from.origin, from.direction));
        _sides[i] = {inward, -glm::dot(inward, from.origin)};
    }
}

bool Frustum::Touches(Vec3 centre, float radius) const
{
    for (const Vec4& side : _sides)
        if (glm::dot(Vec3(side), centre) + side.w < -radius)
            return false;
    return true;
}

bool Frustum::Touches(Vec3 centre, Vec3 halfSize) const
{
    // The right side is how far the box reaches along the normal: (0.6, 0.8, 0) and half size (1,
    // 2, 1) give 2.2.
    for (const Vec4& side : _sides)
        if (glm::dot(Vec3(side), centre) + side.w < -glm::dot(glm::abs(Vec3(side)), halfSize))
            return false;
    return true;
}

} // namespace Engine
