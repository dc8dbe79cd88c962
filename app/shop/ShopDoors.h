#pragma once

#include "engine/scene/Entity.h"

namespace Score
{
class LessonManager;
}

namespace App
{

class SimpleSceneLoader;

/// The front doors, and the staff exit, which unlocks and gets its arrow when the round has ended.
void AddShopDoors(Engine::Entity& shop, Score::LessonManager& lesson, SimpleSceneLoader& wayBack);

} // namespace App
