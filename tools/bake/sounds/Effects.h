#pragma once

#include "tools/bake/sounds/Track.h"

/// The short sounds, each at any level. `number` tells variants apart, from 0.
namespace Bake::Effects
{

[[nodiscard]] Track Click();
[[nodiscard]] Track Accept();
[[nodiscard]] Track Refuse();
[[nodiscard]] Track Success();

[[nodiscard]] Track Footstep();
[[nodiscard]] Track DoorOpen();
[[nodiscard]] Track DoorClose();
[[nodiscard]] Track DoorLocked();
[[nodiscard]] Track EntranceOpen();
[[nodiscard]] Track Till();

[[nodiscard]] Track Doorbell();
[[nodiscard]] Track Bark(int number);
[[nodiscard]] Track Drip(int number);
[[nodiscard]] Track BicycleBell();
[[nodiscard]] Track PassingCar(float seconds, std::uint32_t seed);
/// A loop.
[[nodiscard]] Track CameraTurn();
[[nodiscard]] Track CameraStop();
[[nodiscard]] Track Extinguisher();
[[nodiscard]] Track ButtonPush();
[[nodiscard]] Track Splash();

} // namespace Bake::Effects
