#pragma once

#include "engine/render/Drawable.h"

#include <optional>

namespace Engine
{

class MeshRenderer;

struct Lens
{
    float fieldOfView = 60; ///< From top to bottom.
    float nearest = 0.05f;
    float farthest = 200;
    float parallelHeight = 0; ///< Above 0 there is no perspective, and the view is this many metres high.
};

/// Looks along its entity's +z. Viewport points run from (0, 0) at the top left to (1, 1); screen points likewise,
/// up to `Display::size`.
class Camera final : public Drawable
{
public:
    /// The width and height, in pixels, of what a camera with a monitor draws.
    static constexpr int kMonitorWidth = 480;
    static constexpr int kMonitorHeight = 270;

    explicit Camera(Lens settings = {}) : lens(settings) {}

    /// The camera that fills the window: the one enabled last that has no monitor. Null when there is none.
    [[nodiscard]] static Camera* Main(World& world);

    Lens lens;
    Color background = Color::Hex(0xb9cfdd);

    [[nodiscard]] float Aspect() const;
    [[nodiscard]] Ray ViewportRay(Vec2 point) const;
    [[nodiscard]] Ray ScreenRay(Vec2 point) const;
    /// None for a point behind the camera.
    [[nodiscard]] std::optional<Vec2> ToScreen(Vec3 position) const;

    /// Shows the picture on a mesh in place of the window: a few times a second, while the mesh is in view.
    void ShowOn(MeshRenderer& monitor);
    [[nodiscard]] MeshRenderer* Monitor() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the view's width and height: one metre ahead, or everywhere without perspective.
    [[nodiscard]] Vec2 HalfExtent() const;

    Handle<MeshRenderer> _monitor;
    bool _hasMonitor = false;
};

/// The space that a camera sees, for culling.
class Frustum
{
public:
    explicit Frustum(const Camera& camera);

    [[nodiscard]] bool Touches(Vec3 centre, float radius) const;
    /// For a box along the world's axes.
    [[nodiscard]] bool Touches(Vec3 centre, Vec3 halfSize) const;
    bool operator==(const Frustum&) const = default;

private:
    std::array<Vec4, 4> _sides; ///< Inward normal and offset.
};

} // namespace Engine
