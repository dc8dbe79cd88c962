/*
 * Loads bundle assets and places templates through routines, so that callers get their result by
 * callback. A prefab request runs through StartLoadingAsset, which finds a template with
 * LoadTemplate, tries the alternative name if that yields nothing, and hands the result to
 * InstantiateResource. Failures come back as an empty template or a null entity and not as an
 * exception from building, so a scene switch that waits for the asset is still released. The
 * initializer component supplies the host for the routines and the fallback sound.
 */
#include "stage/loading/ResourceHelper.h"

#include "engine/assets/Templates.h"
#include "engine/render/PlaceModel.h"
#include "stage/TrainingGlobals.h"
#include "stage/logging/Loggers.h"
#include "stage/navigation/SceneSwitcher.h"

#include <fmt/format.h>

namespace StageFramework
{

void ResourceHelper::InitResourceHelper(Engine::Component& routineStarter, Engine::AudioClipPtr notFoundSound)
{
    _routineStarter = routineStarter;
    _notFoundSound = std::move(notFoundSound);
}

void ResourceHelper::AddPrefabToScene(PrefabRequest request, PrefabCallback callbackAction)
{
    Start(StartLoadingAsset(std::move(request), std::move(callbackAction)));
}

void ResourceHelper::AddPrefabToScene(std::string assetBundle, std::string assetName, Engine::Entity& parent,
                                      bool isRequiredAtSceneStart, PrefabCallback callbackAction)
{
    // The alternative name and the new name stay empty here, so there is no second try and the
    // copy is named after the asset.
    AddPrefabToScene({.assetBundle = std::move(assetBundle),
                      .assetName = std::move(assetName),
                      .parent = parent,
                      .isRequiredAtSceneStart = isRequiredAtSceneStart},
                     std::move(callbackAction));
}

void ResourceHelper::LoadAssetBundle(const std::string& assetBundle)
{
    // Does not wait for the bundle; poll IsAssetBundleDownloaded to learn how it went.
    _world.Get<Engine::Bundles>().Request(assetBundle);
}

bool ResourceHelper::IsAssetBundleDownloaded(const std::string& assetBundle, std::string& error) const
{
    const auto& bundles = _world.Get<Engine::Bundles>();
    error = bundles.ErrorOf(assetBundle);
    return bundles.StateOf(assetBundle) == Engine::BundleState::Loaded;
}

bool ResourceHelper::CanLoad(const std::string& assetBundle, const std::string& assetName) const
{
    // This looks at the bundle alone. An asset that a listed bundle lacks shows up later, as a
    // null result of the load.
    if (_world.Get<Engine::Bundles>().IsListed(assetBundle))
        return true;
    _world.GetLog().Warning(
        fmt::format("[ResourceHelper] Requested asset: {} not found in bundle: {}", assetName, assetBundle));
    return false;
}

void ResourceHelper::Start(Base::Routine routine)
{
    _world.Routines().Start(std::move(routine), _routineStarter);
}

Base::Routine ResourceHelper::StartLoadingAsset(PrefabRequest request, PrefabCallback callbackAction)
{
    // Built from the first name and kept for the whole routine, so that the wait and the release
    // below match even when the alternative is placed.
    const std::string id = request.assetBundle + request.assetName;
    Engine::Handle<SceneSwitcher> switcher;
    if (request.isRequiredAtSceneStart)
        switcher = _world.Get<TrainingGlobals>().SceneSwitcher;
    if (switcher)
        switcher->WaitForLoadedBeforeReleased(id);

    Engine::Template resource;
    std::string assetName = request.assetName;
    // LoadTemplate writes into this routine's own local, which stays alive because the routine
    // waits here.
    co_await LoadTemplate(request.assetBundle, assetName, resource);
    if (!resource && !request.alternativeAssetName.empty())
    {
        assetName = request.alternativeAssetName;
        co_await LoadTemplate(request.assetBundle, assetName, resource);
    }

    // The handle is tested after the loading, since the parent may have been destroyed during
    // those frames.
    if (request.parent)
    {
        Engine::Entity* copy = InstantiateResource(resource, assetName, request);
        if (callbackAction)
            _world.GetLog().Guard([&] { callbackAction(copy); });
    }
    // Stands outside the parent check, because the switch would otherwise go on waiting for an
    // asset whose parent is gone. The handle is tested again as the switcher too may have vanished
    // meanwhile.
    if (switcher)
        switcher->LoadedForRelease(id);
}

Base::Routine ResourceHelper::LoadTemplate(std::string assetBundle, std::string assetName, Engine::Template& found)
{
    const auto* definition = _world.Get<Engine::Templates>().Find(assetBundle, assetName);
    if (definition && !definition->needsBundle)
    {
        // Nothing has to be loaded, but waiting one frame keeps the promise that the callback
        // comes on a later frame.
        co_await Base::NextFrame();
        found = definition->build;
        co_return;
    }

    // A template mostly places the model of its own name, which is thus decoded without holding up a frame.
    auto& bundles = _world.Get<Engine::Bundles>();
    // Stays null when there is no such model. A known template is still used then, provided its
    // bundle has loaded; without a definition, the model itself is the only thing to place. If
    // neither applies, found stays empty and the caller can try another name.
    std::shared_ptr<const Engine::Model> model;
    co_await bundles.Load(assetBundle, assetName, model);
    // The template finds the model again when it is built; held until then, it is not decoded a second time.
    if (definition && bundles.StateOf(assetBundle) == Engine::BundleState::Loaded)
        found = [model, build = definition->build](Engine::Entity& root) { build(root); };
    else if (model)
        found = [model](Engine::Entity& root) { Engine::PlaceModel(*model, root); };
}

Engine::Entity* ResourceHelper::InstantiateResource(const Engine::Template& resource, const std::string& assetName,
                                                    const PrefabRequest& request)
{
    std::string reason = "There is no such template.";
    try
    {
        // An empty resource skips the spawn and leaves the first reason standing, while an
        // exception from building replaces it with its own text. The assetName is the one that was
        // loaded last, so a copy of the alternative bears the alternative's name.
        if (resource)
            return &_world.Spawn(request.newName.empty() ? assetName : request.newName, resource, request.parent);
    }
    catch (const std::exception& failure)
    {
        reason = failure.what();
    }

    auto& logger = *_world.Get<FELogService>().Instance;
    logger.LogError("Could not find resource: " + assetName + "\n" + reason);
    logger.LogError("The object you are trying to instantiate is null!");
    // That logger is silent outside the development mode.
    _world.GetLog().Warning(
        fmt::format("[ResourceHelper] Cannot place {} from {}: {}", assetName, request.assetBundle, reason));
    return nullptr;
}

void ResourceHelperInitializer::OnCreate()
{
    // The loader's routines run on this component, so its entity has to outlast the scene that
    // created it.
    GetEntity().KeepAcrossScenes();
    GetWorld().Get<TrainingGlobals>().ResourceHelper->InitResourceHelper(*this, _notFoundSound);
    GetWorld().Get<Engine::Bundles>().SetVerbose(_assetBundleLogMode == AssetBundleLogMode::All);
}

} // namespace StageFramework
