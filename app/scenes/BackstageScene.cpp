#include "app/scenes/Scenes.h"
#include "app/startup/SceneStarters.h"

namespace App
{

void SetUpBackstage(Engine::World& world)
{
    world.Create("Backstage").Add<BackstageManager>();
}

} // namespace App
