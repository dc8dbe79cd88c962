#pragma once

#include "view/Qml.h"
#include "view/scene/Geometry.h"

#include <QImage>
#include <QQuick3DTextureData>
#include <QTemporaryDir>
#include <QUrl>

#include <future>
#include <set>

namespace View
{

/// An image on its way to the graphics card. It is decoded on another thread, side by side with the others.
struct Texture
{
    std::shared_ptr<const Engine::Image> image;
    bool mipmaps = true;
    std::future<QImage> decoding;
    QQuick3DTextureData pixels;
    std::unique_ptr<QObject> keeper;
};

/// What the pieces of a scene share. Each resource lives for as long as a piece holds it.
class Resources
{
public:
    Resources(Qml& qml, QQuick3DObject& scene);

    /// Makes one of the view's own objects as part of the scene.
    [[nodiscard]] std::unique_ptr<QObject> Create(const char* name, const QVariantMap& properties = {});
    /// Whoever holds the geometry also holds the surface's mesh.
    [[nodiscard]] std::shared_ptr<Geometry> GeometryOf(const Engine::Surface& surface);
    /// No image gives plain white.
    [[nodiscard]] std::shared_ptr<Texture> TextureOf(const std::shared_ptr<const Engine::Image>& image, bool mipmaps);
    /// A shader file with only the `#if` blocks of these features left in.
    [[nodiscard]] QUrl Shader(const QString& file, const QStringList& features);

    /// Waits for the images that were asked for since the last call.
    void FinishDecoding();

    /// How many Qt models the pieces hold, and how many they have let go.
    struct
    {
        int live = 0;
        int retired = 0;
    } models;

private:
    Qml& _qml;
    QQuick3DObject& _scene;
    std::map<const Engine::Surface*, std::weak_ptr<Geometry>> _geometries;
    std::map<std::pair<const Engine::Image*, bool>, std::weak_ptr<Texture>> _textures;
    std::vector<std::shared_ptr<Texture>> _undecoded;
    QTemporaryDir _shaderFolder; ///< Qt takes shaders from files only.
    std::set<QString> _writtenShaders;
};

} // namespace View
