#pragma once

#include "game/player/hud/PlayerUIManager.h"

namespace App
{

/// Gives the trainee's HUD its option menu, wired to all that must hear of new settings and of a logout.
void AddOptionMenu(UI::PlayerUIManager& hud);

} // namespace App
