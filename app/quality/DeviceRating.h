#pragma once

#include "engine/render/Display.h"

namespace Engine
{
class World;
}

namespace Quality
{

/// How much this machine can draw, judged by what it says of itself so that no start waits for a trial.
/// Graphics, processor and memory are each scored from 0 to 14, about two points to a quality level. A world service.
class DeviceRating
{
public:
    explicit DeviceRating(Engine::World& world);
    DeviceRating(const Engine::GraphicsInfo& graphics, const Engine::DeviceInfo& device);

    [[nodiscard]] float TotalScore() const { return _graphics + _processor + _memory; }
    [[nodiscard]] float AverageScore() const { return TotalScore() / 3; }

private:
    float _graphics;
    float _processor;
    float _memory;
};

} // namespace Quality
