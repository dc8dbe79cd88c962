#pragma once

#include "engine/assets/Images.h"

#include <QColor>
#include <QQuaternion>
#include <QVector3D>

// The engine's space is left-handed and Qt's is right-handed: they differ in the sign of z, and only here.
namespace View
{

[[nodiscard]] inline QVector3D ToQt(Engine::Vec3 point)
{
    return {point.x, point.y, -point.z};
}

[[nodiscard]] inline QQuaternion ToQt(Engine::Quat rotation)
{
    return {rotation.w, -rotation.x, -rotation.y, rotation.z};
}

/// For scales and linear colours, which have no handedness.
[[nodiscard]] inline QVector3D Triple(Engine::Vec3 values)
{
    return {values.x, values.y, values.z};
}

[[nodiscard]] inline QColor ToQt(Engine::Color color)
{
    using Engine::Clamp01;
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

[[nodiscard]] inline QVector3D Linear(Engine::Color color)
{
    return Triple(Engine::LinearOf(color));
}

} // namespace View
