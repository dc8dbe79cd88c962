#pragma once

#include "engine/input/TouchControls.h"
#include "engine/scene/World.h"
#include "view/screens/CanvasView.h"
#include "view/screens/WidgetLink.h"

#include <optional>
#include <unordered_set>

namespace View
{

/// Where a pointer meets the canvases.
struct CanvasHit
{
    QPointF position;                     ///< Where Qt must think the pointer is, in the window's coordinates.
    Engine::Handle<Engine::Canvas> panel; ///< The canvas, if it is in the world.
};

/// Shows the world's canvases, and keeps the items of their screens tied to their widgets.
class ScreensView : public QObject
{
public:
    ScreensView(Engine::World& world, Qml& qml, Resources& resources, QObject& root, QString screenFolder);
    ~ScreensView() override;
    [[nodiscard]] static ScreensView& Of(QQmlEngine& engine);

    void Notice(Engine::Widget& widget, Engine::DrawChange change);
    void Notice(Engine::TouchStick& stick);
    /// A link has got a name or a row, and is tied in the next `Sync`.
    void Enlist(WidgetLink& link) { _untied.emplace_back(&link); }
    void Sync();

    /// What a pointer at a window point would work, if anything: a screen canvas first, else the nearest panel.
    [[nodiscard]] std::optional<CanvasHit> HitAt(QPointF point, bool panelsOnly) const;
    [[nodiscard]] bool IsOnStick(QPointF point) const;
    /// Where a drag that began on a panel now is, also beyond its edge.
    [[nodiscard]] std::optional<QPointF> PointOnPanel(const Engine::Canvas& canvas, QPointF point) const;
    /// The window point of a spot of a widget's item; (0.5, 0.5) is its middle. None when it is not shown.
    [[nodiscard]] std::optional<Engine::Vec2> Locate(const Engine::Widget& widget, Engine::Vec2 spot) const;

private:
    void Open(Engine::Canvas& canvas);
    void PrepareFirstDraws(const Engine::Camera& camera);
    void ScaleToWindow();
    void ShowStick();
    void TieLinks();
    void ReportWidgetsWithoutItems();
    [[nodiscard]] CanvasView* ViewOf(const Engine::Canvas* canvas) const;
    [[nodiscard]] CanvasView* ViewOf(const WidgetLink& link) const;

    Engine::World& _world;
    Qml& _qml;
    Resources& _resources;
    QObject& _root;
    QString _screenFolder;
    Engine::Handle<Engine::TouchStick> _stick;

    std::vector<QPointer<WidgetLink>> _links;
    std::vector<QPointer<WidgetLink>> _untied;
    std::vector<std::unique_ptr<CanvasView>> _canvases;
    std::unordered_set<const Engine::Widget*> _changed;
    std::vector<Engine::Handle<Engine::Widget>> _unchecked; ///< They take input, so a person needs an item for each.

    /// What the first frames of each eye draw unseen, and then let go of together.
    struct Samples
    {
        std::unique_ptr<QObject> panelHost;
        std::unique_ptr<QObject> panelContent;
        std::unique_ptr<Piece> panel; ///< Shows the host's picture, so it goes first.
        std::unique_ptr<Piece> solid;
        std::unique_ptr<QObject> screen;
    };
    Engine::Handle<const Engine::Camera> _sampleEye;
    std::optional<Samples> _samples;
    int _sampleFrames = 0;
};

} // namespace View
