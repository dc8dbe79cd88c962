#include "view/screens/ScreensView.h"

#include "engine/render/Display.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace View
{
namespace
{

constexpr const char* kViewProperty = "screensView";
constexpr QSizeF kDesignSize(1280, 720);
/// On a phone, type shrunk in proportion could not be read. It gets less room instead, down to this.
constexpr QSizeF kSmallestRoom(1120, 520);
constexpr double kSmallestReadableScale = 0.75;
/// The samples are drawn in so many frames, so that the panel's picture is there in the last of them.
constexpr int kSampleFrames = 3;

/// Whether something at a window point of an item's tree takes clicks.
bool TakesPointer(const QQuickItem& item, QPointF point)
{
    const bool inside = item.contains(item.mapFromScene(point));
    if (!item.isVisible() || !item.isEnabled() || item.opacity() == 0 || (item.clip() && !inside))
        return false;
    if (inside && (item.inherits("QQuickMouseArea") || item.inherits("QQuickFlickable")))
        return true;
    return std::ranges::any_of(item.childItems(), [&](const QQuickItem* child) { return TakesPointer(*child, point); });
}

} // namespace

ScreensView::ScreensView(Engine::World& world, Qml& qml, Resources& resources, QObject& root, QString screenFolder)
    : _world(world), _qml(qml), _resources(resources), _root(root), _screenFolder(std::move(screenFolder))
{
    qml.GetEngine().setProperty(kViewProperty, QVariant::fromValue<QObject*>(this));
}

ScreensView::~ScreensView() = default;

ScreensView& ScreensView::Of(QQmlEngine& engine)
{
    return PartOf<ScreensView>(engine, kViewProperty);
}

void ScreensView::Notice(Engine::Widget& widget, Engine::DrawChange change)
{
    if (change == Engine::DrawChange::Place)
        return;
    _changed.insert(&widget);
    if (change == Engine::DrawChange::Removal)
        std::erase_if(_canvases, [&](const auto& view) { return &view->GetCanvas() == &widget; });
    else if (widget.TakesInput())
        _unchecked.emplace_back(widget);
}

void ScreensView::Notice(Engine::TouchStick& stick)
{
    if (stick.IsLive())
        _stick = stick;
}

void ScreensView::Sync()
{
    const Engine::Ui& ui = _world.Get<Engine::Ui>();
    ScaleToWindow();
    ShowStick();
    for (Engine::Canvas* canvas : ui.Canvases())
        if (!ViewOf(canvas))
            Open(*canvas);
    for (const auto& view : _canvases)
        view->Sync(Engine::Camera::Main(_world), ui.rightToLeft);
    if (const Engine::Camera* camera = Engine::Camera::Main(_world))
        PrepareFirstDraws(*camera);
    if (_changed.empty() && _untied.empty())
        return;

    const auto changed = std::exchange(_changed, {});
    std::erase(_links, nullptr);
    for (const QPointer<WidgetLink>& link : std::vector(_links))
    {
        // A link without a widget stood for a row that is gone, and a new row may have taken its place.
        if (link && !link->GetWidget())
            _untied.push_back(link);
        else if (link && changed.contains(link->GetWidget()))
            link->Mirror(link->GetWidget());
    }
    TieLinks();
    ReportWidgetsWithoutItems();
}

std::optional<CanvasHit> ScreensView::HitAt(QPointF point, bool panelsOnly) const
{
    if (!panelsOnly && TakesPointer(PartOf<QQuickItem>(_root, "screens"), point))
        return CanvasHit{point};

    std::optional<CanvasHit> nearest;
    float nearestMetres = std::numeric_limits<float>::infinity();
    for (const auto& view : _canvases)
    {
        Engine::Canvas& canvas = view->GetCanvas();
        if (!canvas.Panel() || !canvas.IsLive() || canvas.Alpha() == 0 || !canvas.IsWithinReach())
            continue;
        const std::optional<QPointF> position = PointOnPanel(canvas, point);
        if (!position || !view->Host().contains(view->Host().mapFromScene(*position)) ||
            !TakesPointer(view->Host(), *position))
            continue;
        const Engine::Vec3 eye = Engine::Camera::Main(_world)->GetEntity().Position();
        const float metres = canvas.Panel()->onTop ? 0 : glm::distance(eye, canvas.GetEntity().Position());
        if (metres < nearestMetres)
        {
            nearest = {*position, canvas};
            nearestMetres = metres;
        }
    }
    return nearest;
}

bool ScreensView::IsOnStick(QPointF point) const
{
    const auto& stick = PartOf<QQuickItem>(_root, "stick");
    return stick.isVisible() && stick.contains(stick.mapFromScene(point));
}

std::optional<QPointF> ScreensView::PointOnPanel(const Engine::Canvas& canvas, QPointF point) const
{
    const Engine::Camera* camera = Engine::Camera::Main(_world);
    const CanvasView* view = ViewOf(&canvas);
    const auto units = camera && view ? canvas.PointAt(camera->ScreenRay({point.x(), point.y()})) : std::nullopt;
    return units ? std::optional(view->Host().mapToScene({units->x, units->y})) : std::nullopt;
}

std::optional<Engine::Vec2> ScreensView::Locate(const Engine::Widget& widget, Engine::Vec2 spot) const
{
    for (const QPointer<WidgetLink>& link : _links)
    {
        const CanvasView* view = link && link->GetWidget() == &widget ? ViewOf(*link) : nullptr;
        if (!view || !link->Item()->isVisible())
            continue;
        const QQuickItem& item = *link->Item();
        const Engine::Canvas& canvas = view->GetCanvas();
        const QPointF point =
            item.mapToItem(canvas.Panel() ? &view->Host() : nullptr, {item.width() * spot.x, item.height() * spot.y});
        if (!canvas.Panel())
            return Engine::Vec2(point.x(), point.y());
        if (const Engine::Camera* camera = Engine::Camera::Main(_world))
            return camera->ToScreen(canvas.ToWorld({point.x(), point.y()}));
    }
    return std::nullopt;
}

void ScreensView::Open(Engine::Canvas& canvas)
{
    int slot = 0;
    while (std::ranges::any_of(_canvases, [&](const auto& view) { return view->Slot() == slot; }))
        ++slot;
    const QString name = QString::fromStdString(canvas.Screen()) + ".qml";
    const bool extra = !_screenFolder.isEmpty() && QFile::exists(_screenFolder + '/' + name);
    const QString file = extra ? _screenFolder + '/' + name : Qml::AssetPath("ui/screens/" + name);
    _canvases.push_back(std::make_unique<CanvasView>(canvas, file, slot, _qml, _resources, _root));
}

void ScreensView::PrepareFirstDraws(const Engine::Camera& camera)
{
    // The renderer makes the shaders and the pipelines of a look when it first draws one, and on a software renderer
    // that takes as long as several frames, the more so the first time on a machine, with nothing in the driver's
    // cache. So with each new eye, which comes while the scene is still covered as it loads, samples are drawn unseen
    // in a few frames, and then let go: a fully transparent panel, a speck of a plain lit surface (the mark over a
    // guest in contact has that look, and nothing in the shop itself), and the screens' occasional parts.
    if (_sampleEye.Get() != &camera)
    {
        _sampleEye = &camera;
        _sampleFrames = 0;
    }
    if (_sampleFrames > kSampleFrames)
        return;
    if (_sampleFrames++ == kSampleFrames)
    {
        _samples.reset();
        return;
    }
    if (!_samples)
    {
        constexpr QSizeF kUnits(640, 120);
        constexpr float kMetresPerUnit = 0.001f;
        constexpr float kSpeckMetres = 0.002f;
        Samples& made = _samples.emplace();
        made.panelHost = _qml.Create(
            "Host", {{"parent", _root.property("offstage")}, {"width", kUnits.width()}, {"height", kUnits.height()}});
        auto& host = static_cast<QQuickItem&>(*made.panelHost);
        host.setProperty("pixelsPerUnit", 1);
        made.panelContent = _qml.Create("SamplePanel", {{"parent", QVariant::fromValue(&host)}});
        const Engine::Vec2 metres = kMetresPerUnit * Engine::Vec2(kUnits.width(), kUnits.height());
        made.panel = std::make_unique<Piece>(_resources, std::make_shared<Geometry>(Engine::Quad(metres)));
        made.panel->SetLook({.material = {.color = {1, 1, 1, 0}, .alphaMode = Engine::AlphaMode::Blend},
                             .feed = &PartOf<QQuickItem>(host, "picture")});
        made.panel->SetVisible(true);
        made.solid =
            std::make_unique<Piece>(_resources, std::make_shared<Geometry>(Engine::Quad(Engine::Vec2(kSpeckMetres))));
        made.solid->SetLook({.material = {.shading = Engine::Shading::Lit}});
        made.solid->SetVisible(true);

        // Outside the window, where the renderer still draws it but nothing of it reaches a pixel.
        constexpr double kAsideUnits = -20000;
        made.screen = _qml.Create(
            "SampleScreen", {{"parent", QVariant::fromValue(&static_cast<QQuickItem&>(_root))}, {"x", kAsideUnits}});
    }
    // The panel a metre ahead of the eye, so that it is neither clipped nor left out. The speck, which is not
    // transparent, a metre along the ray through a point one view's width beyond its right edge, so that it is out
    // of sight however wide the window and the lens.
    const Engine::Ray ray = camera.ScreenRay(_world.Get<Engine::Display>().size / 2.0f);
    const Engine::Ray aside = camera.ViewportRay({2, 0.5f});
    const Engine::Quat facing = camera.GetEntity().Global().rotation;
    _samples->panel->SetPlace({.position = ray.origin + ray.direction, .rotation = facing});
    _samples->solid->SetPlace({.position = aside.origin + aside.direction, .rotation = facing});
}

void ScreensView::ScaleToWindow()
{
    auto& screens = PartOf<QQuickItem>(_root, "screens");
    const QSizeF window = screens.window()->size();
    const auto fit = [&](QSizeF room) {
        return std::min(window.width() / room.width(), window.height() / room.height());
    };
    const double scale = std::max(fit(kDesignSize), std::min(kSmallestReadableScale, fit(kSmallestRoom)));
    screens.setScale(scale);
    screens.setSize(window / scale);
}

void ScreensView::ShowStick()
{
    auto& stick = PartOf<QQuickItem>(_root, "stick");
    stick.setVisible(_stick && _stick->IsLive());
    if (!stick.isVisible())
        return;
    stick.setProperty("centre", QPointF(_stick->Centre().x, _stick->Centre().y));
    stick.setProperty("radius", _stick->Radius());
    stick.setProperty("tilt", QPointF(_stick->Tilt().x, _stick->Tilt().y));
    stick.setProperty("held", _stick->IsHeld());
}

void ScreensView::TieLinks()
{
    // Tying a list makes the items of its rows, whose links join the queue.
    for (std::size_t i = 0; i < _untied.size(); ++i)
    {
        WidgetLink* const link = _untied[i];
        const CanvasView* view = link ? ViewOf(*link) : nullptr;
        if (!view)
            continue;
        const bool first = std::ranges::find(_links, _untied[i]) == _links.end();
        if (first)
            _links.emplace_back(link);
        Engine::Widget* widget = link->Resolve(view->GetCanvas());
        if (!widget && first && !link->Name().isEmpty())
            _qml.NoteProblem(QString("The screen %1 shows \"%2\", but its canvas has no such widget.")
                                 .arg(view->GetCanvas().Screen().c_str(), link->Name()));
        link->Mirror(widget);
    }
    _untied.clear();
}

void ScreensView::ReportWidgetsWithoutItems()
{
    std::unordered_set<const Engine::Widget*> known;
    for (const QPointer<WidgetLink>& link : _links)
        if (link && !_unchecked.empty())
            known.insert(link->GetWidget());
    for (const Engine::Widget* widget : std::exchange(_unchecked, {}))
        if (widget && widget->IsShown() && known.insert(widget).second)
            _qml.NoteProblem(QString("No item shows the widget \"%1\".").arg(widget->Path().c_str()));
}

CanvasView* ScreensView::ViewOf(const Engine::Canvas* canvas) const
{
    const auto found = std::ranges::find_if(_canvases, [&](const auto& view) { return &view->GetCanvas() == canvas; });
    return found == _canvases.end() ? nullptr : found->get();
}

CanvasView* ScreensView::ViewOf(const WidgetLink& link) const
{
    const QQuickItem* host = link.canvas();
    const auto found = std::ranges::find_if(_canvases, [&](const auto& view) { return &view->Host() == host; });
    return found == _canvases.end() ? nullptr : found->get();
}

} // namespace View
