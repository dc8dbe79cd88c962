#pragma once

#include "tools/playtest/Session.h"

// The road that a trainee takes through the whole game, by input alone. Each stretch throws when it does not arrive.
namespace Playtest
{

/// From the splash to the alley: types the login, and skips the tutorial if it comes. Throws when it is refused.
void LogInAndReachLobby(Session& session, const std::string& user, const std::string& password);
/// From the alley through the back door.
void GoInside(Session& session);
/// From the staff room: picks the lesson on the TV, or with no id takes the one it offers, and goes through the
/// lesson door. Answers the id of the lesson that was started.
std::string StartLesson(Session& session, const std::string& lessonId);
/// After a round: goes back to the staff room, and answers whether the result has reached the platform.
bool ReturnAndSync(Session& session);

} // namespace Playtest
