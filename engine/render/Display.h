#pragma once

#include "engine/scene/Math.h"

#include <span>
#include <string>

namespace Engine
{

struct QualityLevel
{
    const char* name;
    int mostLines;      ///< In a higher window the scene is drawn this high and stretched. Screen canvases never are.
    int samples;        ///< Per pixel, against jagged edges.
    float detailReach;  ///< Stretches the distances at which coarser meshes take over.
    bool blendsMipmaps; ///< Otherwise a texture steps from one size to the next.
    /// Otherwise baked light multiplies a surface's colours as they are stored, in sRGB. That is close, since the
    /// curve is nearly a power, and spares a software renderer about an eighth of the work of a frame in the shop.
    bool lightsLinearly;
};

/// Cheapest first.
[[nodiscard]] std::span<const QualityLevel> QualityLevels();

struct DeviceInfo
{
    std::string operatingSystem;
    std::string model;
    std::string processor;
    int processorCount = 1;
    int memoryMegabytes = 0;
};

[[nodiscard]] DeviceInfo ReadDeviceInfo();

struct GraphicsInfo
{
    std::string device = "None";
    std::string vendor = "None";
    std::string version = "None";
    int memoryMegabytes = 0; ///< 0 when the driver does not tell.
    bool isSoftware = true;
};

/// The service that describes the window. A headless run keeps these values.
class Display
{
public:
    // Kept up to date by the view. Sizes are in the units of pointer positions.
    Vec2 size{1280, 720};
    Vec2 desktopSize{1280, 720};
    float dotsPerInch = 96;
    GraphicsInfo graphics;

    /// The view follows this, and sets it when the desktop changes the window.
    bool fullScreen = false;
    /// The view draws no more frames a second than about this.
    int targetFrameRate = 60;

    [[nodiscard]] int Quality() const { return _quality; }
    /// Clamps to the levels that exist.
    void SetQuality(int level);

private:
    int _quality = 0;
};

} // namespace Engine
