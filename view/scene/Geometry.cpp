#include "view/scene/Geometry.h"

#include "view/scene/Space.h"

namespace View
{
namespace
{

using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

struct Vertex
{
    QVector3D position;
    QVector3D normal;
    Vec2 uv;
    Vec2 lightUv;
    Vec4 color;
};

template <typename T>
T ValueOr(const std::vector<T>& values, std::size_t index, T otherwise)
{
    return index < values.size() ? values[index] : otherwise;
}

} // namespace

Bounds Bounds::Of(std::span<const Vec3> points)
{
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
    return {place.Apply(centre), glm::abs(place.rotation * Vec3(half.x, 0, 0)) +
                                     glm::abs(place.rotation * Vec3(0, half.y, 0)) +
                                     glm::abs(place.rotation * Vec3(0, 0, half.z))};
}

Geometry::Geometry(const Engine::Surface& surface)
{
    setStride(sizeof(Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
    addAttribute(Attribute::TexCoord1Semantic, offsetof(Vertex, lightUv), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    Fill(surface);
}

void Geometry::Fill(const Engine::Surface& surface)
{
    QByteArray vertexBytes(qsizetype(surface.positions.size() * sizeof(Vertex)), Qt::Uninitialized);
    auto* const vertices = reinterpret_cast<Vertex*>(vertexBytes.data());
    for (std::size_t i = 0; i < surface.positions.size(); ++i)
        vertices[i] = {ToQt(surface.positions[i]), ToQt(ValueOr(surface.normals, i, Engine::kUp)),
                       ValueOr(surface.uvs, i, Vec2(0)), ValueOr(surface.lightUvs, i, Vec2(0)),
                       ValueOr(surface.colors, i, Vec4(1))};

    // Mirroring turns every triangle over, and this turns it back.
    std::vector<std::uint32_t> indices = surface.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);

    _bounds = Bounds::Of(surface.positions);
    setVertexData(vertexBytes);
    setIndexData({reinterpret_cast<const char*>(indices.data()), qsizetype(indices.size() * sizeof(std::uint32_t))});
    setBounds(ToQt(_bounds.centre) - Triple(_bounds.halfSize), ToQt(_bounds.centre) + Triple(_bounds.halfSize));
    update();
}

QByteArray Geometry::Reshaped(std::span<const Vec3> positions, std::span<const Vec3> normals) const
{
    QByteArray bytes = vertexData();
    auto* const vertices = reinterpret_cast<Vertex*>(bytes.data());
    const std::size_t count = std::min({positions.size(), normals.size(), std::size_t(bytes.size()) / sizeof(Vertex)});
    for (std::size_t i = 0; i < count; ++i)
    {
        vertices[i].position = ToQt(positions[i]);
        vertices[i].normal = ToQt(normals[i]);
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
    entry.color = {tint.r, tint.g, tint.b, tint.a};
    return entry;
}

void InstanceTable::Fill(std::span<const Entry> entries)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(entries.data()), qsizetype(entries.size_bytes()));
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
