#pragma once

#include "engine/scene/Math.h"

namespace StageFramework
{

/// A place and a way to face, or the lack of one.
struct Point
{
    Point(Engine::Vec3 position, Engine::Quat rotation) : Position(position), Rotation(rotation) {}
    /// All zeros, which with type 0 stands for no point.
    explicit Point(int type) : _isNull(type == 0) {}

    [[nodiscard]] bool IsNull() const { return _isNull; }

    Engine::Vec3 Position{0};
    Engine::Quat Rotation{0, 0, 0, 0};

private:
    bool _isNull = false;
};

} // namespace StageFramework
