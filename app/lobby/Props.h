#pragma once

#include "engine/scene/Entity.h"
#include "stage/wiring/GameEvents.h"

namespace App
{

/// The trainee has stepped through the back door, one way or the other.
struct SteppedInside : StageFramework::GameEvent
{
};
struct SteppedOutside : StageFramework::GameEvent
{
};

/// Brings the alley and the staff room to life: all that is there to be heard or played with, and scores nothing.
void AddLobbyProps(Engine::Entity& place);

} // namespace App
