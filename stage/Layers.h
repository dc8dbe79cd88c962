#pragma once

// The layers that the game gives a meaning. Everything else is on layer 0.
namespace StageFramework
{

/// "Floor": what a spot looks for below itself.
inline constexpr int kFloorLayer = 8;
/// Pushes the trainee away: guests, the coach and the shop's doorway.
inline constexpr int kBounceLayer = 9;

} // namespace StageFramework
