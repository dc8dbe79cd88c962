#pragma once

#include <string>

// One small room that uses every part of the engine, and knows nothing of the game.
namespace TestScene
{

inline constexpr const char* kBundle = "test/room";

// Colours that nothing else in the room has, for finding things in a picture.
inline constexpr unsigned kFigureColor = 0xff00ff;
inline constexpr unsigned kShelfColor = 0x2050c0;

/// Bakes the room's bundle and a manifest into `folder`/bundles.
void BakeRoom(const std::string& folder);

} // namespace TestScene
