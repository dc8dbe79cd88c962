/*
 * Shows a canvas in one of two ways, settled in the constructor: as items over the window, or as
 * items kept outside it whose picture covers a quad in the scene. Sync carries the canvas's state
 * to the host each time, and SyncPanel places the quad and decides how finely the picture is
 * drawn.
 */
#include "view/screens/CanvasView.h"

#include "engine/render/Shapes.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace View
{
namespace
{

// Slot 0 waits at 4096 and slot 1 at 8192, so panels up to this height do not overlap.
constexpr double kSlotUnits = 4096;

/// A panel is drawn about as fine as it is seen: sharp from near by, and cheap from across the room. It changes in
/// steps, because each change draws it anew.
double PixelsPerUnit(const Engine::Canvas& canvas, const Engine::Camera& camera, double windowLines)
{
    constexpr double kSteps[] = {0.25, 0.5, 0.75, 1, 1.5, 2, 3};
    constexpr double kMostPixels = 2560;
    const Engine::Vec2 units = canvas.Panel()->units;
    const float metresPerUnit = glm::distance(canvas.ToWorld({0, 0}), canvas.ToWorld({1, 0}));
    const float distance = glm::distance(canvas.GetEntity().Position(), camera.GetEntity().Position());
    // The height of the view at the canvas's distance: 2 metres away with a 60 degree lens, about
    // 2.31 metres.
    const double viewMetres = 2 * distance * std::tan(camera.lens.fieldOfView / 2 * Engine::kRadiansPerDegree);

    double chosen = kSteps[0];
    // Climbs while the step chosen so far is coarser than the window. With 1080 lines, 0.001
    // metres per unit and a view of 2.31 metres, about 0.47 pixels per unit are needed, so 0.5 is
    // chosen. A panel 1280 units wide stops at 2.
    for (const double step : kSteps)
        if (chosen * viewMetres < windowLines * metresPerUnit && step * std::max(units.x, units.y) <= kMostPixels)
            chosen = step;
    return chosen;
}

} // namespace

CanvasView::CanvasView(Engine::Canvas& canvas, const QString& file, int slot, Qml& qml, Resources& resources,
                       QObject& root)
    : _canvas(canvas), _slot(slot),
      _host(qml.Create("Host",
                       {{"objectName", kHostName}, {"parent", root.property(canvas.Panel() ? "offstage" : "screens")}}))
{
    if (const std::optional<Engine::WorldPanel>& panel = canvas.Panel())
    {
        Host().setY((slot + 1) * kSlotUnits);
        Host().setSize({panel->units.x, panel->units.y});
        // Starts at the coarsest step, until SyncPanel finds the panel in sight.
        Host().setProperty("pixelsPerUnit", 0.25);
        _panel = std::make_unique<Piece>(resources, std::make_shared<Geometry>(Engine::Quad(panel->Metres())));
    }
    else
    {
        Host().setZ(canvas.Order());
        Host().setSize(Host().parentItem()->size());
    }
    _screen = qml.TryCreate(
        file, {{"parent", QVariant::fromValue(&Host())}, {"width", Host().width()}, {"height", Host().height()}});
}

// Members go in reverse order: the panel before the host whose picture it shows, and the screen
// before the host it sits in.
CanvasView::~CanvasView() = default;

QQuickItem& CanvasView::Host() const
{
    return static_cast<QQuickItem&>(*_host);
}

void CanvasView::Sync(const Engine::Camera* camera, bool rightToLeft)
{
    Host().setVisible(_canvas.IsLive());
    // Comes before the early return, so that a canvas that is no longer live hides its panel too.
    if (_panel)
        SyncPanel(camera);
    if (!_canvas.IsLive())
        return;

    Host().setEnabled(_canvas.IsInteractable());
    Host().setProperty("rightToLeft", rightToLeft);
    if (_panel)
        return;
    Host().setOpacity(_canvas.Alpha());
    Host().setSize(Host().parentItem()->size());
    if (auto* screen = qobject_cast<QQuickItem*>(_screen.get()))
        screen->setSize(Host().size());
}

void CanvasView::SyncPanel(const Engine::Camera* camera)
{
    // `_panelAlpha` starts at -1, so the first call sets the look; later ones do so only when the
    // alpha changes.
    if (std::exchange(_panelAlpha, _canvas.Alpha()) != _canvas.Alpha())
        _panel->SetLook({.material = {.color = {1, 1, 1, _panelAlpha}, .alphaMode = Engine::AlphaMode::Blend},
                         .onTop = _canvas.Panel()->onTop,
                         .feed = &PartOf<QQuickItem>(Host(), "picture")});

    const Engine::Transform& place = _canvas.GetEntity().Global();
    const Bounds bounds = _panel->GetGeometry().GetBounds().Placed(place);
    // The camera is tested before the frustum is built from it, so no camera means not seen.
    const bool seen = _canvas.IsLive() && _panelAlpha > 0 && camera &&
                      Engine::Frustum(*camera).Touches(bounds.centre, bounds.halfSize);
    _panel->SetVisible(seen);
    if (!seen)
        return;
    _panel->SetPlace(place);
    const QQuickWindow& window = *Host().window();
    Host().setProperty("pixelsPerUnit", PixelsPerUnit(_canvas, *camera, window.height() * window.devicePixelRatio()));
}

} // namespace View
