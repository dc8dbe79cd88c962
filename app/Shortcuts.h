#pragma once

#include "app/Game.h"

// For tests and tools: these step a game to a later point, past the screens on the way. Each logs in first if nobody
// has, returns when the screen is uncovered, and throws with the game's failures when it does not get there.
namespace App
{

/// Leaves the game in its login scene, with the user's preferences loaded. An empty password means the demo one.
void LogIn(Game& game, const std::string& user = "trainee", std::string password = {});

void EnterLobby(Game& game);
void EnterTutorial(Game& game);
/// Starts a lesson such as "module1level1" and goes into the shop, as the TV and the lesson door would.
void EnterLesson(Game& game, const std::string& lessonId);
/// The same, but it returns as the screen begins to be covered.
void OpenLessonDoor(Game& game, const std::string& lessonId);

/// Steps until the scene is loaded and the switch to it is over.
void WaitForScene(Game& game, const std::string& scene);

} // namespace App
