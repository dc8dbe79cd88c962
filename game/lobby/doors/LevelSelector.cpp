/*
 * Turns a tap on the screen into a call of the virtual ObjectSelected, by casting a ray from the
 * main camera through the tapped point. The level selector answers by raising its event, showing
 * its effect and preloading its bundles.
 */
#include "game/lobby/doors/LevelSelector.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "stage/loading/AssetBundlePreloader.h"

using namespace Engine;

namespace Area
{

void InteractionButtonBase::OnEnable()
{
    _onTap = GetWorld().Get<Input>().Tapped.Subscribe([this](const Tap& tap) { OnTap(tap.position); });
}

void InteractionButtonBase::OnTap(Vec2 screenPoint)
{
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera)
        return;
    const auto hit = GetWorld().Get<Physics>().CastRay(camera->ScreenRay(screenPoint), camera->lens.farthest);
    // The very same entity must be hit; a collider on a child entity does not count.
    if (hit && &hit->collider->GetEntity() == &GetEntity())
        ObjectSelected();
}

void LevelSelector::OnEnable()
{
    // The base subscribes to the taps; without this call the selector would hear none.
    InteractionButtonBase::OnEnable();
    _effect->SetActive(false);
}

void LevelSelector::ObjectSelected()
{
    GetLog().Info("Level selector selected");
    LevelRequested.Raise();
    _effect->SetActive(true);
    GetWorld().Get<StageFramework::AssetBundlePreloader>().PrepareLevel({"sami_general", "sami_high"}, *this);
}

} // namespace Area
