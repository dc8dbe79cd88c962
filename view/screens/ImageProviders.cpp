/*
 * Gives QML two kinds of images by address: icons drawn from SVG files in a chosen colour, and
 * engine images that PictureUrl has numbered. AddImageProviders must run before PictureUrl, which
 * looks its provider up in the engine.
 */
#include "view/screens/ImageProviders.h"

#include "base/Checkout.h"

#include <QFile>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

namespace View
{
namespace
{

class IconProvider final : public QQuickImageProvider
{
public:
    IconProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override
    {
        // An id of `close/ff8800` draws `close.svg` in #ff8800.
        QFile file(QString::fromStdString(Base::SourceFolder()) + "/build/packages/icons/icons/" +
                   id.section('/', 0, 0) + ".svg");
        if (!file.open(QFile::ReadOnly))
            return {};
        const QColor color('#' + id.section('/', 1));
        QImage icon(wanted.isEmpty() ? QSize(48, 48) : wanted, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        // `color.name()` leaves the alpha out, so it is applied as the painter's opacity.
        painter.setOpacity(color.alphaF());
        QSvgRenderer(file.readAll().replace("currentColor", color.name().toLatin1())).render(&painter);
        *size = icon.size();
        return icon;
    }
};

// Holds its images weakly, so an address alone keeps no image in memory.
class PictureProvider final : public QQuickImageProvider
{
public:
    PictureProvider() : QQuickImageProvider(Image) {}

    int Offer(const std::shared_ptr<const Engine::Image>& image)
    {
        std::erase_if(_offered, [](const auto& entry) { return entry.second.expired(); });
        // An image offered again keeps its number, and thereby its address.
        for (const auto& entry : _offered)
            if (entry.second.lock() == image)
                return entry.first;
        // Numbers are not used twice, so an old address cannot come to show another image.
        _offered[++_lastNumber] = image;
        return _lastNumber;
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& /*wanted*/) override
    {
        // An image that has been let go comes out as an empty one.
        const auto image = _offered[id.toInt()].lock();
        QImage decoded = image ? QImage::fromData(image->encoded.data(), int(image->encoded.size())) : QImage();
        *size = decoded.size();
        return decoded;
    }

private:
    std::map<int, std::weak_ptr<const Engine::Image>> _offered;
    int _lastNumber = 0;
};

} // namespace

void AddImageProviders(QQmlEngine& engine)
{
    // The engine takes ownership of both providers.
    engine.addImageProvider("icon", new IconProvider);
    engine.addImageProvider("picture", new PictureProvider);
}

QUrl PictureUrl(QQmlEngine& engine, const std::shared_ptr<const Engine::Image>& image)
{
    if (!image)
        return {};
    return QString("image://picture/%1")
        .arg(static_cast<PictureProvider*>(engine.imageProvider("picture"))->Offer(image));
}

} // namespace View
