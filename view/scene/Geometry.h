#pragma once

#include "engine/render/Model.h"

#include <QQuick3DGeometry>
#include <QQuick3DInstancing>

#include <span>

namespace View
{

/// A box along the axes, in the engine's space.
struct Bounds
{
    Engine::Vec3 centre{0};
    Engine::Vec3 halfSize{0};

    [[nodiscard]] static Bounds Of(std::span<const Engine::Vec3> points);
    [[nodiscard]] Bounds Placed(const Engine::Transform& place) const;
};

/// A surface's vertices and triangles as Qt takes them.
class Geometry final : public QQuick3DGeometry
{
public:
    explicit Geometry(const Engine::Surface& surface);

    void Fill(const Engine::Surface& surface);
    /// The vertices of the last `Fill` moved to these positions and normals. It changes nothing, so that several
    /// geometries may be reshaped side by side on other threads.
    [[nodiscard]] QByteArray Reshaped(std::span<const Engine::Vec3> positions,
                                      std::span<const Engine::Vec3> normals) const;
    /// Takes vertices from `Reshaped`, and keeps the rest of the last `Fill`, the bounds too.
    void Reshape(const QByteArray& vertices);
    [[nodiscard]] const Bounds& GetBounds() const { return _bounds; }
    /// Whether its vertices have colours of their own; otherwise they take the material's.
    [[nodiscard]] bool IsColoured() const { return _coloured; }

private:
    Bounds _bounds;
    qsizetype _stride = 0;
    bool _coloured = false;
};

/// The places, in the world, at which an instanced surface is drawn.
class InstanceTable final : public QQuick3DInstancing
{
public:
    using Entry = InstanceTableEntry;

    [[nodiscard]] static Entry EntryFor(const Engine::Transform& place, Engine::Vec4 tint);
    void Fill(std::span<const Entry> entries);

private:
    QByteArray getInstanceBuffer(int* count) override;

    QByteArray _entries;
};

} // namespace View
