#pragma once

#include "engine/scene/World.h"

// Each scene has a file here that makes its entities and wires their components.
// A scene's bundle is loaded before its set-up runs; creation calls follow when the set-up has returned.
namespace App
{

inline const std::string kLoginLoaderScene = "LoginLoader";
inline const std::string kLobbyScene = "Backstage";
inline const std::string kLevelScene = "Store";
inline const std::string kTutorialScene = "Tutorial";

/// Makes every scene, and every template that is asked for by name, known to the world.
void DefineScenes(Engine::World& world, bool forceTouch);

/// The splash, start-up, and the services that last for the whole run.
void SetUpInitializer(Engine::World& world, bool forceTouch);
void SetUpLoginLoader(Engine::World& world);
/// The alley and the staff room.
void SetUpBackstage(Engine::World& world);
/// The shop, for a lesson or for the tutorial.
void SetUpStore(Engine::World& world);
/// Added on top of the shop.
void SetUpTutorial(Engine::World& world);

} // namespace App
