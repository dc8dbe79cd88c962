/*
 * Paints marks with Qt into one premultiplied image and hands the result back as plain RGBA bytes.
 * Shapes and text become a `QPainterPath` that `Surface::Mark` fills or strokes under the brush's
 * placement, while icons are rendered as SVG through the same painter. `Mottle` goes round the
 * painter and changes the pixels themselves, so it touches just what was painted before it.
 * `Finish` ends the painter and therefore comes last.
 */
#include "tools/bake/kit/Canvas.h"

#include "base/Errors.h"
#include "tools/bake/core/Sources.h"
#include "tools/bake/kit/Noise.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace Bake::Kit
{
namespace
{

QColor ToQt(vec3 colour)
{
    colour = glm::clamp(colour, 0.0f, 1.0f);
    return QColor::fromRgbF(colour.r, colour.g, colour.b);
}

} // namespace

struct Canvas::Surface
{
    // Declared before the painter and so destroyed after it: a `QPainter` must not outlive the
    // image it paints on.
    QImage image;
    QPainter painter;

    void Take(const Brush& brush)
    {
        const mat4& m = brush.placement;
        // Keeps the x and y of the matrix's first two axes and of its translation, since the
        // picture is flat.
        painter.setTransform(QTransform(m[0].x, m[0].y, m[1].x, m[1].y, m[3].x, m[3].y));
        painter.setOpacity(brush.opacity);
    }

    void Mark(const QPainterPath& path, const Brush& brush)
    {
        Take(brush);
        QLinearGradient gradient(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
        // Stop 0 lies at the path's smallest y, which is its top unless the placement turns it
        // over. With `yUp` the largest y ends up on top, so the colours swap stops.
        gradient.setColorAt(brush.yUp ? 1 : 0, ToQt(brush.colour));
        gradient.setColorAt(brush.yUp ? 0 : 1, ToQt(brush.fade));
        const QBrush paint = brush.fade == brush.colour ? QBrush(ToQt(brush.colour)) : QBrush(gradient);
        QPen pen(paint, brush.line, Qt::SolidLine, brush.dash > 0 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
        // Qt counts dashes in pen widths: a dash of 12 on a line of 4 becomes 3. The flat caps
        // above keep dashes from growing into the gaps.
        if (brush.dash > 0 && brush.line > 0)
            pen.setDashPattern({brush.dash / brush.line, brush.dash / brush.line});
        if (brush.line > 0)
            painter.strokePath(path, pen);
        else
            painter.fillPath(path, paint);
    }
};

Canvas::Canvas(int width, int height) : _surface(std::make_unique<Surface>())
{
    constexpr int kLargest = 2048;
    if (width < 1 || height < 1 || width > kLargest || height > kLargest)
        throw Base::ArgumentOutOfRangeError("a picture is from 1 to 2048 pixels wide and high");
    _surface->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` holds arbitrary pixels until it is filled.
    _surface->image.fill(Qt::transparent);
    _surface->painter.begin(&_surface->image);
    _surface->painter.setRenderHint(QPainter::Antialiasing);
}

// Defined here because the header merely declares `Surface`, and `unique_ptr` needs the whole type
// to delete it.
Canvas::~Canvas() = default;

vec2 Canvas::Size() const
{
    return {_surface->image.width(), _surface->image.height()};
}

void Canvas::Rectangle(vec2 corner, vec2 size, float rounding, const Brush& brush)
{
    QPainterPath path;
    path.addRoundedRect(corner.x, corner.y, size.x, size.y, rounding, rounding);
    _surface->Mark(path, brush);
}

void Canvas::Ellipse(vec2 centre, vec2 radii, const Brush& brush)
{
    QPainterPath path;
    path.addEllipse(QPointF(centre.x, centre.y), radii.x, radii.y);
    _surface->Mark(path, brush);
}

void Canvas::Polygon(const std::vector<vec3>& points, bool closed, const Brush& brush)
{
    QPainterPath path(QPointF(points.at(0).x, points.at(0).y));
    for (const vec3 point : points)
        path.lineTo(point.x, point.y);
    if (closed)
        path.closeSubpath();
    _surface->Mark(path, brush);
}

void Canvas::Text(const std::string& text, vec2 at, const Lettering& lettering, const Brush& brush)
{
    // Letters are outlined at one large size and then scaled, so that no hinting setting of the machine shows.
    constexpr int kOutlineSize = 256;
    constexpr double kLinePitch = 1.25;
    QFont font("Inter");
    font.setPixelSize(kOutlineSize);
    font.setWeight(static_cast<QFont::Weight>(lettering.weight));
    font.setItalic(lettering.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Spacing is meant at the final size, so it is enlarged like the letters: 2 at size 32 becomes
    // 16 here, and the scale of 32 / 256 makes it 2 again.
    font.setLetterSpacing(QFont::AbsoluteSpacing, lettering.spacing / lettering.size * kOutlineSize);
    const QFontMetricsF metrics(font);

    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    double baseline = metrics.capHeight() / 2;
    for (const QString& line : QString::fromStdString(text).split('\n'))
    {
        path.addText(-metrics.horizontalAdvance(line) * lettering.align, baseline, font, line);
        baseline += kOutlineSize * kLinePitch;
    }
    double scale = lettering.size / kOutlineSize;
    // The widest line sets one scale for the whole text, so all lines shrink together.
    if (lettering.maxWidth > 0 && !path.isEmpty())
        scale = std::min(scale, lettering.maxWidth / path.boundingRect().width());
    // The path is scaled before it is marked, so line width and fade are measured at the final
    // size and not at the outline size.
    _surface->Mark(QTransform(scale, 0, 0, brush.yUp ? -scale : scale, at.x, at.y).map(path), brush);
}

void Canvas::Icon(const std::string& name, vec2 centre, float size, const Brush& brush)
{
    QByteArray svg = QByteArray::fromStdString(ReadSource("build/packages/icons/icons/" + name + ".svg"));
    svg.replace("currentColor", ToQt(brush.colour).name().toLatin1());
    if (brush.line > 0)
        svg.replace("stroke-width=\"2\"", "stroke-width=\"" + QByteArray::number(brush.line) + "\"");
    _surface->Take(brush);
    QSvgRenderer(svg).render(&_surface->painter, QRectF(centre.x - size / 2, centre.y - size / 2, size, size));
}

void Canvas::Mottle(vec2 corner, vec2 size, float amount, glm::ivec2 cells, int octaves, int seed)
{
    QImage& image = _surface->image;
    const QRect area = QRectF(corner.x, corner.y, size.x, size.y).toRect() & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
        {
            // The position is a fraction of the whole picture, not of the rectangle, so adjoining
            // rectangles with the same cells, octaves and seed continue one pattern.
            const float factor = 1 + amount * Noise(vec2(x, y) / Size(), cells, octaves, seed);
            const auto shade = [&](int level) {
                // In a premultiplied image no colour may exceed its alpha: 200 times 1.2 is 240,
                // but under an alpha of 220 it stops at 220. Clear pixels stay clear.
                return std::clamp(static_cast<int>(std::lround(static_cast<float>(level) * factor)), 0, qAlpha(row[x]));
            };
            row[x] = qRgba(shade(qRed(row[x])), shade(qGreen(row[x])), shade(qBlue(row[x])), qAlpha(row[x]));
        }
    }
}

Engine::Pixels Canvas::Finish()
{
    _surface->painter.end();
    const QImage image = _surface->image.convertToFormat(QImage::Format_RGBA8888);
    return {image.width(), image.height(), {image.constBits(), image.constBits() + image.sizeInBytes()}};
}

} // namespace Bake::Kit
