#include "app/scenes/Scenes.h"

namespace App
{

void SetUpTutorial(Engine::World& world)
{
    world.Create("Tutorial");
}

} // namespace App
