/*
 * Finds the bundles baked for this checkout and loads one by stepping the world, since loading
 * runs in routines that advance only with its frames. A manifest that is already loaded is kept,
 * along with its source.
 */
#include "engine/assets/BakedBundles.h"

#include "base/Checkout.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/assets/Bundles.h"
#include "engine/scene/World.h"

namespace Engine
{

std::string BakedBundleFolder()
{
    const auto settings = Base::Json::Parse(Base::ReadFile(Base::SourceFolder() + "/settings.json").value_or(""));
    return Base::BundleFolder() + "/" + settings["AssetBundleVersion"].AsString();
}

void LoadBakedBundle(World& world, const std::string& bundle)
{
    constexpr double kPatienceSeconds = 10;
    auto& bundles = world.Get<Bundles>();
    if (!bundles.HasManifest())
    {
        bundles.SetSource(BakedBundleFolder());
        world.Routines().Start(bundles.LoadManifest());
        // The result is not checked: without a manifest the request below fails, and the last wait
        // ends in the exception.
        world.StepUntil([&] { return bundles.HasManifest(); }, kPatienceSeconds);
    }
    bundles.Request(bundle);
    if (!world.StepUntil([&] { return bundles.StateOf(bundle) == BundleState::Loaded; }, kPatienceSeconds))
        throw Base::MissingItemError("The bundle " + bundle + " cannot be loaded. Has it been baked?");
}

} // namespace Engine
