#include "app/quality/DeviceRating.h"

#include "base/Text.h"
#include "engine/scene/World.h"

#include <cmath>

namespace Quality
{
namespace
{

constexpr float kBestScore = 14;
constexpr float kPointsPerDoubling = 3;
constexpr float kSoftwareScore = 1;
constexpr float kUnknownChipScore = 5;

struct Family
{
    std::string_view wordInName;
    float score;
};

/// The first that fits counts. What fits none is taken for a modest chip that shares the processor's memory.
constexpr Family kFamilies[] = {
    {"rtx", 13},    {"radeon rx", 12}, {"radeon pro", 11}, {"gtx", 11},  {"arc(tm)", 10}, {"quadro", 9},
    {"geforce", 8}, {"radeon", 7},     {"iris", 7},        {"virgl", 3}, {"svga3d", 3},   {"v3d", 2},
};

/// 0 at `least`, and rising evenly each time the amount doubles.
float ScoreOfAmount(int amount, float least)
{
    return std::clamp(kPointsPerDoubling * std::log2(std::max(static_cast<float>(amount) / least, 1.0f)), 0.0f,
                      kBestScore);
}

float ScoreOfGraphics(const Engine::GraphicsInfo& graphics)
{
    if (graphics.isSoftware)
        return kSoftwareScore;
    const std::string name = Base::ToLower(graphics.device);
    for (const Family& family : kFamilies)
        if (name.find(family.wordInName) != std::string::npos)
            return family.score;
    return kUnknownChipScore;
}

} // namespace

DeviceRating::DeviceRating(Engine::World& world)
    : DeviceRating(world.Get<Engine::Display>().graphics, Engine::ReadDeviceInfo())
{
}

// The higher levels cost pixels and triangles, so no processor or memory counts for more than the graphics do.
DeviceRating::DeviceRating(const Engine::GraphicsInfo& graphics, const Engine::DeviceInfo& device)
    : _graphics(ScoreOfGraphics(graphics)),
      _processor(std::min(_graphics, ScoreOfAmount(device.processorCount, 0.75f))),
      _memory(std::min(_graphics, ScoreOfAmount(device.memoryMegabytes, 1024)))
{
}

} // namespace Quality
