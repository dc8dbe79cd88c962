/*
 * Packs engine surfaces into the interleaved vertex and index buffers that Qt Quick 3D draws, and
 * placed copies into the byte table that it reads for instancing. `Fill` decides the vertex
 * layout, and `_stride`, `_coloured` and `_bounds` describe its latest result. `Reshaped` builds
 * new bytes in that layout without touching the geometry, and `Reshape` then hands them to Qt, so
 * bytes made before another `Fill` no longer fit if the layout has changed.
 */
#include "view/scene/Geometry.h"

#include "view/scene/Space.h"

#include <cstring>
#include <limits>

namespace View
{
namespace
{

using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

template <typename T>
T ValueOr(const std::vector<T>& values, std::size_t index, T otherwise)
{
    return index < values.size() ? values[index] : otherwise;
}

} // namespace

Bounds Bounds::Of(std::span<const Vec3> points)
{
    // Starts from the first point rather than from zero, or a box far from the origin would
    // stretch back to it. No points give a box of no size at the origin.
    Vec3 low = points.empty() ? Vec3(0) : points.front();
    Vec3 high = low;
    for (const Vec3& point : points)
    {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

Bounds Bounds::Placed(const Engine::Transform& place) const
{
    const Vec3 half = halfSize * place.scale;
    // Each half axis is turned by itself and the absolute results are added, which gives the
    // smallest upright box round the turned one. Half sizes (2, 1, 1) turned 90 degrees about Y
    // become (1, 1, 2). The absolute values also keep the result positive under a negative scale.
    return {place.Apply(centre), glm::abs(place.rotation * Vec3(half.x, 0, 0)) +
                                     glm::abs(place.rotation * Vec3(0, half.y, 0)) +
                                     glm::abs(place.rotation * Vec3(0, 0, half.z))};
}

Geometry::Geometry(const Engine::Surface& surface)
{
    Fill(surface);
}

void Geometry::Fill(const Engine::Surface& surface)
{
    // The software renderer copies, fetches and shades every byte of a vertex, and a bent person is uploaded anew in
    // every frame, so a vertex carries only what its surface has. An empty geometry keeps every attribute, since
    // what it will be filled with is not known yet.
    const bool empty = surface.positions.empty();
    _coloured = empty || !surface.colors.empty();
    // A material with a light map gets the attribute even when the surface has no coordinates for
    // it; the loop below then writes zeros.
    const bool lightUvs = empty || !surface.lightUvs.empty() || (surface.material && surface.material->lightMap);
    // The largest short index ends a primitive rather than naming a vertex, so it is never used.
    const bool shortIndices = surface.positions.size() <= std::numeric_limits<std::uint16_t>::max();
    // Drops the attributes of the previous fill, which the calls below would otherwise add to.
    clear();
    // Offsets grow in the order of the `add` calls: position at 0, normal at 12, texture
    // coordinates at 24. The stride is thus 32 bytes at least, and 56 with light coordinates and
    // colours.
    qsizetype offset = 0;
    const auto add = [&](Attribute::Semantic semantic, qsizetype size) {
        addAttribute(semantic, int(offset), Attribute::F32Type);
        offset += size;
    };
    add(Attribute::PositionSemantic, sizeof(QVector3D));
    add(Attribute::NormalSemantic, sizeof(QVector3D));
    add(Attribute::TexCoord0Semantic, sizeof(Vec2));
    if (lightUvs)
        add(Attribute::TexCoord1Semantic, sizeof(Vec2));
    if (_coloured)
        add(Attribute::ColorSemantic, sizeof(Vec4));
    addAttribute(Attribute::IndexSemantic, 0, shortIndices ? Attribute::U16Type : Attribute::U32Type);
    _stride = offset;
    setStride(int(_stride));
    setPrimitiveType(PrimitiveType::Triangles);

    // May stay uninitialized because the loop writes every byte. Its `put` calls must keep the
    // order, sizes and conditions of the `add` calls above.
    QByteArray vertexBytes(qsizetype(surface.positions.size()) * _stride, Qt::Uninitialized);
    char* vertex = vertexBytes.data();
    const auto put = [&vertex](const auto& value) {
        std::memcpy(vertex, &value, sizeof(value));
        vertex += sizeof(value);
    };
    for (std::size_t i = 0; i < surface.positions.size(); ++i)
    {
        put(ToQt(surface.positions[i]));
        put(ToQt(ValueOr(surface.normals, i, Engine::kUp)));
        put(ValueOr(surface.uvs, i, Vec2(0)));
        if (lightUvs)
            put(ValueOr(surface.lightUvs, i, Vec2(0)));
        if (_coloured)
            put(ValueOr(surface.colors, i, Vec4(1)));
    }

    // Mirroring turns every triangle over, and this turns it back.
    const auto turned = [&](auto width) {
        using Index = decltype(width);
        // Triangle (0, 1, 2) becomes (0, 2, 1). Narrowing to 16 bits loses nothing, since it is
        // chosen for at most 65535 vertices, whose last index is 65534.
        std::vector<Index> indices(surface.indices.begin(), surface.indices.end());
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        return QByteArray(reinterpret_cast<const char*>(indices.data()), qsizetype(indices.size() * sizeof(Index)));
    };
    _bounds = Bounds::Of(surface.positions);
    setVertexData(vertexBytes);
    setIndexData(shortIndices ? turned(std::uint16_t()) : turned(std::uint32_t()));
    // The centre is converted first and the half size applied after, so the lower corner stays the
    // lower one on a mirrored axis too.
    setBounds(ToQt(_bounds.centre) - Triple(_bounds.halfSize), ToQt(_bounds.centre) + Triple(_bounds.halfSize));
    update();
}

QByteArray Geometry::Reshaped(std::span<const Vec3> positions, std::span<const Vec3> normals) const
{
    QByteArray bytes = vertexData();
    // Surplus positions or normals are ignored, and vertices beyond the shorter list keep their
    // present bytes.
    const std::size_t count = std::min({positions.size(), normals.size(), std::size_t(bytes.size() / _stride)});
    for (std::size_t i = 0; i < count; ++i)
    {
        // The position and the normal lead every vertex.
        const QVector3D moved[] = {ToQt(positions[i]), ToQt(normals[i])};
        // The first write detaches `bytes` from the data it shares with the geometry. With a
        // stride of 32, vertex 2 starts at byte 64; 24 bytes are replaced, and its coordinates and
        // colour stay.
        std::memcpy(bytes.data() + qsizetype(i) * _stride, moved, sizeof(moved));
    }
    return bytes;
}

void Geometry::Reshape(const QByteArray& vertices)
{
    setVertexData(vertices);
    update();
}

InstanceTable::Entry InstanceTable::EntryFor(const Engine::Transform& place, Vec4 tint)
{
    Entry entry =
        calculateTableEntryFromQuaternion(ToQt(place.position), Triple(place.scale), ToQt(place.rotation), {});
    // Written as floats straight into the entry, so the tint does not pass through the `QColor`
    // argument, which is left at its default.
    entry.color = {tint.r, tint.g, tint.b, tint.a};
    return entry;
}

void InstanceTable::Fill(std::span<const Entry> entries)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(entries.data()), qsizetype(entries.size_bytes()));
    // The same entries in the same order leave the table clean, so Qt need not fetch it again.
    if (bytes == _entries)
        return;
    _entries = bytes.toByteArray();
    markDirty();
}

QByteArray InstanceTable::getInstanceBuffer(int* count)
{
    if (count)
        *count = static_cast<int>(_entries.size() / sizeof(Entry));
    return _entries;
}

} // namespace View
