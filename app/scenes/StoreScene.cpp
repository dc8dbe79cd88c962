#include "app/scenes/Scenes.h"
#include "app/startup/SceneStarters.h"

namespace App
{

void SetUpStore(Engine::World& world)
{
    world.Create("Scene starter").Add<MainSceneStarter>();
}

} // namespace App
