/*
 * Classifies the machine by its headset name, handheld flag and screen diagonal, and lets an
 * entity be switched on or off by the result.
 */
#include "stage/platform/PlatformInfo.h"

#include "engine/render/Display.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace StageFramework
{

constexpr float kLargestPhoneInches = 6.5f;

PlatformType PlatformInfo::GetCurrentPlatformType(Engine::World& world)
{
    const auto& device = world.Get<DeviceTraits>();
    // Headsets are checked first, so that a phone in one is not classed as a phone. The names must
    // match exactly, including case.
    if (device.vrDeviceName == "Oculus")
        return PlatformType::OculusVR;
    if (device.vrDeviceName == "cardboard")
        return PlatformType::Cardboard;
    if (device.vrDeviceName == "daydream")
        return PlatformType::OpenVR;
    if (!device.isHandheld)
        return PlatformType::Desktop;
    // Exactly 6.5 inches still counts as a phone.
    return DeviceDiagonalSizeInInches(world) > kLargestPhoneInches ? PlatformType::Tablet : PlatformType::Phone;
}

float PlatformInfo::DeviceDiagonalSizeInInches(Engine::World& world)
{
    const auto& display = world.Get<Engine::Display>();
    // A display of 1920 x 1080 at 400 dots per inch is 4.8 x 2.7 inches, so about 5.5 across.
    return glm::length(display.size / display.dotsPerInch);
}

std::string PlatformInfo::Resolution(Engine::World& world)
{
    const Engine::Vec2 size = world.Get<Engine::Display>().desktopSize;
    return fmt::format("{:.0f} x {:.0f}", size.x, size.y);
}

void PlatformDependentEnabler::OnCreate()
{
    const PlatformType current = PlatformInfo::GetCurrentPlatformType(GetWorld());
    // An empty list switches the entity off everywhere.
    GetEntity().SetActive(std::ranges::find(_platformsToEnable, current) != _platformsToEnable.end());
}

} // namespace StageFramework
