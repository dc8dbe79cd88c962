#pragma once

#include "game/tutorial/TutorialManager.h"

namespace App
{

/// Makes the tutorial's stages and their goals from the markers below `place`. The shop must be loaded.
[[nodiscard]] Tutorial::Tour BuildTour(Engine::Entity& place);

} // namespace App
