#pragma once

#include "base/NamedEnum.h"
#include "tools/playtest/Trainee.h"

// The ways in which a scripted trainee gets through a round in the shop. Each goes on until it is stopped.
namespace Playtest
{

/// Stands still; plays well; chooses the worst options; presses anything at any time.
KESTROW_NAMED_ENUM(Manner, idle, model, rude, random)

/// Greets each guest, opens as the lesson teaches, sees the conversation through and says goodbye.
Routine ServeWell(Trainee& trainee);
/// Greets badly and pushes help on each guest until it walks out.
Routine ServeRudely(Trainee& trainee);
/// With `mayLeave` it also presses the menu's buttons, which can end the round early or log out.
Routine PressAnything(Trainee& trainee, bool mayLeave);

} // namespace Playtest
