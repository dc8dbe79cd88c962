#pragma once

#include "engine/ui/Widget.h"

namespace Engine
{

/// How a canvas hangs in the world: centred on its entity, and read by someone who looks along the entity's +z.
struct WorldPanel
{
    Vec2 units{1280, 720}; ///< The size that its screen is laid out in.
    float widthMetres = 1;
    float reachMetres = 6; ///< From farther away it takes no input.
    bool onTop = false;    ///< Nothing in the scene hides it.

    [[nodiscard]] Vec2 Metres() const { return units * (widthMetres / units.x); }
};

/// The root of a tree of widgets, laid out by the file `assets/ui/screens/<screen>.qml`.
/// Add its widgets along with it; only the rows of a `List` may come later.
class Canvas final : public Widget
{
public:
    /// Over the whole window. A higher order lies on top.
    explicit Canvas(std::string screen, int order = 0) : _screen(std::move(screen)), _order(order) {}
    Canvas(std::string screen, WorldPanel panel) : _screen(std::move(screen)), _panel(panel) {}

    [[nodiscard]] const std::string& Screen() const { return _screen; }
    [[nodiscard]] int Order() const { return _order; }
    [[nodiscard]] const std::optional<WorldPanel>& Panel() const { return _panel; }

    /// While a modal canvas is shown, those below it and those in the world take no input.
    void SetModal(bool modal) { _modal = modal; }
    /// No modal canvas covers it and, in the world, the main camera is near it and on its readable side.
    [[nodiscard]] bool IsWithinReach() const;

    /// Where a ray meets the plane of a canvas in the world, in its units. None when the ray leads away or comes
    /// from behind.
    [[nodiscard]] std::optional<Vec2> PointAt(const Ray& ray) const;
    /// Where a point of a canvas in the world lies.
    [[nodiscard]] Vec3 ToWorld(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _screen;
    int _order = 0;
    std::optional<WorldPanel> _panel;
    bool _modal = false;
};

} // namespace Engine
