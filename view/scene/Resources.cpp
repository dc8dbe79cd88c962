/*
 * Creates scene objects and shares geometries, textures and shader files between the pieces that
 * need the same ones. The caches hold weak pointers, so an object lives just as long as someone
 * uses it. Pictures are decoded in the background: `TextureOf` returns at once with a texture
 * whose pixels are still empty, and `FinishDecoding` must run before they can be drawn.
 */
#include "view/scene/Resources.h"

#include "base/Errors.h"

#include <QFile>

namespace View
{
namespace
{

/// The object that `cache` has for a key, or a new one that leaves the cache when its last holder lets go.
template <typename T, typename Key, typename Make>
std::shared_ptr<T> Share(std::map<Key, std::weak_ptr<T>>& cache, Key key, Make make)
{
    if (std::shared_ptr<T> known = cache[key].lock())
        return known;
    // The deleter reaches back into `cache`, so the cache must outlive every object it hands out.
    // Nothing locks it, so sharing and letting go belong on one thread.
    std::shared_ptr<T> made(make().release(), [&cache, key](T* object) {
        cache.erase(key);
        delete object;
    });
    cache[key] = made;
    return made;
}

QImage Decode(const Engine::Image* image)
{
    // Data that cannot be read gives a null image, which the conversion keeps null and
    // `FinishDecoding` tests for. No image at all is no failure and gives one white pixel.
    if (image)
        return QImage::fromData(image->encoded.data(), int(image->encoded.size()))
            .convertToFormat(QImage::Format_RGBA8888);
    QImage white(1, 1, QImage::Format_RGBA8888);
    white.fill(Qt::white);
    return white;
}

/// Qt searches a shader's text for its keywords before any preprocessor runs, so unused blocks must really go.
QByteArray KeepFeatures(const QByteArray& source, const QStringList& features)
{
    // `conditions` is a stack with one entry for each open `#if`, and a line is kept only when all
    // of them hold. Without the feature LIT, the lines after `#if LIT` are dropped until `#else`
    // flips the entry. Directives must start their line and match exactly: a trailing space would
    // make `#else` ordinary text.
    QByteArray kept;
    QList<bool> conditions;
    for (const QByteArray& line : source.split('\n'))
    {
        if (line.startsWith("#if "))
            conditions.append(features.contains(QString(line.mid(4))));
        else if (line == "#else")
            conditions.last() = !conditions.last();
        else if (line == "#endif")
            conditions.removeLast();
        else if (!conditions.contains(false))
            kept += line + '\n';
    }
    return kept;
}

} // namespace

Resources::Resources(Qml& qml, QQuick3DObject& scene) : _qml(qml), _scene(scene) {}

std::unique_ptr<QObject> Resources::Create(const char* name, const QVariantMap& properties)
{
    std::unique_ptr<QObject> made = _qml.Create(name, properties);
    static_cast<QQuick3DObject&>(*made).setParentItem(&_scene);
    return made;
}

std::shared_ptr<Geometry> Resources::GeometryOf(const Engine::Surface& surface)
{
    // The key is the surface's address, so a surface must stay where it is for as long as its
    // geometry is in use.
    return Share(_geometries, &surface, [&] { return std::make_unique<Geometry>(surface); });
}

std::shared_ptr<Texture> Resources::TextureOf(const std::shared_ptr<const Engine::Image>& image, bool mipmaps)
{
    auto texture = Share(_textures, std::pair(image.get(), mipmaps), [] { return std::make_unique<Texture>(); });
    // True only for a texture just made: a started one has a valid future, and a finished one has
    // a keeper.
    if (!texture->keeper && !texture->decoding.valid())
    {
        texture->image = image;
        texture->mipmaps = mipmaps;
        // The task gets a raw pointer, which `texture->image` keeps alive. The single white pixel
        // is not worth a thread, so it is made when `FinishDecoding` asks for it.
        texture->decoding = std::async(image ? std::launch::async : std::launch::deferred, Decode, image.get());
        texture->pixels.setParentItem(&_scene);
        _undecoded.push_back(texture);
    }
    return texture;
}

QUrl Resources::Shader(const QString& file, const QStringList& features)
{
    const QString path = _shaderFolder.filePath(features.join('-') + '-' + file);
    // Each variant is written once and named after its features, as in
    // `INSTANCED-LIT-surface.vert`.
    if (_writtenShaders.insert(path).second)
    {
        QFile source(Qml::AssetPath("view/" + file));
        QFile variant(path);
        if (!_shaderFolder.isValid() || !source.open(QFile::ReadOnly) || !variant.open(QFile::WriteOnly))
            throw Base::Error("The shader " + file.toStdString() + " cannot be copied to the temporary folder.");
        variant.write(KeepFeatures(source.readAll(), features));
    }
    return QUrl::fromLocalFile(path);
}

void Resources::FinishDecoding()
{
    for (const std::shared_ptr<Texture>& texture : std::exchange(_undecoded, {}))
    {
        // Waits if the picture is still being decoded, and leaves the future invalid. The keeper
        // made below then marks the texture as done.
        QImage decoded = texture->decoding.get();
        if (decoded.isNull())
        {
            _qml.NoteProblem(QString("The picture \"%1\" cannot be read.").arg(texture->image->name.c_str()));
            decoded = Decode(nullptr);
        }
        texture->pixels.setSize(decoded.size());
        texture->pixels.setFormat(QQuick3DTextureData::RGBA8);
        // Copies the bytes, since `decoded` dies at the end of the loop. Rows of four-byte pixels
        // have no padding, so the image can be taken as one block.
        texture->pixels.setTextureData({reinterpret_cast<const char*>(decoded.constBits()), decoded.sizeInBytes()});
        texture->keeper =
            Create("Keeper", {{"pixels", QVariant::fromValue(&texture->pixels)}, {"mipmaps", texture->mipmaps}});
    }
}

} // namespace View
