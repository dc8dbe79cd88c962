#pragma once

#include "engine/scene/Component.h"

namespace StageFramework
{

enum class PlatformType
{
    None,
    Desktop,
    Tablet,
    Phone,
    OpenVR,
    OculusVR,
    Cardboard
};

/// What kind of machine this is. A world service, which describes a desktop until it is told otherwise.
struct DeviceTraits
{
    [[nodiscard]] std::string DeviceType() const { return isHandheld ? "Handheld" : "Desktop"; }

    std::string platform = "Linux";
    bool isHandheld = false;
    bool supportsTouch = false;
    /// Empty unless a headset is in use.
    std::string vrDeviceName;
};

namespace PlatformInfo
{

[[nodiscard]] PlatformType GetCurrentPlatformType(Engine::World& world);
[[nodiscard]] float DeviceDiagonalSizeInInches(Engine::World& world);
/// Such as "1920 x 1080".
[[nodiscard]] std::string Resolution(Engine::World& world);

} // namespace PlatformInfo

/// Leaves its entity active only on the given kinds of device.
class PlatformDependentEnabler final : public Engine::Component
{
public:
    explicit PlatformDependentEnabler(std::vector<PlatformType> platformsToEnable)
        : _platformsToEnable(std::move(platformsToEnable))
    {
    }

    void OnCreate() override;

private:
    std::vector<PlatformType> _platformsToEnable;
};

} // namespace StageFramework
