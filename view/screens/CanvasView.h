#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "view/scene/Piece.h"

namespace View
{

/// Shows one canvas: its screen's items over the window, or on a panel in the scene.
class CanvasView
{
public:
    static constexpr const char* kHostName = "canvas host";

    /// `slot` keeps canvases in the world apart from one another while they wait outside the window.
    CanvasView(Engine::Canvas& canvas, const QString& file, int slot, Qml& qml, Resources& resources, QObject& root);
    ~CanvasView();

    [[nodiscard]] Engine::Canvas& GetCanvas() const { return _canvas; }
    /// The item that spans the canvas, in its units.
    [[nodiscard]] QQuickItem& Host() const;
    [[nodiscard]] int Slot() const { return _slot; }

    void Sync(const Engine::Camera* camera, bool rightToLeft);

private:
    void SyncPanel(const Engine::Camera* camera);

    Engine::Canvas& _canvas;
    int _slot;
    std::unique_ptr<QObject> _host;
    std::unique_ptr<QObject> _screen;
    std::unique_ptr<Piece> _panel;
    float _panelAlpha = -1;
};

} // namespace View
